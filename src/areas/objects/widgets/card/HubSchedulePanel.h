#pragma once

#include "areas/objects/HubSchedule.h"
#include "areas/objects/MonitoredObject.h"

#include <QtWidgets/QWidget>

#include <functional>

class QComboBox;
class QLabel;

namespace zt {

class DateTimePickers;
class TimePickButton;
class ToggleSwitch;

// The hub's "Daily automation" card of the about tab, given the hub and the card's busy flag:
// the switch, the arming and the disarming time and the hub's offset from UTC, all as the hub's
// list row reads (hubScheduleOf), the times cut to hours and minutes. Each change hands the
// one value that changed to onChange; a cancelled time picker hands nothing. It keeps no copy
// of the schedule: the tab lays it anew with the row reloaded after a write. The switch takes
// a change unless the card is busy; the times and the offset only while the schedule is on too.
class HubSchedulePanel : public QWidget
{
public:
    // The pickers outlive the panel.
    HubSchedulePanel(DateTimePickers& pickers, const MonitoredObject& hub, bool busy,
                     std::function<void(const HubScheduleChange&)> onChange,
                     QWidget* parent = nullptr);

    QString titleText() const;
    bool isBusy() const { return m_busy; }
    ToggleSwitch* enabledSwitch() const { return m_switch; }
    QList<TimePickButton*> timeButtons() const { return m_times; }
    QComboBox* timezoneBox() const { return m_zone; }

private:
    QLabel* m_title = nullptr;
    ToggleSwitch* m_switch = nullptr;
    QList<TimePickButton*> m_times;
    QComboBox* m_zone = nullptr;
    bool m_busy;
};

} // namespace zt
