/*
 * Lays out, paints and hit-tests a row of indicator tiles, for a caller's own painter or for the
 * widget below. Painting and hit-testing both take their boxes from tileRects, which takes its
 * count from shownCount, so a tooltip belongs to the tile drawn under the pointer. Indicators that
 * do not fit are dropped from the end of the list. The functions keep no state; the widget adds
 * only its list and passes its own rect, aligned left.
 */
#include "areas/monitoring/widgets/IncidentIndicatorStrip.h"

#include "areas/journal/widgets/JournalIconPixmap.h"
#include "kit/components/Surface.h"
#include "kit/widgets/PaintRatio.h"

#include <QtGui/QHelpEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QToolTip>

#include <algorithm>
#include <cmath>

namespace zt {

namespace indicatorstrip {

int shownCount(std::optional<qreal> width, int indicators)
{
    if (indicators <= 0)
        return 0;
    if (!width || !std::isfinite(*width))
        return indicators;
    // A slot is 38 wide, so a width of 100 fits two tiles. A width of 30 still gives one, which
    // then reaches past the area.
    const int fitting = std::max(1, int(std::floor(*width / kSlot)));
    return std::min(fitting, indicators);
}

QList<QRect> tileRects(const QRect& area, int indicators, Qt::Alignment alignment)
{
    const int count = shownCount(area.width(), indicators);
    const int rowWidth = count * kSlot;
    // QRect::right() is the last pixel inside, hence the + 1. In an area from 0, 100 wide, two
    // tiles take 76: the row starts at 24, the tiles at 28 and 66, and the second ends flush with
    // the edge. Aligned left, they start at 4 and 42.
    int x = alignment & Qt::AlignRight ? area.right() + 1 - rowWidth : area.left();
    const int top = area.top() + (area.height() - kTile) / 2;
    QList<QRect> rects;
    for (int i = 0; i < count; ++i) {
        rects.append(QRect(x + kGap, top, kTile, kTile));
        x += kSlot;
    }
    return rects;
}

void paint(QPainter& painter, const QRect& area, const QList<EventIndicator>& indicators,
           Qt::Alignment alignment, qreal devicePixelRatio)
{
    const QList<QRect> rects = tileRects(area, int(indicators.size()), alignment);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < rects.size(); ++i) {
        const QColor colour = QColor::fromRgba(indicators.at(i).colour);
        // The half pixel inset centres the 1 px outline on whole pixels and keeps it inside the
        // tile.
        const QRectF box = QRectF(rects.at(i)).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(QPen(withOpacity(colour, 0.5), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box, 6, 6);
        const QPixmap icon =
            journalIconPixmap(indicators.at(i).icon, colour, kIcon, devicePixelRatio);
        // Without an icon the tile keeps its outline, so the row does not shift.
        if (!icon.isNull()) {
            const QRect& tile = rects.at(i);
            painter.drawPixmap(tile.left() + (kTile - kIcon) / 2, tile.top() + (kTile - kIcon) / 2,
                               icon);
        }
    }
    painter.restore();
}

int indicatorAt(const QPoint& point, const QRect& area, int indicators, Qt::Alignment alignment)
{
    const QList<QRect> rects = tileRects(area, indicators, alignment);
    for (int i = 0; i < rects.size(); ++i) {
        if (rects.at(i).contains(point))
            return i;
    }
    // The gaps between tiles and the indicators that were left out belong to no tile.
    return -1;
}

} // namespace indicatorstrip

IncidentIndicatorStrip::IncidentIndicatorStrip(QList<EventIndicator> indicators, QWidget* parent)
    : QWidget(parent), m_indicators(std::move(indicators))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void IncidentIndicatorStrip::setIndicators(QList<EventIndicator> indicators)
{
    if (indicators == m_indicators)
        return;
    m_indicators = std::move(indicators);
    // The hint's width grows with the number of indicators, so the layout is told as well as the
    // painter.
    updateGeometry();
    update();
}

int IncidentIndicatorStrip::shownCount() const
{
    return indicatorstrip::shownCount(width(), int(m_indicators.size()));
}

QSize IncidentIndicatorStrip::sizeHint() const
{
    return {int(m_indicators.size()) * indicatorstrip::kSlot, indicatorstrip::kTile};
}

QSize IncidentIndicatorStrip::minimumSizeHint() const
{
    // One slot is enough to show the first tile; a layout may squeeze the strip down to it, and
    // shownCount then drops the rest.
    return {m_indicators.isEmpty() ? 0 : indicatorstrip::kSlot, indicatorstrip::kTile};
}

void IncidentIndicatorStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    indicatorstrip::paint(painter, rect(), m_indicators, Qt::AlignLeft, paintPixelRatio(painter));
}

bool IncidentIndicatorStrip::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int at = indicatorstrip::indicatorAt(help->pos(), rect(), int(m_indicators.size()),
                                                   Qt::AlignLeft);
        if (at >= 0)
            QToolTip::showText(help->globalPos(), eventIndicatorLabel(m_indicators.at(at)), this);
        else
            QToolTip::hideText();
        // Handled even over a gap, where the tooltip of the tile just left is taken down.
        return true;
    }
    return QWidget::event(event);
}

} // namespace zt
