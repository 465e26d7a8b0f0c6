/*
 * Shows the time since a start and renews it once a second while the reading says it is running.
 * Ticks and setters go through refresh(), which reads the clock anew, so no count is kept that
 * could drift.
 */
#include "kit/widgets/ElapsedTimeText.h"

#include "app/time/TimeSource.h"
#include "base/Palette.h"

namespace zt {

ElapsedTimeText::ElapsedTimeText(TimeSource& time, QWidget* parent)
    : TabularText(parent), m_clock(time), m_ticker(time.makeRepeating()),
      m_colour(QColor::fromRgba(palette::white)),
      m_warningColour(QColor::fromRgba(palette::warningAmber))
{
    refresh();
}

ElapsedTimeText::~ElapsedTimeText()
{
    // The tick uses the start and colours, which are destroyed before the ticker.
    m_ticker->stop();
}

void ElapsedTimeText::setStartTime(const QString& startTime)
{
    if (startTime == m_startTime)
        return;
    m_startTime = startTime;
    // Stopped first, since a start that does not tick must not inherit the previous timer.
    m_ticker->stop();
    if (refresh().ticking)
        m_ticker->start(1000, [this] { refresh(); });
}

void ElapsedTimeText::setColor(const QColor& colour)
{
    m_colour = colour;
    refresh();
}

void ElapsedTimeText::setWarningColor(const QColor& colour)
{
    m_warningColour = colour;
    refresh();
}

ElapsedReading ElapsedTimeText::refresh()
{
    ElapsedReading reading = readElapsed(m_startTime, m_clock.now());
    showText(reading.text, reading.warning ? m_warningColour : m_colour);
    return reading;
}

} // namespace zt
