#pragma once

#include "app/state/Provider.h"
#include "areas/devices/DeviceCardState.h"
#include "areas/devices/DeviceStatusReport.h"

#include <QtCore/QJsonObject>

namespace zt {

// The device card of the shown object. The alerts channel keeps its devices' online flags and
// states current, also while the card is not on screen.
class DeviceCardNotifier : public Notifier<DeviceCardState>
{
public:
    // The devices the card lists, as loaded for the shown object.
    void setItems(QList<DeviceListItem> items);

    // "NODA_DEVICE_STATE", "NODA_DEVICE_STATUS", "NODA_DEVICE_STATE_UPDATED": the items of the
    // reported device merge the report into their state; a reported status sets the online
    // flag (offline for "offline", "offline_lost" and "lost", trimmed, in any letter case),
    // and a report without one keeps it.
    void applyDeviceStatusToDeviceCard(const DeviceStatusReport& report);

protected:
    DeviceCardState build() override { return {}; }
};

extern const NotifierProvider<DeviceCardNotifier> deviceCardProvider;

} // namespace zt
