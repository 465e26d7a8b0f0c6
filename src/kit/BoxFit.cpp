/*
 * Scales a picture evenly into a box, or stretches it.
 */
#include "kit/BoxFit.h"

#include <algorithm>

namespace zt {

QRectF fittedRect(const QSizeF& picture, const QRectF& box, BoxFit fit)
{
    if (picture.isEmpty() || box.isEmpty())
        return {};
    if (fit == BoxFit::fill)
        return box;
    const qreal sx = box.width() / picture.width();
    const qreal sy = box.height() / picture.height();
    // A 200x100 picture in a 100x100 box has ratios 0.5 and 1: contain gives 100x50, cover
    // 200x100.
    const qreal scale = fit == BoxFit::contain ? std::min(sx, sy) : std::max(sx, sy);
    QRectF out(QPointF(), picture * scale);
    out.moveCenter(box.center());
    return out;
}

} // namespace zt
