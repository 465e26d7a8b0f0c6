#pragma once

#include "areas/devices/config/DeviceConfigMode.h"
#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QMap>
#include <QtCore/QString>

#include <optional>

namespace zt {

// What the configuration screen hands the zone and group editor.
struct ZoneGroupEditorInputs
{
    QString deviceId;
    DeviceConfigMode mode = DeviceConfigMode::zones;
    QJsonObject record;
    bool noda = true;
    QMap<int, QString> partitionNames;
    // A virtual object's partition, when an existing record is edited.
    std::optional<int> partition;
    // Why the device may not be changed now; the editor then only shows the record.
    std::optional<QString> notice;
    bool offline = false;
    bool isNew = false;

    ZT_VALUE(ZoneGroupEditorInputs, deviceId, mode, record, noda, partitionNames, partition, notice,
             offline, isNew);
};

} // namespace zt
