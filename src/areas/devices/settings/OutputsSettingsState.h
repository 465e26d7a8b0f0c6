#pragma once

#include "areas/devices/settings/DeviceOutput.h"
#include "base/ValueType.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>

#include <optional>

namespace zt {

// What one device's outputs panel shows.
struct OutputsSettingsState
{
    QString deviceId;
    bool loading = true;
    // The device is being asked for its outputs again.
    bool refreshing = false;
    // One output is being written; the list is reloaded before it clears.
    bool saving = false;
    std::optional<QString> loadError;
    // The outcome of the last write or refresh, shown once.
    std::optional<QString> message;
    // Sorted by outputNum.
    QList<DeviceOutput> outputs;
    // The device's group and zone names by number, for the editor's labels; zones only with a
    // name.
    QMap<int, QString> groupNames;
    QMap<int, QString> zoneNames;

    ZT_VALUE(OutputsSettingsState, deviceId, loading, refreshing, saving, loadError, message,
             outputs, groupNames, zoneNames);
};

} // namespace zt
