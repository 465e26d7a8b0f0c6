#include "console/live/AlertsDispatch.h"

#include "api/access/Privileges.h"
#include "api/envelope/JsonValues.h"
#include "api/live/AlertsProviders.h"
#include "api/session/AuthNotifier.h"
#include "app/banners/AppBanner.h"
#include "app/log/AppLogger.h"
#include "app/time/TimeSource.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/devices/DeviceCardNotifier.h"
#include "areas/devices/DeviceLiveStatesNotifier.h"
#include "areas/devices/ObjectsSubscriptionNotifier.h"
#include "areas/journal/JournalFilterNotifier.h"
#include "areas/monitoring/AlarmRaising.h"
#include "areas/monitoring/Incident.h"
#include "areas/monitoring/IncidentQueueNotifiers.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/relay/JournalForwarding.h"
#include "areas/relay/RelayController.h"
#include "base/Palette.h"
#include "l10n/texts/AuthTexts.h"
#include "l10n/texts/CommonTexts.h"
#include "l10n/texts/RealtimeTexts.h"

#include <QtCore/QHash>

namespace zt {

namespace {

using Handler = void (*)(ProviderScope& scope, const QJsonObject& message, const QString& key);

AlertsSocket& alerts(ProviderScope& scope)
{
    return scope.read(alertsSocketProvider);
}

void onConnected(ProviderScope& scope, const QJsonObject&, const QString&)
{
    alerts(scope).showBannerFor(AlertsSocket::connectedBanner(), AlertsSocket::connectedBannerMs);
}

void onServerError(ProviderScope& scope, const QJsonObject&, const QString& key)
{
    alerts(scope).showBannerFor(serverErrorBanner(key), serverErrorBannerMs);
}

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
    scope.notifier(deviceLiveStatesProvider).onDeviceStateMessage(message);
    scope.notifier(deviceCardProvider).applyDeviceStatusToDeviceCard(message);
    scope.notifier(objectsListProvider).applyDeviceStatusToObjects(message);
}

void onObjectsChanged(ProviderScope& scope, const QJsonObject&, const QString&)
{
    scope.notifier(objectsListProvider).onObjectsChanged();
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
    appLogger().warning(QStringLiteral("NODA-ошибка устройства ") +
                        jsonText(message.value(u"deviceId")) + QStringLiteral(" code=") +
                        jsonText(message.value(u"code")) + QStringLiteral(": ") +
                        jsonText(message.value(u"message")));
    alerts(scope).showBannerFor(deviceErrorBanner(message, key), deviceErrorBannerMs);
}

void onSessionRevoked(ProviderScope& scope, const QJsonObject&, const QString&)
{
    alerts(scope).disconnectAlertsSocket();
    scope.notifier(authProvider).forceSignOut(AuthTexts::sessionRevoked);
}

void onPrivilegesChanged(ProviderScope& scope, const QJsonObject&, const QString&)
{
    scope.notifier(privilegesProvider).reloadPrivileges();
}

void onRelayConfigChanged(ProviderScope& scope, const QJsonObject& message, const QString&)
{
    const QJsonValue machineId = message.value(u"machineId");
    scope.notifier(relayControllerProvider)
        .onConfigChanged(machineId.isUndefined() ? std::nullopt
                                                 : std::optional<QString>(jsonText(machineId)));
}

// The incident of an incident message, read once for all of its handlers. A payload that is no
// object gives none, and one that does not read as an incident ends the message: none of its
// handlers runs.
std::optional<Incident> incidentOf(const QJsonObject& message)
{
    const QJsonValue payload = message.value(u"payload");
    if (!payload.isObject())
        return std::nullopt;
    try {
        return Incident::fromJson(payload.toObject());
    } catch (const std::exception& error) {
        appLogger().warning(QStringLiteral("Инцидент из канала тревог не прочитан: ") +
                            QString::fromUtf8(error.what()));
        return std::nullopt;
    }
}

void switchTabOnTake(ProviderScope& scope, const Incident& incident)
{
    switchToInWorkTabOnTake(scope, incident, scope.read(timeSourceProvider).nowMs(),
                            alerts(scope).connectedAtMs());
}

void onIncidentCreated(ProviderScope& scope, const QJsonObject& message, const QString&)
{
    const std::optional<Incident> incident = incidentOf(message);
    if (!incident)
        return;
    raiseAlarmForNewIncident(scope, alerts(scope), *incident);
    switchTabOnTake(scope, *incident);
    applyIncidentToQueues(scope, *incident);
}

void onIncidentUpdated(ProviderScope& scope, const QJsonObject& message, const QString&)
{
    const std::optional<Incident> incident = incidentOf(message);
    if (!incident)
        return;
    stopAlarmWhenIncidentLeavesNew(scope, alerts(scope), *incident);
    switchTabOnTake(scope, *incident);
    applyIncidentToQueues(scope, *incident);
}

void onIncidentEvent(ProviderScope& scope, const QJsonObject& message, const QString&)
{
    const std::optional<Incident> incident = incidentOf(message);
    if (!incident)
        return;
    alertOnIncidentEvent(scope, alerts(scope), *incident);
    applyIncidentToQueues(scope, *incident);
}

// New camera material: the queue takes page 0 again; the payload is not read.
void onSnapshots(ProviderScope& scope, const QJsonObject&, const QString&)
{
    scope.notifier(incidentQueueProvider).mergeNewIncidentsFromServer();
}

void onJournalEntry(ProviderScope& scope, const QJsonObject& message, const QString&)
{
    if (!isRelayOnlyMessage(message))
        scope.notifier(journalFilterProvider).onJournalEntryCreated(message);
    forwardJournalEntry(scope, message);
}

const QHash<QString, Handler>& dispatchTable()
{
    static const QHash<QString, Handler> table{
        {QStringLiteral("CONNECTED"), onConnected},
        {QStringLiteral("ERROR"), onServerError},
        {QStringLiteral("NODA_ZONES_STATE"), onZones},
        {QStringLiteral("NODA_ZONE_STATE_UPDATED"), onZones},
        {QStringLiteral("NODA_PARTITIONS_STATE"), onPartitions},
        {QStringLiteral("NODA_PARTITION_STATE_UPDATED"), onPartitions},
        {QStringLiteral("NODA_DEVICE_STATE"), onDeviceStatus},
        {QStringLiteral("NODA_DEVICE_STATUS"), onDeviceStatus},
        {QStringLiteral("NODA_DEVICE_STATE_UPDATED"), onDeviceStatus},
        {QStringLiteral("OBJECTS_CHANGED"), onObjectsChanged},
        {QStringLiteral("OBJECTS_CHANGED_SUBSCRIBED"), onObjectsSubscribed},
        {QStringLiteral("INCIDENT_CREATED"), onIncidentCreated},
        {QStringLiteral("INCIDENT_UPDATED"), onIncidentUpdated},
        {QStringLiteral("INCIDENT_EVENT_ADDED"), onIncidentEvent},
        {QStringLiteral("DEVICE_EVENT_CREATED"), onDeviceEvent},
        {QStringLiteral("NODA_ERROR"), onDeviceError},
        {QStringLiteral("SESSION_REVOKED"), onSessionRevoked},
        {QStringLiteral("PRIVILEGES_CHANGED"), onPrivilegesChanged},
        {QStringLiteral("CMS_RELAY_CONFIG_CHANGED"), onRelayConfigChanged},
        {QStringLiteral("JOURNAL_ENTRY_CREATED"), onJournalEntry},
        {QStringLiteral("MOTION_CAM_SERIES"), onSnapshots},
        {QStringLiteral("INCIDENT_SNAPSHOTS"), onSnapshots},
        {QStringLiteral("SNAPSHOT_SERIES"), onSnapshots},
        {QStringLiteral("MOTION_CAM"), onSnapshots},
    };
    return table;
}

} // namespace

