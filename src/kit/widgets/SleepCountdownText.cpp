/*
 * Recomputes the countdown from the stored target and the clock on each tick, so a late tick
 * delays the display but adds no drift.
 */
#include "kit/widgets/SleepCountdownText.h"

#include "app/time/TimeSource.h"
#include "base/Palette.h"
#include "base/TimeTexts.h"

namespace zt {

SleepCountdownText::SleepCountdownText(TimeSource& time, QWidget* parent)
    : TabularText(parent), m_clock(time), m_ticker(time.makeRepeating())
{
    refresh();
    m_ticker->start(1000, [this] { refresh(); });
}

SleepCountdownText::~SleepCountdownText()
{
    // The tick's callback captures this, so it must not outlive the text.
    m_ticker->stop();
}

void SleepCountdownText::setUntil(const QString& until)
{
    m_until = until;
    refresh();
}

void SleepCountdownText::refresh()
{
    showText(sleepCountdownText(m_until, m_clock.now()), QColor::fromRgba(palette::warningAmber));
}

} // namespace zt
