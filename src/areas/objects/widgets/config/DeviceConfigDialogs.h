#pragma once

#include "areas/devices/config/DeviceConfigMode.h"
#include "areas/devices/config/ZoneGroupEditorInputs.h"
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
