#pragma once

#include "app/platform/DesktopNotifier.h"
#include "app/platform/NotificationRegistration.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtDBus/QDBusConnection>

#include <optional>

class QDBusMessage;

namespace zt {

// The desktop's notifications as the freedesktop notification service on the session bus gives
// them ("org.freedesktop.Notifications"). Qt's tray message cannot be used: on Linux it tells
// no click on the message. A click on the body is the service's "default" action. Every call is
// asynchronous: the service may run in this very process (a test) and must not be waited for.
// Without a service on the bus every show fails with the bus's error, and nothing else breaks.
class DBusDesktopNotifier : public QObject, public DesktopNotifier
{
    Q_OBJECT

public:
    // A call the service has not answered by then fails.
    static constexpr int callTimeoutMs = 5000;

    // The registration names the sender; where it installed the desktop entry, the service is
    // pointed to it (desktopEntry), so it shows the console's own name and icon. The icon is a
    // file path or an icon name, may be empty.
    DBusDesktopNotifier(NotificationRegistration registration, QString desktopEntry, QString icon,
                        QDBusConnection bus = QDBusConnection::sessionBus());

    QFuture<void> show(const DesktopNotification& notification,
                       DesktopNotificationEvents events) override;
    QFuture<void> close(const QString& notificationId) override;

    // The service's id of a shown notification; none before it was taken and once closed.
    std::optional<uint> serviceIdOf(const QString& notificationId) const;

private Q_SLOTS:
    void onActionInvoked(uint serviceId, const QString& actionKey);
    void onNotificationClosed(uint serviceId, uint reason);

private:
    struct Shown
    {
        uint serviceId = 0;
        DesktopNotificationEvents events;
    };

    // Whether the service reads markup in a body, asked once it has answered.
    QFuture<bool> readsBodyMarkup();
    QFuture<void> notify(const DesktopNotification& notification, DesktopNotificationEvents events,
                         bool markup);
    void taken(const QString& notificationId, uint serviceId, DesktopNotificationEvents events);
    QDBusMessage call(const QString& method) const;
    QFuture<QDBusMessage> send(const QDBusMessage& message);

    NotificationRegistration m_registration;
    QString m_desktopEntry;
    QString m_icon;
    QDBusConnection m_bus;
    std::optional<bool> m_bodyMarkup;
    QHash<QString, Shown> m_shown;
    QHash<uint, QString> m_byServiceId;
    // Shown, but the service has not answered with its id yet.
    QSet<QString> m_pending;
    // Of those, the ones closed meanwhile: closed as soon as their id is known.
    QSet<QString> m_closedWhilePending;
};

} // namespace zt
