#pragma once

#include <QtCore/QRectF>
#include <QtCore/QSizeF>

namespace zt {

// How a picture fills the box it is drawn in.
enum class BoxFit
{
    // As large as fits whole inside the box, centred; the box may show margins.
    contain,
    // As small as fills the whole box, centred; the picture may be cut at two edges.
    cover,
    // Stretched to the box, proportions lost.
    fill,
};

// Where a picture of that size lands in the box. An empty picture lands nowhere.
QRectF fittedRect(const QSizeF& picture, const QRectF& box, BoxFit fit);

} // namespace zt
