/*
 * Keeps one record per incident of its open desktop notification and turns the desktop's later
 * reports back into incident ids. A new incident passes the focus check, then show, which first
 * closes the incident's previous notification, then present, which records the new one and hands
 * it to the notifier with callbacks for click and close. m_notificationsById holds what is open,
 * m_latestShow the shows still waiting for a close. A failure of the notifier goes no further than
 * this class.
 */
#include "areas/monitoring/DesktopNotificationService.h"

#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "app/platform/PlatformProviders.h"
#include "areas/monitoring/Incident.h"
#include "areas/monitoring/IncidentObject.h"
#include "l10n/texts/RealtimeTexts.h"

#include <QtCore/QPointer>
#include <QtCore/QUuid>

namespace zt {

namespace {

void logRefused(const std::exception& error)
{
    appLogger().warning(QStringLiteral("Не удалось показать уведомление ОС: ") +
                        QString::fromUtf8(error.what()));
}

} // namespace

DesktopNotificationService::DesktopNotificationService(std::shared_ptr<WindowManager> window,
                                                       std::shared_ptr<DesktopNotifier> notifier)
    : m_window(std::move(window)), m_notifier(std::move(notifier))
{
}

QFuture<void> DesktopNotificationService::showIncidentNotification(const Incident& incident)
{
    try {
        // The focus is asked only of a visible window: a hidden one may still hold it.
        if (m_window->isVisible() && m_window->isFocused())
            return readyFuture();
    } catch (const std::exception&) {
        // Whether the operator sees the console is unknown: no notification rather than one
        // over the incident already on the screen.
        return readyFuture();
    }
    QStringList lines{objectLabel(incident)};
    if (!incident.description.isEmpty())
        lines << incident.description;
    if (!incident.address.isEmpty())
        lines << incident.address;
    return show(lines.join(u'\n'), incident.id, RealtimeTexts::alarm());
}

// Numbers each call so that only the newest show of an incident presents. Say notification A is
// open: show 1 waits for A to close, while show 2 finds no record left, goes on at once, presents
// and erases its ticket. When A's close answers, show 1 finds no ticket and gives up; had a show 3
// been waiting by then, show 1 would find 3 instead of 1 and give up as well.
QFuture<void> DesktopNotificationService::show(const QString& body, const QString& incidentId,
                                               const QString& title)
{
    const quint64 ticket = ++m_lastShow;
    m_latestShow.insert(incidentId, ticket);
    // If the service is destroyed before the close answers, the guard fails with OwnerGone, which
    // the last step swallows: the caller sees a finished future, not an error.
    return close(incidentId)
        .then(guarded(this,
                      [this, body, incidentId, title, ticket] {
                          // A later alarm of the incident began while this one waited for the
                          // close: the later one is what the operator must see, alone.
                          const auto latest = m_latestShow.constFind(incidentId);
                          if (latest == m_latestShow.cend() || *latest != ticket)
                              return readyFuture();
                          // Erased before presenting, so that the hash keeps entries only for
                          // shows that still wait.
                          m_latestShow.erase(latest);
                          return present(body, incidentId, title);
                      }))
        .unwrap()
        .onFailed([](const OwnerGone&) {});
}

QFuture<void> DesktopNotificationService::present(const QString& body, const QString& incidentId,
                                                  const QString& title)
{
    try {
        const DesktopNotification notification{
            .id = QUuid::createUuid().toString(QUuid::WithoutBraces),
            .title = title,
            .body = body,
            .silent = false};
        // The desktop may report a click or a close after the service is gone, so the callbacks
        // hold it weakly and carry the ids by value.
        const QPointer<DesktopNotificationService> self(this);
        const QString id = notification.id;
        DesktopNotificationEvents events{.clicked =
                                             [self, incidentId, id] {
                                                 if (self)
                                                     self->clicked(incidentId, id);
                                             },
                                         .closed =
                                             [self, incidentId, id] {
                                                 if (self)
                                                     self->forget(incidentId, id);
                                             }};
        // Recorded before the notifier is called, so that a report arriving during the call
        // already finds its notification.
        m_notificationsById.insert(incidentId, notification);
        return m_notifier->show(notification, std::move(events))
            .onFailed([](const std::exception& error) { logRefused(error); });
    } catch (const std::exception& error) {
        logRefused(error);
        return readyFuture();
    }
}

QFuture<void> DesktopNotificationService::close(const QString& incidentId)
{
    const auto open = m_notificationsById.constFind(incidentId);
    if (open == m_notificationsById.cend())
        return readyFuture();
    // Copied out first, because the erase below invalidates the iterator.
    const QString notificationId = open->id;
    // Forgotten before the desktop is asked: a second close of the incident finishes at once, and
    // the closed report this one causes finds nothing to remove.
    m_notificationsById.erase(open);
    try {
        // The notifier can fail through its future or by throwing at once; both end as a finished
        // future.
        return m_notifier->close(notificationId).onFailed([](const std::exception&) {});
    } catch (const std::exception&) {
        return readyFuture();
    }
}

QFuture<void> DesktopNotificationService::closeAll()
{
    // Sent in order without waiting for each answer, so that a dispose after the event loop has
    // ended still asks for every one.
    QList<QFuture<void>> closed;
    // A copy of the keys, because each close erases from the hash that would otherwise be walked.
    const QStringList incidentIds = m_notificationsById.keys();
    for (const QString& incidentId : incidentIds)
        closed << close(incidentId);
    return QtFuture::whenAll(closed.begin(), closed.end()).then([](const QList<QFuture<void>>&) {});
}

bool DesktopNotificationService::forget(const QString& incidentId, const QString& notificationId)
{
    const auto open = m_notificationsById.constFind(incidentId);
    if (open == m_notificationsById.cend() || open->id != notificationId)
        return false;
    m_notificationsById.erase(open);
    return true;
}

// The result of forget is not looked at, so a late click on a replaced notification still opens
// its incident.
void DesktopNotificationService::clicked(const QString& incidentId, const QString& notificationId)
{
    forget(incidentId, notificationId);
    // Calling an empty std::function throws, so a click without a handler only drops the record.
    if (m_onNotificationClick)
        m_onNotificationClick(incidentId);
}

const Provider<DesktopNotificationService> desktopNotificationServiceProvider{
    "desktopNotificationServiceProvider", [](Ref& ref) {
        // Held by pointer: the desktop's layers must outlive the closes the dispose sends,
        // whatever order the scope releases them in.
        auto window =
            std::static_pointer_cast<WindowManager>(ref.readElement(windowManagerProvider).value());
        auto notifier = std::static_pointer_cast<DesktopNotifier>(
            ref.readElement(desktopNotifierProvider).value());
        auto service =
            std::make_shared<DesktopNotificationService>(std::move(window), std::move(notifier));
        // Held weakly, so that the dispose callback does not itself keep the service alive.
        ref.onDispose([weak = std::weak_ptr<DesktopNotificationService>(service)] {
            if (auto alive = weak.lock())
                alive->closeAll();
        });
        return service;
    }};

} // namespace zt
