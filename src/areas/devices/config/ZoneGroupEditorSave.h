#pragma once

#include "areas/devices/DeviceApiClients.h"
#include "areas/devices/config/ZoneGroupEditorInputs.h"

#include <QtCore/QFuture>
#include <QtCore/QJsonObject>

namespace zt {

// Sends the editor's body as the record of that number: a zone along its virtual partition's
// path when it has one, else along its device's (saveZoneConfig), a group along its device's
// (savePartitionConfig). Fails as those do, for every answer outside 2xx.
QFuture<void> saveEditedRecord(const DeviceApiClients& clients, const ZoneGroupEditorInputs& inputs,
                               int number, const QJsonObject& body);

} // namespace zt
