#pragma once

#include "base/ValueType.h"

#include <QtCore/QString>

namespace zt {

// The account an object mapping gives an event, and the partition that goes with it.
struct MappedObjectNumber
{
    QString objectNumber;
    int partition = 0;

    ZT_VALUE(MappedObjectNumber, objectNumber, partition);
};

} // namespace zt
