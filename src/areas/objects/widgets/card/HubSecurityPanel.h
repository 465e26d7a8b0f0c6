#pragma once

#include "areas/objects/MonitoredObject.h"

#include <QtWidgets/QWidget>

class QLabel;

namespace zt {

// The hub's arming panel of the about tab, given the hub and the card's busy flag. The arming
// settings come with the device settings; until then it shows its title.
class HubSecurityPanel : public QWidget
{
public:
    HubSecurityPanel(const MonitoredObject& hub, bool busy, QWidget* parent = nullptr);

    QString titleText() const;
    bool isBusy() const { return m_busy; }

private:
    QLabel* m_title;
    bool m_busy;
};

} // namespace zt
