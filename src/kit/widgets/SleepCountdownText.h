#pragma once

#include "app/time/Clock.h"
#include "kit/widgets/TabularText.h"
#include "kit/widgets/Ticker.h"

namespace zt {

// The time left until a sleeping object wakes, in amber, redrawn every second.
class SleepCountdownText : public TabularText
{
public:
    explicit SleepCountdownText(QWidget* parent = nullptr, const Clock& clock = systemClock(),
                                std::unique_ptr<Ticker> ticker = nullptr);
    ~SleepCountdownText() override;

    // Seconds or milliseconds since the epoch, or ISO-8601; unreadable shows "—".
    void setUntil(const QString& until);
    using TabularText::setFontSize;

    const QString& until() const { return m_until; }
    // Reads the clock again now rather than at the next second.
    void refresh();

private:
    const Clock& m_clock;
    std::unique_ptr<Ticker> m_ticker;
    QString m_until;
};

} // namespace zt
