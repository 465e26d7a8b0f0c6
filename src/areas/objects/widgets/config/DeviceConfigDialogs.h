#pragma once

#include "areas/devices/config/DeviceConfigMode.h"
#include "base/ValueType.h"

#include <QtCore/QFuture>
#include <QtCore/QJsonObject>
#include <QtCore/QMap>
#include <QtCore/QString>

#include <functional>
#include <optional>

class QWidget;

namespace zt {

class ProviderScope;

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

// What the configuration screen hands the device user dialog; an empty record adds a user.
struct DeviceUserDialogInputs
{
    QString deviceId;
    QJsonObject user;
    QMap<int, QString> partitionNames;

    ZT_VALUE(DeviceUserDialogInputs, deviceId, user, partitionNames);
};

// The dialogs the screen opens to change a record; each answers whether it saved something, so
// that the screen reloads its records.
struct DeviceConfigDialogs
{
    std::function<QFuture<bool>(QWidget*, ProviderScope&, const ZoneGroupEditorInputs&)> editor;
    std::function<QFuture<bool>(QWidget*, ProviderScope&, const DeviceUserDialogInputs&)>
        userDialog;

    // The console's own dialogs.
    static DeviceConfigDialogs standard();
};

} // namespace zt
