#pragma once

#include "areas/objects/MonitoredObject.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

// The first object whose id, device id or number is the key; none for an empty key, which
// would otherwise match every object that lacks one of them.
std::optional<MonitoredObject> findObjectByKey(const QList<MonitoredObject>& items,
                                               const QString& key);

} // namespace zt
