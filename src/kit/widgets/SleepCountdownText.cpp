#include "kit/widgets/SleepCountdownText.h"

#include "base/TimeTexts.h"
#include "kit/Palette.h"

namespace zt {

SleepCountdownText::SleepCountdownText(QWidget* parent, const Clock& clock,
                                       std::unique_ptr<Ticker> ticker)
    : TabularText(parent), m_clock(clock), m_ticker(tickerOrTimer(std::move(ticker)))
{
    refresh();
    m_ticker->start(1000, [this] { refresh(); });
}

SleepCountdownText::~SleepCountdownText()
{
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
