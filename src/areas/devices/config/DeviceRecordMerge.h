#pragma once

#include "areas/devices/config/DeviceRecordReaders.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

// A device's zones and groups come in two lists: their configuration, and the state the device
// reports for them at run time. The screens show the configuration with the state laid over it.
namespace zt {

// The key text the merge matches a configuration record with its runtime record by: the same
// rule as firstTextOf, whose one implementation it is.
inline QString firstNonBlankKey(const QJsonObject& record, const RecordKeys& keys)
{
    return firstTextOf(record, keys);
}

// Each configuration group with "state", "status", "armed", "active" and "alarm" of the runtime
// group of the same number laid over it, a key present in the runtime record even when null.
// The configuration's count and order stay; of two runtime records of one number the later one
// counts; an empty runtime gives the configuration as it is.
QList<QJsonObject> mergePartitionsRuntime(const QList<QJsonObject>& config,
                                          const QList<QJsonObject>& runtime);

// The same for zones, which also take "chimeMode", "instant" and "eolMode", and "bypassAllowed"
// from the runtime's "bypassAllowed", else from its "bypass".
QList<QJsonObject> mergeZonesRuntime(const QList<QJsonObject>& config,
                                     const QList<QJsonObject>& runtime);

} // namespace zt
