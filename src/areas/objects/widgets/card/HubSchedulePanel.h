#pragma once

#include "areas/objects/MonitoredObject.h"

#include <QtWidgets/QWidget>

class QLabel;

namespace zt {

class DateTimePickers;
class TimePickButton;

// The hub's daily automation panel of the about tab, given the hub and the card's busy flag:
// its title over the arming and the disarming time. The times are saved with the device
// settings; until those come the buttons show the times and take no pick, so that no chosen
// time is lost unsaved.
class HubSchedulePanel : public QWidget
{
public:
    // The pickers outlive the panel.
    HubSchedulePanel(DateTimePickers& pickers, const MonitoredObject& hub, bool busy,
                     QWidget* parent = nullptr);

    QString titleText() const;
    bool isBusy() const { return m_busy; }
    QList<TimePickButton*> timeButtons() const { return m_times; }

private:
    QLabel* m_title;
    QList<TimePickButton*> m_times;
    bool m_busy;
};

} // namespace zt
