/*
 * Masks a widget with a polygon made from its rounded rectangle, a snapshot of the present size
 * with hard edges.
 */
#include "kit/widgets/RoundedMask.h"

#include <QtGui/QPainterPath>
#include <QtGui/QRegion>
#include <QtWidgets/QWidget>

namespace zt {

void maskToRoundedRect(QWidget& widget, qreal radius)
{
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(widget.rect()), radius, radius);
    widget.setMask(QRegion(rounded.toFillPolygon().toPolygon()));
}

} // namespace zt
