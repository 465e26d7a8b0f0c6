/*
 * Paints a row of signal bars that grow from left to right, the first ones in the given colour and
 * the rest in the border colour. The size chosen in the constructor sets width, gap and height,
 * and both the size hint and the painting use the same helpers, so they stay in agreement.
 */
#include "areas/devices/widgets/settings/ChannelSignalBars.h"

#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtGui/QPainter>

#include <algorithm>

namespace zt {

// The clamp means a negative count lights no bar and one that is too high lights them all.
ChannelSignalBars::ChannelSignalBars(int bars, const QColor& colour, Size size, QWidget* parent)
    : QWidget(parent), m_bars(std::clamp(bars, 0, kBars)), m_colour(colour), m_size(size)
{
    setObjectName(QStringLiteral("channelSignalBars"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Bars count from 0, so with a count of 2 the bars 0 and 1 are lit.
QColor ChannelSignalBars::barColour(int bar) const
{
    return bar < m_bars ? m_colour : colourAt(palette::border);
}

int ChannelSignalBars::barWidth() const
{
    return m_size == Size::compact ? 7 : 14;
}

int ChannelSignalBars::gap() const
{
    return m_size == Size::compact ? 3 : 6;
}

// Each bar is a fixed step taller than the one before: 7, 12, 17 and so on when compact, else 14,
// 26, 38.
int ChannelSignalBars::barHeight(int bar) const
{
    return m_size == Size::compact ? 7 + 5 * bar : 14 + 12 * bar;
}

// There is one gap fewer than there are bars, and the last bar is the tallest, so it gives the
// height.
QSize ChannelSignalBars::sizeHint() const
{
    return {kBars * barWidth() + (kBars - 1) * gap(), barHeight(kBars - 1)};
}

void ChannelSignalBars::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const int bottom = height();
    const qreal radius = barWidth() / 3.0;
    for (int bar = 0; bar < kBars; ++bar) {
        const int h = barHeight(bar);
        painter.setBrush(barColour(bar));
        // y grows downwards, so starting at bottom minus the bar's height makes the bars stand on
        // a common base line.
        painter.drawRoundedRect(QRectF(bar * (barWidth() + gap()), bottom - h, barWidth(), h),
                                radius, radius);
    }
}

} // namespace zt
