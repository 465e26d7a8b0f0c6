#pragma once

#include "base/ValueType.h"
#include "kit/map/GeoPosition.h"

#include <QtCore/QString>

namespace zt {

// A named place a map can start from. The name is shown as it is in every language: the
// cities have one written form only.
struct City
{
    QString name;
    GeoPosition position;

    ZT_VALUE(City, name, position);
};

} // namespace zt
