#pragma once

#include "app/platform/DesktopNotifier.h"
#include "app/platform/WindowManager.h"
#include "app/state/Provider.h"

#include <QtCore/QFuture>
#include <QtCore/QHash>
#include <QtCore/QObject>

#include <functional>
#include <memory>

namespace zt {

struct Incident;

// The desktop notifications of new incidents: at most one per incident, shown only while the
// operator is not looking at the console. A click on one hands its incident to the handler the
// navigation shell gives. Nothing here fails its caller: what the desktop refuses is logged as
// a warning, and the alarm goes on without its notification.
class DesktopNotificationService : public QObject
{
public:
    using ClickHandler = std::function<void(const QString& incidentId)>;

    DesktopNotificationService(std::shared_ptr<WindowManager> window,
                               std::shared_ptr<DesktopNotifier> notifier);

    // Nothing while the console's window is visible and has the focus, or when the window
    // cannot tell; otherwise the incident's notification titled "Alarm", its body the object's
    // label, then the description and the address where they are not empty.
    QFuture<void> showIncidentNotification(const Incident& incident);

    // Replaces the incident's notification with a new one.
    QFuture<void> show(const QString& body, const QString& incidentId, const QString& title);
    // Closes and forgets the incident's notification, if any; a refusal is ignored.
    QFuture<void> close(const QString& incidentId);
    // Closes every open notification, one after another in the order of a copy of the ids.
    QFuture<void> closeAll();

    // The open notification of each incident.
    const QHash<QString, DesktopNotification>& notificationsById() const
    {
        return m_notificationsById;
    }

    // onNotificationClick; an empty handler clears it.
    void setOnNotificationClick(ClickHandler handler)
    {
        m_onNotificationClick = std::move(handler);
    }

private:
    // Steps after the close: the new notification made, kept and shown.
    QFuture<void> present(const QString& body, const QString& incidentId, const QString& title);
    // Forgets the incident's notification only while it is still this one: a late report of a
    // replaced notification leaves its successor alone.
    bool forget(const QString& incidentId, const QString& notificationId);
    void clicked(const QString& incidentId, const QString& notificationId);

    std::shared_ptr<WindowManager> m_window;
    std::shared_ptr<DesktopNotifier> m_notifier;
    QHash<QString, DesktopNotification> m_notificationsById;
    // The latest show of each incident still waiting for its close, by its number.
    QHash<QString, quint64> m_latestShow;
    quint64 m_lastShow = 0;
    ClickHandler m_onNotificationClick;
};

// Root-scoped, as the alerts channel: its dispose closes every notification it left open.
extern const Provider<DesktopNotificationService> desktopNotificationServiceProvider;

} // namespace zt
