#pragma once

#include "kit/map/TileKey.h"

#include <QtCore/QRectF>

namespace zt {

// A tile a map shows, and where in the map's own pixels it is drawn.
struct VisibleTile
{
    TileKey key;
    QRectF target;

    bool operator==(const VisibleTile&) const = default;
};

} // namespace zt
