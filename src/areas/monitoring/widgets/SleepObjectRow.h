#pragma once

#include "areas/objects/MonitoredObject.h"
#include "kit/components/Surface.h"

#include <functional>
#include <optional>

namespace zt {

class LineClampedText;
class SleepCountdownText;
class TimeSource;

// One sleeping object of the sleep tab's list, 60 high: the hourglass, the time left, the
// object's number and name and the reason of its sleep. Pressing it, or Enter and Space while
// it has the keyboard, selects it.
class SleepObjectRow : public Surface
{
public:
    static constexpr int kHeight = 60;
    // The columns, shared with the list's header: 12 px insets, the status and the time left of
    // fixed widths, the name taking the rest and the reason 120 px at the right end. In a
    // narrow list the reason's column gives way to the name's, down to their narrowest.
    static constexpr int kInset = 12;
    static constexpr int kStatusWidth = 56;
    static constexpr int kRemainingWidth = 92;
    static constexpr int kReasonWidth = 120;
    static constexpr int kNarrowestReason = 56;
    static constexpr int kNarrowestName = 96;
    // The reason's column in a list of that width.
    static int reasonWidthIn(int listWidth);
    static int narrowestListWidth();

    SleepObjectRow(const MonitoredObject& object, bool selected, TimeSource& time,
                   std::function<void()> onSelect, QWidget* parent = nullptr);

    const MonitoredObject& object() const { return m_object; }
    bool isSelected() const { return m_selected; }
    SleepCountdownText* countdown() const { return m_countdown; }
    // In full; the row shows at most two lines of each, the rest in the tooltip.
    QString nameText() const;
    QString reasonText() const;
    void setReasonWidth(int width);

private:
    MonitoredObject m_object;
    bool m_selected;
    SleepCountdownText* m_countdown;
    LineClampedText* m_name;
    LineClampedText* m_reason;
};

// The object's number and name joined by " / ", the empty ones left out.
QString sleepingObjectLabel(const MonitoredObject& object);
// What the sleep tab shows of the two is the same. Every answer brings a new monitoring link,
// which MonitoredObject's equality counts as a change; the tab does not show it.
bool showsTheSame(const std::optional<MonitoredObject>& a, const std::optional<MonitoredObject>& b);

} // namespace zt
