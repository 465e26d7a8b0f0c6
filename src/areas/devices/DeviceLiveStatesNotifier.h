#pragma once

#include "app/state/Provider.h"
#include "areas/devices/DeviceLiveStates.h"
#include "areas/devices/DeviceStatusReport.h"

#include <QtCore/QJsonObject>

namespace zt {

// Keeps the live state of the subscribed devices, fed by the alerts channel with each whole
// decoded message. A message it cannot use changes nothing; none of them throws.
//
// The state only grows: unsubscribing a device, reconnecting, signing out and switching company
// leave it as it is, so a device screen opened again shows the last known state at once. That is
// why its provider is not a session one.
class DeviceLiveStatesNotifier : public Notifier<DeviceLiveStates>
{
public:
    // "NODA_ZONES_STATE", "NODA_ZONE_STATE_UPDATED".
    void onZonesStateMessage(const QJsonObject& message);
    // "NODA_PARTITIONS_STATE", "NODA_PARTITION_STATE_UPDATED".
    void onPartitionsStateMessage(const QJsonObject& message);
    // "NODA_DEVICE_STATE", "NODA_DEVICE_STATUS", "NODA_DEVICE_STATE_UPDATED", read once.
    void onDeviceStatusReport(const DeviceStatusReport& report);
    // "DEVICE_EVENT_CREATED".
    void onDeviceEventCreated(const QJsonObject& message);

protected:
    DeviceLiveStates build() override;

private:
    void publish(DeviceLiveStates next);
};

extern const NotifierProvider<DeviceLiveStatesNotifier> deviceLiveStatesProvider;

} // namespace zt
