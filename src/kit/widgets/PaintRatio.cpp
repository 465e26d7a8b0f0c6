#include "kit/widgets/PaintRatio.h"

#include <QtGui/QPaintDevice>
#include <QtGui/QPainter>

#include <cmath>

namespace zt {

qreal paintPixelRatio(const QPainter& painter)
{
    // The device transform holds both the screen's ratio and every scale above the widget.
    const QTransform transform = painter.deviceTransform();
    const qreal scale = std::hypot(transform.m11(), transform.m12());
    if (scale > 0)
        return scale;
    return painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
}

} // namespace zt
