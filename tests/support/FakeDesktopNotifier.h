#pragma once

#include "app/async/Futures.h"
#include "app/platform/DesktopNotificationFailure.h"
#include "app/platform/DesktopNotifier.h"

#include <QtCore/QList>
#include <QtCore/QPromise>
#include <QtCore/QSet>
#include <QtCore/QStringList>

#include <memory>
#include <optional>
#include <utility>

namespace zt::testing {

// The desktop's notifications as a record. What is on the screen is what was shown and neither
// closed by the console nor by the test (click, dismiss); a refusing desktop fails every show.
class FakeDesktopNotifier : public DesktopNotifier
{
public:
    struct Shown
    {
        DesktopNotification notification;
        DesktopNotificationEvents events;
    };

    QFuture<void> show(const DesktopNotification& notification,
                       DesktopNotificationEvents events) override
    {
        shown.append({notification, std::move(events)});
        if (refusal)
            return failedFuture<void>(DesktopNotificationFailure(*refusal));
        m_onScreen.insert(notification.id);
        return readyFuture();
    }

    QFuture<void> close(const QString& notificationId) override
    {
        closes.append(notificationId);
        m_onScreen.remove(notificationId);
        if (!closesWait)
            return readyFuture();
        m_waitingCloses.append(std::make_shared<QPromise<void>>());
        m_waitingCloses.last()->start();
        return m_waitingCloses.last()->future();
    }

    // Answers the closes held while closesWait was set, oldest first.
    void finishCloses()
    {
        const auto waiting = std::exchange(m_waitingCloses, {});
        for (const auto& close : waiting)
            close->finish();
    }

    // The notifications on the screen, oldest first.
    QList<DesktopNotification> onScreen() const
    {
        QList<DesktopNotification> out;
        for (const Shown& each : shown) {
            if (m_onScreen.contains(each.notification.id))
                out.append(each.notification);
        }
        return out;
    }

    // The user clicks a notification: the desktop reports the click and then takes it away.
    // Any notification ever shown, so that a late report can be played too.
    void click(const QString& notificationId)
    {
        const DesktopNotificationEvents events = eventsOf(notificationId);
        if (events.clicked)
            events.clicked();
        dismiss(notificationId);
    }

    // The user or the desktop closes a notification.
    void dismiss(const QString& notificationId)
    {
        m_onScreen.remove(notificationId);
        const DesktopNotificationEvents events = eventsOf(notificationId);
        if (events.closed)
            events.closed();
    }

    QList<Shown> shown;
    QStringList closes;
    // Set: every show fails with a DesktopNotificationFailure of this reason.
    std::optional<QString> refusal;
    // Set: a close is answered only by finishCloses(), as a desktop that takes its time.
    bool closesWait = false;

private:
    DesktopNotificationEvents eventsOf(const QString& notificationId) const
    {
        for (const Shown& each : shown) {
            if (each.notification.id == notificationId)
                return each.events;
        }
        return {};
    }

    // A set: the benches raise thousands of alarms through this record.
    QSet<QString> m_onScreen;
    QList<std::shared_ptr<QPromise<void>>> m_waitingCloses;
};

} // namespace zt::testing
