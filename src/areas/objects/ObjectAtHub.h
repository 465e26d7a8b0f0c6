#pragma once

#include "areas/objects/MonitoredObject.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

// The object the objects page is opened at: the first row whose id or techId is the hub id and,
// when a partition is given, a virtual row of that partition; without a partition, the first
// row of the hub that is no virtual object, else the first of the hub. None when no row is.
std::optional<MonitoredObject> objectAtHub(const QList<MonitoredObject>& rows, const QString& hubId,
                                           std::optional<int> partition);

} // namespace zt
