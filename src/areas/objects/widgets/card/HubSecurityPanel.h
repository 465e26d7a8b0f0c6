#pragma once

#include "areas/objects/MonitoredObject.h"

#include <QtWidgets/QWidget>

#include <functional>

class QLabel;

namespace zt {

class AppIcon;
class SecurityActionButton;

// The hub's "Object security" card of the about tab, given the hub and the card's busy flag:
// the status the hub's list row reports, and the two actions on the whole hub, arming or
// disarming it and partial arming on or off. It keeps nothing of its own and changes nothing
// itself: the tab lays it anew with the busy flag and with the row reloaded after an action.
// While the card is busy both buttons are disabled.
class HubSecurityPanel : public QWidget
{
public:
    HubSecurityPanel(const MonitoredObject& hub, bool busy, std::function<void()> onArming,
                     std::function<void()> onStayHome, QWidget* parent = nullptr);

    QString titleText() const;
    bool isBusy() const { return m_busy; }
    QString statusText() const;
    AppIcon* statusIcon() const { return m_icon; }
    SecurityActionButton* armingButton() const { return m_arming; }
    SecurityActionButton* stayHomeButton() const { return m_stayHome; }

private:
    QLabel* m_title = nullptr;
    AppIcon* m_icon = nullptr;
    QLabel* m_status = nullptr;
    SecurityActionButton* m_arming = nullptr;
    SecurityActionButton* m_stayHome = nullptr;
    bool m_busy;
};

} // namespace zt
