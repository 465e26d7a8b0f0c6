#pragma once

#include "api/live/LiveHandler.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>

namespace zt {

class ProviderScope;
struct AppBanner;

// The devices' part of the alerts channel: zone, partition and device states into the live
// states ("NODA_ZONES_STATE", "NODA_ZONE_STATE_UPDATED", "NODA_PARTITIONS_STATE",
// "NODA_PARTITION_STATE_UPDATED"); a device's status ("NODA_DEVICE_STATE", "NODA_DEVICE_STATUS",
// "NODA_DEVICE_STATE_UPDATED") into the live states and then the device card, at rank 0, before
// whatever other areas make of it; "DEVICE_EVENT_CREATED"; "NODA_ERROR", logged and shown as a
// quiet banner; and the server's confirmation of the objects subscription
// ("OBJECTS_CHANGED_SUBSCRIBED").
QList<LiveHandler> devicesLiveHandlers();

// The channel's objectsSubscriptionLost hook: the server's subscription ended with the stream.
void objectsSubscriptionLost(ProviderScope& scope);

// Quiet, seven seconds: the device id and code (when sent) around the fixed sentence.
AppBanner deviceErrorBanner(const QJsonObject& message, const QString& messageKey);

inline constexpr int deviceErrorBannerMs = 7000;

} // namespace zt
