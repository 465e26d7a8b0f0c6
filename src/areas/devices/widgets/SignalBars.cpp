/*
 * Paints a signal level as a fixed-size row of rising bars; the level is set once, and painting
 * asks barColour() for each bar.
 */
#include "areas/devices/widgets/SignalBars.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"

#include <QtGui/QPainter>

#include <algorithm>

namespace zt {

namespace {

constexpr int kBarWidth = 2;
constexpr int kBarGap = 2;
constexpr int kStep = 4;

} // namespace

SignalBars::SignalBars(int level, QWidget* parent) : QWidget(parent), m_level(level)
{
    setFixedSize(sizeHint());
}

int SignalBars::litBars() const
{
    // The level is stored as given and limited only here: 5 gives 3 and -1 gives 0.
    return std::clamp(m_level, 0, kBars);
}

QColor SignalBars::barColour(int bar) const
{
    return m_level >= bar ? colourAt(accentColour()) : colourAt(palette::border);
}

QSize SignalBars::sizeHint() const
{
    // With three bars this is 3 * 2 + 2 * 2 = 10 wide and 3 * 4 = 12 high.
    return {kBars * kBarWidth + (kBars - 1) * kBarGap, kBars * kStep};
}

void SignalBars::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (int bar = 1; bar <= kBars; ++bar) {
        const int height = kStep * bar;
        // Rectangles start at their top edge, so bar 2, 8 high, starts at x 4 and y 12 - 8 = 4.
        painter.fillRect(
            QRect((bar - 1) * (kBarWidth + kBarGap), this->height() - height, kBarWidth, height),
            barColour(bar));
    }
}

} // namespace zt
