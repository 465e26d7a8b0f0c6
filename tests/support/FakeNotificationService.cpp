/*
 * Answers the desktop notification calls on a given bus and records them for the test. Calls
 * arrive over D-Bus at the exported slots, while the test plays the user through invokeAction and
 * closeByUser, which go out as signals by way of emitSignal.
 */
#include "support/FakeNotificationService.h"

#include <QtDBus/QDBusMessage>

namespace zt::testing {

namespace {
const QString kName = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
} // namespace

FakeNotificationService::FakeNotificationService(QDBusConnection bus, QStringList capabilities)
    : m_bus(std::move(bus)), m_capabilities(std::move(capabilities))
{
    // The object comes before the name, so a client that sees the name appear finds the object
    // already there. If the path can't be registered, the name isn't requested.
    m_registered = m_bus.registerObject(kPath, this, QDBusConnection::ExportAllSlots) &&
                   m_bus.registerService(kName);
}

FakeNotificationService::~FakeNotificationService()
{
    m_bus.unregisterService(kName);
    m_bus.unregisterObject(kPath);
}

QStringList FakeNotificationService::GetCapabilities()
{
    ++capabilityQueries;
    return m_capabilities;
}

uint FakeNotificationService::Notify(const QString& appName, uint replacesId, const QString& icon,
                                     const QString& summary, const QString& body,
                                     const QStringList& actions, const QVariantMap& hints,
                                     int timeout)
{
    Received received{appName, replacesId, icon, summary, body, actions, hints, timeout, 0};
    // A refused call is still recorded, with id 0, and uses up no number: after ids 1 and 2, a
    // refusal leaves 3 for the next accepted call.
    if (!refusal.isEmpty()) {
        notified.append(received);
        // sendErrorReply also marks the reply as delayed, so Qt doesn't send the 0 returned below
        // as a second answer.
        sendErrorReply(refusal, QStringLiteral("refused by the test"));
        return 0;
    }
    received.id = ++m_lastId;
    notified.append(received);
    return received.id;
}

void FakeNotificationService::CloseNotification(uint id)
{
    closeRequests.append(id);
    // The uint cast matters: a plain 3 would travel as a signed D-Bus integer and change the
    // signal's signature.
    emitSignal(QStringLiteral("NotificationClosed"), {id, uint(3)});
}

void FakeNotificationService::invokeAction(uint id, const QString& actionKey)
{
    emitSignal(QStringLiteral("ActionInvoked"), {id, actionKey});
}

void FakeNotificationService::closeByUser(uint id, uint reason)
{
    emitSignal(QStringLiteral("NotificationClosed"), {id, reason});
}

void FakeNotificationService::emitSignal(const QString& name, const QVariantList& arguments)
{
    QDBusMessage message = QDBusMessage::createSignal(kPath, kName, name);
    message.setArguments(arguments);
    m_bus.send(message);
}

} // namespace zt::testing
