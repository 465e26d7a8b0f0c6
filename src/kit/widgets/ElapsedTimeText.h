#pragma once

#include "app/time/RepeatingTimer.h"
#include "base/TimeTexts.h"
#include "kit/widgets/TabularText.h"

#include <memory>

namespace zt {

class Clock;
class TimeSource;

// The time since a start, ticking every second; it turns to the warning colour once the time
// reaches half a minute.
class ElapsedTimeText : public TabularText
{
public:
    // The time outlives the text.
    explicit ElapsedTimeText(TimeSource& time, QWidget* parent = nullptr);
    ~ElapsedTimeText() override;

    // ISO-8601; empty or unreadable shows "—" and nothing ticks.
    void setStartTime(const QString& startTime);
    void setColor(const QColor& colour);
    void setWarningColor(const QColor& colour);
    using TabularText::setFontSize;

    const QString& startTime() const { return m_startTime; }
    bool isTicking() const { return m_ticker->isActive(); }

private:
    // Shows the reading of this moment and returns it.
    ElapsedReading refresh();

    const Clock& m_clock;
    std::unique_ptr<RepeatingTimer> m_ticker;
    QString m_startTime;
    QColor m_colour;
    QColor m_warningColour;
};

} // namespace zt
