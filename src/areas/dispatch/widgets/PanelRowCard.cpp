/*
 * Paints the rounded background of a list row: fill and outline first, then the focus ring over
 * them, with the painter's state saved before and restored after.
 */
#include "areas/dispatch/widgets/PanelRowCard.h"

#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtGui/QPainter>

namespace zt {

void paintPanelRowCard(QPainter& painter, const QRectF& card, bool selected,
                       const QColor& selection, qreal selectedFill, bool focused)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side, the 1 px outline stays inside the card instead of straddling
    // its edge.
    const QRectF box = card.adjusted(0.5, 0.5, -0.5, -0.5);
    if (selected) {
        painter.setPen(QPen(selection, 1));
        painter.setBrush(withOpacity(selection, selectedFill));
    } else {
        painter.setPen(QPen(colourAt(palette::border), 1));
        painter.setBrush(colourAt(palette::pageBackground, 0.7));
    }
    painter.drawRoundedRect(box, 10, 10);
    if (focused) {
        painter.setPen(QPen(colourAt(palette::white, 0.7), 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box.adjusted(2, 2, -2, -2), 8, 8);
    }
    painter.restore();
}

} // namespace zt
