#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <optional>

namespace zt {

struct MonitoredObject;

// What the settings dialog's device card shows, each the first source that is not blank.
struct SettingsDeviceCard
{
    // The device record's "iconUrl", else the object's; empty for the "home" icon.
    QString pictureUrl;
    // The object's name, else the record's "title", else "Unnamed".
    QString name;
    // The record's "firmwareVersion", the live state's, the object's "firmwareVersion", its
    // "firmware", else "—". A number reads in its text form; an object or a list is passed over.
    QString firmware;

    ZT_VALUE(SettingsDeviceCard, pictureUrl, name, firmware);
};

// The live state is the device's entry of the live device states, empty when it has none.
SettingsDeviceCard settingsDeviceCard(const MonitoredObject& object,
                                      const std::optional<QJsonObject>& record,
                                      const QJsonObject& liveState);

} // namespace zt
