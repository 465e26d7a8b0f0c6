#pragma once

#include "areas/objects/MonitoredObject.h"
#include "kit/components/Surface.h"

#include <functional>
#include <optional>

class QLabel;

namespace zt {

class SleepCountdownText;
class TimeSource;

// One sleeping object of the sleep tab's list, 60 high: the hourglass, the time left, the
// object's number and name and the reason of its sleep. Pressing it, or Enter and Space while
// it has the keyboard, selects it.
class SleepObjectRow : public Surface
{
public:
    static constexpr int kHeight = 60;

    SleepObjectRow(const MonitoredObject& object, bool selected, TimeSource& time,
                   std::function<void()> onSelect, QWidget* parent = nullptr);

    const MonitoredObject& object() const { return m_object; }
    bool isSelected() const { return m_selected; }
    SleepCountdownText* countdown() const { return m_countdown; }
    QString nameText() const;
    QString reasonText() const;

private:
    MonitoredObject m_object;
    bool m_selected;
    SleepCountdownText* m_countdown;
    QLabel* m_name;
    QLabel* m_reason;
};

// The object's number and name joined by " / ", the empty ones left out.
QString sleepingObjectLabel(const MonitoredObject& object);
// What the sleep tab shows of the two is the same. Every answer brings a new monitoring link,
// which MonitoredObject's equality counts as a change; the tab does not show it.
bool showsTheSame(const std::optional<MonitoredObject>& a, const std::optional<MonitoredObject>& b);

} // namespace zt
