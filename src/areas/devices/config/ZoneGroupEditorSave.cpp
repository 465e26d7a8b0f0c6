/*
 * Picks the write by the editor's mode and hands back that request's own future; the virtual
 * partition goes along only with a zone, never with a group.
 */
#include "areas/devices/config/ZoneGroupEditorSave.h"

#include "areas/devices/DeviceRequests.h"

namespace zt {

QFuture<void> saveEditedRecord(const DeviceApiClients& clients, const ZoneGroupEditorInputs& inputs,
                               int number, const QJsonObject& body)
{
    if (inputs.mode == DeviceConfigMode::partitions)
        return savePartitionConfig(clients, inputs.deviceId, inputs.noda, number, body);
    return saveZoneConfig(clients, inputs.deviceId, inputs.noda, number, body, inputs.partition);
}

} // namespace zt