void dispatchAlertsMessage(ProviderScope& scope, const QJsonObject& message,
                           const QString& messageKey)
{
    const QJsonValue type = message.value(u"type");
    if (!type.isString())
        return;
    if (const Handler handler = dispatchTable().value(type.toString()))
        handler(scope, message, messageKey);
}

AppBanner serverErrorBanner(const QString& messageKey)
{
    AppBanner banner;
    banner.id = messageKey;
    banner.title = RealtimeTexts::serverError();
    banner.text = RealtimeTexts::serverErrorDetail();
    banner.variant = WsToastVariant::modal;
    // Closing is the banner's own business; the action only names it.
    banner.actions = {BannerAction{CommonTexts::close(), [] {}}};
    return banner;
}

AppBanner deviceErrorBanner(const QJsonObject& message, const QString& messageKey)
{
    const QString deviceId = jsonText(message.value(u"deviceId"));
    const QString code = jsonText(message.value(u"code"));
    QStringList parts;
    if (!deviceId.isEmpty())
        parts.append(deviceId);
    parts.append(RealtimeTexts::deviceErrorDetail());
    if (!code.isEmpty())
        parts.append(RealtimeTexts::codePrefix() + code);
    AppBanner banner;
    banner.id = messageKey;
    banner.title = RealtimeTexts::deviceError();
    banner.text = parts.join(QStringLiteral(" · "));
    banner.color = palette::noticeBlue;
    banner.variant = WsToastVariant::quiet;
    return banner;
}

bool isSleepModeJournalEntry(const QJsonObject& message)
{
    const QJsonValue payload = message.value(u"payload");
    if (!payload.isObject())
        return false;
    const QJsonObject entry = payload.toObject();
    const QJsonValue eventCode = entry.value(u"eventCode");
    const QJsonValue code = isPresent(eventCode) ? eventCode : entry.value(u"code");
    return jsonText(code).toUpper().startsWith(u"SLEEP_MODE");
}

} // namespace zt
