#pragma once

#include "base/ValueType.h"

#include <QtCore/QString>

namespace zt {

// What the location picker gives when the operator saves: the address as typed, trimmed (it may
// be empty), and the place of the marker.
struct ObjectLocationResult
{
    QString address;
    double latitude = 0;
    double longitude = 0;

    ZT_VALUE(ObjectLocationResult, address, latitude, longitude);
};

} // namespace zt
