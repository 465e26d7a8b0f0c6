#pragma once

#include "base/FieldHash.h"
#include "base/ValueType.h"

#include <QtCore/QMetaType>

namespace zt {

// One square of the web map's tiling: zoom level, column and row, as the tile address names
// them.
struct TileKey
{
    int z = 0;
    int x = 0;
    int y = 0;

    ZT_VALUE(TileKey, z, x, y);
};

inline size_t qHash(const TileKey& key, size_t seed = 0)
{
    return hashFields(key, seed);
}

} // namespace zt

Q_DECLARE_METATYPE(zt::TileKey)
