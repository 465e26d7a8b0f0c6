/*
 * Turns show and close into asynchronous D-Bus calls and leads the service's signals back to each
 * notification's callbacks. A show first learns whether bodies are read as markup, then sends
 * Notify, and taken() records the service's id from the reply. The notification thereby moves from
 * the pending set into two maps, one by our id and one by the service's, and leaves both when
 * either side closes it. A close that comes before the reply is remembered and carried out in
 * taken().
 */
#include "app/platform/DBusDesktopNotifier.h"

#include "app/async/Futures.h"
#include "app/platform/DesktopNotificationFailure.h"
#include "l10n/texts/ShellTexts.h"

#include <QtCore/QPointer>
#include <QtCore/QPromise>
#include <QtCore/QVariantMap>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusPendingCallWatcher>

#include <memory>

namespace zt {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kDefaultAction = QStringLiteral("default");
// The service's answer does not read as the specification's.
const QString kOddAnswer = QStringLiteral("org.freedesktop.Notifications.OddAnswer");

// Outside text (an object's name, an address) must not turn into markup on a service that reads
// it; these three are all that markup reads.
QString markupEscaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    // One pass over the source, so the ampersand of an entity just written is not escaped again:
    // "a<b" becomes "a&lt;b".
    for (const QChar c : text) {
        if (c == u'&')
            out += QStringLiteral("&amp;");
        else if (c == u'<')
            out += QStringLiteral("&lt;");
        else if (c == u'>')
            out += QStringLiteral("&gt;");
        else
            out += c;
    }
    return out;
}

} // namespace

DBusDesktopNotifier::DBusDesktopNotifier(NotificationRegistration registration,
                                         QString desktopEntry, QString icon, QDBusConnection bus)
    : m_registration(std::move(registration)), m_desktopEntry(std::move(desktopEntry)),
      m_icon(std::move(icon)), m_bus(std::move(bus))
{
    // The service's signals can concern other programs' notifications too, so both slots look the
    // id up in m_byServiceId before acting.
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                  SLOT(onActionInvoked(uint, QString)));
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                  SLOT(onNotificationClosed(uint, uint)));
}

QDBusMessage DBusDesktopNotifier::call(const QString& method) const
{
    return QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
}

QFuture<QDBusMessage> DBusDesktopNotifier::send(const QDBusMessage& message)
{
    // QPromise can only be moved; the shared pointer lets the lambda below hold it after this
    // method returns.
    auto promise = std::make_shared<QPromise<QDBusMessage>>();
    promise->start();
    // As a child of this object the watcher goes with it; the promise is then dropped unfinished,
    // which cancels the future.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, callTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [promise](QDBusPendingCallWatcher* answered) {
                answered->deleteLater();
                const QDBusMessage reply = answered->reply();
                // A call that runs past callTimeoutMs also ends here, as an error reply made by
                // Qt.
                if (reply.type() == QDBusMessage::ErrorMessage) {
                    promise->setException(std::make_exception_ptr(
                        DesktopNotificationFailure(reply.errorName(), reply.errorMessage())));
                } else {
                    promise->addResult(reply);
                }
                promise->finish();
            });
    return promise->future();
}

QFuture<bool> DBusDesktopNotifier::readsBodyMarkup()
{
    // Only an answer is remembered. After a failed query the next show asks again.
    if (m_bodyMarkup)
        return readyFuture(*m_bodyMarkup);
    return send(call(QStringLiteral("GetCapabilities")))
        .then(guarded(this, [this](const QDBusMessage& reply) {
            // A reply without arguments counts as no capabilities, so the body is then sent
            // unescaped.
            const QStringList capabilities = reply.arguments().isEmpty()
                                                 ? QStringList()
                                                 : reply.arguments().first().toStringList();
            m_bodyMarkup = capabilities.contains(QStringLiteral("body-markup"));
            return *m_bodyMarkup;
        }));
}

QFuture<void> DBusDesktopNotifier::show(const DesktopNotification& notification,
                                        DesktopNotificationEvents events)
{
    // Marked before the first call goes out, so that a close() arriving during either call is
    // noted instead of finding nothing to close.
    m_pending.insert(notification.id);
    // notify() itself returns a future, hence the unwrap; onFailed then sees a failure of the
    // query, of Notify or of reading its reply. It also runs when this object is gone, so it holds
    // a QPointer and rethrows for the caller.
    return readsBodyMarkup()
        .then(guarded(this, [this, notification,
                             events](bool markup) { return notify(notification, events, markup); }))
        .unwrap()
        .onFailed([self = QPointer(this), id = notification.id](const std::exception&) {
            // Nothing to close later: the service never took it.
            if (self) {
                // Both sets are cleared, or a later show under the same id would be closed as soon
                // as it was taken.
                self->m_pending.remove(id);
                self->m_closedWhilePending.remove(id);
            }
            throw;
        });
}

