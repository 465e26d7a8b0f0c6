#pragma once

#include "app/time/RepeatingTimer.h"
#include "kit/widgets/TabularText.h"

#include <memory>

namespace zt {

class Clock;
class TimeSource;

// The time left until a sleeping object wakes, in amber, redrawn every second.
class SleepCountdownText : public TabularText
{
public:
    // The time outlives the text.
    explicit SleepCountdownText(TimeSource& time, QWidget* parent = nullptr);
    ~SleepCountdownText() override;

    // Seconds or milliseconds since the epoch, or ISO-8601; unreadable shows "—".
    void setUntil(const QString& until);
    using TabularText::setFontSize;

    const QString& until() const { return m_until; }
    // Reads the clock again now rather than at the next second.
    void refresh();

private:
    const Clock& m_clock;
    std::unique_ptr<RepeatingTimer> m_ticker;
    QString m_until;
};

} // namespace zt
