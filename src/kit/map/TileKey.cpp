/*
 * Turns a tile key into text by way of TextForm.
 */
#include "kit/map/TileKey.h"

#include "base/TextForm.h"

namespace zt {

QString TileKey::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
