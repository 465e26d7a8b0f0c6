/*
 * Maps message types of the alerts channel to handlers that pass each message on to the state it
 * changes. The handlers keep nothing themselves: they find a notifier through the scope and hand
 * it the message, or for a status the report read from it. The objects subscription is a flag, set
 * when its confirmation arrives and cleared when the subscription is lost. Device errors go to no
 * notifier here; they are logged and shown as a banner.
 */
#include "areas/devices/DevicesLive.h"

#include "api/envelope/JsonValues.h"
#include "api/live/AlertsProviders.h"
#include "app/banners/AppBanner.h"
#include "app/log/AppLogger.h"
#include "areas/devices/DeviceCardNotifier.h"
#include "areas/devices/DeviceLiveStatesNotifier.h"
#include "areas/devices/ObjectsSubscriptionNotifier.h"
#include "base/Palette.h"
#include "l10n/texts/RealtimeTexts.h"

namespace zt {

namespace {

void onZones(ProviderScope& scope, const QJsonObject& message, const QString&)
{
    scope.notifier(deviceLiveStatesProvider).onZonesStateMessage(message);
}

void onPartitions(ProviderScope& scope, const QJsonObject& message, const QString&)
{
    scope.notifier(deviceLiveStatesProvider).onPartitionsStateMessage(message);
}

void onDeviceStatus(ProviderScope& scope, const QJsonObject& message, const QString&)
{
    // Read once, so that the live states and the device card work from the same report; the live
    // states are updated first.
    const DeviceStatusReport report = DeviceStatusReport::read(message);
    scope.notifier(deviceLiveStatesProvider).onDeviceStatusReport(report);
    scope.notifier(deviceCardProvider).applyDeviceStatusToDeviceCard(report);
}

void onObjectsSubscribed(ProviderScope& scope, const QJsonObject&, const QString&)
{
    scope.notifier(objectsSubscriptionProvider).set(true);
}

void onDeviceEvent(ProviderScope& scope, const QJsonObject& message, const QString&)
{
    scope.notifier(deviceLiveStatesProvider).onDeviceEventCreated(message);
}

void onDeviceError(ProviderScope& scope, const QJsonObject& message, const QString& key)
{
    // The log keeps the service's own message text, which the banner leaves out.
    appLogger().warning(QStringLiteral("NODA-ошибка устройства ") +
                        jsonText(message.value(u"deviceId")) + QStringLiteral(" code=") +
                        jsonText(message.value(u"code")) + QStringLiteral(": ") +
                        jsonText(message.value(u"message")));
    scope.read(alertsSocketProvider)
        .showBannerFor(deviceErrorBanner(message, key), deviceErrorBannerMs);
}

} // namespace

QList<LiveHandler> devicesLiveHandlers()
{
    // Several types share one handler, which is not told the type separately, so onZones,
    // onPartitions and onDeviceStatus must cope with each message listed for them.
    return {
        {.type = QStringLiteral("NODA_ZONES_STATE"), .handle = onZones},
        {.type = QStringLiteral("NODA_ZONE_STATE_UPDATED"), .handle = onZones},
        {.type = QStringLiteral("NODA_PARTITIONS_STATE"), .handle = onPartitions},
        {.type = QStringLiteral("NODA_PARTITION_STATE_UPDATED"), .handle = onPartitions},
        {.type = QStringLiteral("NODA_DEVICE_STATE"), .handle = onDeviceStatus},
        {.type = QStringLiteral("NODA_DEVICE_STATUS"), .handle = onDeviceStatus},
        {.type = QStringLiteral("NODA_DEVICE_STATE_UPDATED"), .handle = onDeviceStatus},
        {.type = QStringLiteral("OBJECTS_CHANGED_SUBSCRIBED"), .handle = onObjectsSubscribed},
        {.type = QStringLiteral("DEVICE_EVENT_CREATED"), .handle = onDeviceEvent},
        {.type = QStringLiteral("NODA_ERROR"), .handle = onDeviceError},
    };
}

// Without this call the flag would stay true after the subscription is gone, as no handler here
// clears it.
void objectsSubscriptionLost(ProviderScope& scope)
{
    scope.notifier(objectsSubscriptionProvider).set(false);
}

AppBanner deviceErrorBanner(const QJsonObject& message, const QString& messageKey)
{
    const QString deviceId = jsonText(message.value(u"deviceId"));
    const QString code = jsonText(message.value(u"code"));
    // Empty parts are left out rather than joined, so no stray separator appears: with id "77" and
    // code "5" the text has three parts, with neither it is the detail alone.
    QStringList parts;
    if (!deviceId.isEmpty())
        parts.append(deviceId);
    parts.append(RealtimeTexts::deviceErrorDetail());
    if (!code.isEmpty())
        parts.append(RealtimeTexts::codePrefix() + code);
    AppBanner banner;
    banner.id = messageKey;
    banner.title = RealtimeTexts::deviceError;
    banner.text = parts.join(QStringLiteral(" · "));
    banner.color = palette::noticeBlue;
    banner.variant = WsToastVariant::quiet;
    return banner;
}

} // namespace zt
