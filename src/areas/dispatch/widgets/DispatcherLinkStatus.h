#pragma once

#include "api/WsStatus.h"
#include "kit/components/Surface.h"

class QLabel;

namespace zt {

class AppIcon;

// The small card at the map's top left: the map icon and the screen's title, then for a
// dispatcher the link's dot and status with the count of crews online, and for a response team
// the note that its tracking runs in the mobile app.
class DispatcherLinkStatus : public Surface
{
public:
    explicit DispatcherLinkStatus(QWidget* parent = nullptr);

    void setLink(const QString& title, bool dispatcher, WsStatus status, int onlineCount);

    QLabel* title() const { return m_title; }
    QLabel* status() const { return m_status; }
    // The dot before the status; hidden for a response team.
    Surface* dot() const { return m_dot; }

private:
    AppIcon* m_icon;
    QLabel* m_title;
    Surface* m_dot;
    QLabel* m_status;
};

} // namespace zt
