/*
 * Routes messages of the alerts channel to the objects list's notifier. The table returned at the
 * end pairs each message type with a handler; the handlers find the notifier through the scope
 * they are given, so they hold no state.
 */
#include "areas/objects/ObjectsLive.h"

#include "areas/objects/ObjectsListNotifier.h"

namespace zt {

namespace {

// After the devices' handlers of the same messages, which run at rank 0.
constexpr int afterTheDevices = 1;

void onObjectsChanged(ProviderScope& scope, const QJsonObject&, const QString&)
{
    // The message body is not read: the notification alone leads to a reload.
    scope.notifier(objectsListProvider).onObjectsChanged();
}

void onDeviceStatus(ProviderScope& scope, const QJsonObject& message, const QString&)
{
    scope.notifier(objectsListProvider)
        .applyDeviceStatusToObjects(DeviceStatusReport::read(message));
}

} // namespace

QList<LiveHandler> objectsLiveHandlers()
{
    // The three device types share one handler and differ only in name.
    return {
        {.type = QStringLiteral("OBJECTS_CHANGED"), .handle = onObjectsChanged},
        {.type = QStringLiteral("NODA_DEVICE_STATE"),
         .rank = afterTheDevices,
         .handle = onDeviceStatus},
        {.type = QStringLiteral("NODA_DEVICE_STATUS"),
         .rank = afterTheDevices,
         .handle = onDeviceStatus},
        {.type = QStringLiteral("NODA_DEVICE_STATE_UPDATED"),
         .rank = afterTheDevices,
         .handle = onDeviceStatus},
    };
}

} // namespace zt