QFuture<void> DBusDesktopNotifier::notify(const DesktopNotification& notification,
                                          DesktopNotificationEvents events, bool markup)
{
    QVariantMap hints;
    // An alarm stays on the screen until the operator acts on it.
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(2)));
    if (m_registration.setupSucceeded && !m_desktopEntry.isEmpty())
        hints.insert(QStringLiteral("desktop-entry"), m_desktopEntry);
    if (notification.silent)
        hints.insert(QStringLiteral("suppress-sound"), true);

    QDBusMessage message = call(QStringLiteral("Notify"));
    // The order and the exact types are those of the Notify signature, which is why the numbers
    // are cast. The first 0 replaces no earlier notification. Only the body may carry markup, so
    // the title goes as it is.
    message << m_registration.appName << uint(0) << m_icon << notification.title
            << (markup ? markupEscaped(notification.body) : notification.body)
            << QStringList{kDefaultAction, ShellTexts::notificationOpen()}
            << hints
            // Never expires: it goes when it is clicked or closed.
            << int(0);
    return send(message).then(
        guarded(this, [this, id = notification.id, events](const QDBusMessage& reply) {
            const QVariantList arguments = reply.arguments();
            // Throwing here fails the future of show(), whose onFailed then clears the pending
            // marks.
            if (arguments.isEmpty() || !arguments.first().canConvert<uint>())
                throw DesktopNotificationFailure(kOddAnswer);
            taken(id, arguments.first().toUInt(), events);
        }));
}

void DBusDesktopNotifier::taken(const QString& notificationId, uint serviceId,
                                DesktopNotificationEvents events)
{
    m_pending.remove(notificationId);
    // remove() tells whether a close was waiting. Such a notification never enters the maps, so
    // neither of its callbacks is called.
    if (m_closedWhilePending.remove(notificationId)) {
        QDBusMessage message = call(QStringLiteral("CloseNotification"));
        message << serviceId;
        // Nobody waits for this close; a refusal leaves the notification to the user.
        valueOr(send(message), [] { return QDBusMessage(); });
        return;
    }
    // The two maps mirror each other: whatever adds to or removes from one must do the same to the
    // other.
    m_shown.insert(notificationId, Shown{serviceId, std::move(events)});
    m_byServiceId.insert(serviceId, notificationId);
}

QFuture<void> DBusDesktopNotifier::close(const QString& notificationId)
{
    if (m_pending.contains(notificationId)) {
        // The future returned here is done at once, before the service has been asked to close
        // anything.
        m_closedWhilePending.insert(notificationId);
        return readyFuture();
    }
    const auto shown = m_shown.constFind(notificationId);
    if (shown == m_shown.cend())
        return readyFuture();
    // Copied out first, because erasing the entry invalidates the iterator.
    const uint serviceId = shown->serviceId;
    // Forgotten before the call is sent, so the NotificationClosed signal that follows finds no
    // entry and the closed callback does not run for our own close.
    m_shown.erase(shown);
    m_byServiceId.remove(serviceId);
    QDBusMessage message = call(QStringLiteral("CloseNotification"));
    message << serviceId;
    return send(message).then([](const QDBusMessage&) {});
}

std::optional<uint> DBusDesktopNotifier::serviceIdOf(const QString& notificationId) const
{
    const auto shown = m_shown.constFind(notificationId);
    if (shown == m_shown.cend())
        return std::nullopt;
    return shown->serviceId;
}

void DBusDesktopNotifier::onActionInvoked(uint serviceId, const QString& actionKey)
{
    if (actionKey != kDefaultAction)
        return;
    const auto ours = m_byServiceId.constFind(serviceId);
    if (ours == m_byServiceId.cend())
        return;
    // The service closes the notification after the action and says so; until then it is
    // ours to close.
    const DesktopNotificationEvents events = m_shown.value(*ours).events;
    if (events.clicked)
        events.clicked();
}

void DBusDesktopNotifier::onNotificationClosed(uint serviceId, uint)
{
    // Nothing is found for another program's notification or for one ended through close().
    // Otherwise the entry leaves both maps before the callback runs, so the callback may show the
    // same id again.
    const QString ours = m_byServiceId.take(serviceId);
    if (ours.isEmpty())
        return;
    const DesktopNotificationEvents events = m_shown.take(ours).events;
    if (events.closed)
        events.closed();
}

} // namespace zt
