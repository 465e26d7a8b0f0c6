#pragma once

#include "app/platform/DesktopNotification.h"

#include <QtCore/QFuture>
#include <QtCore/QString>

#include <functional>

namespace zt {

// What the desktop reports of one shown notification, on the UI thread. Neither is told once
// the console has closed the notification itself.
struct DesktopNotificationEvents
{
    // The user clicked the notification's body.
    std::function<void()> clicked;
    // The user or the desktop closed it; it has gone from the screen.
    std::function<void()> closed;
};

// The desktop's notifications. Every step answers on the UI thread and never blocks it; a step
// the desktop refuses fails its future with DesktopNotificationFailure.
class DesktopNotifier
{
public:
    virtual ~DesktopNotifier() = default;

    // Done once the desktop has taken the notification.
    virtual QFuture<void> show(const DesktopNotification& notification,
                               DesktopNotificationEvents events) = 0;
    // Removes the notification from the screen; an id the notifier no longer knows is done at
    // once.
    virtual QFuture<void> close(const QString& notificationId) = 0;
};

} // namespace zt
