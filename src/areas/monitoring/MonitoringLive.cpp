/*
 * Connects the alerts channel and the shell to monitoring's alarm rules, tabs, queues,
 * notifications and sound. An incident message is read once by incidentOfLiveMessage(), and the
 * result goes through the rules in a fixed order that ends with the queues. Nothing is stored
 * here: all state lives behind providers of the scope passed in. Reading a provider can make its
 * service, so the shutdown functions first ask whether it is alive.
 */
#include "areas/monitoring/MonitoringLive.h"

#include "api/live/AlertsProviders.h"
#include "app/log/AppLogger.h"
#include "app/time/TimeSource.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/journal/JournalLive.h"
#include "areas/monitoring/AlarmBookkeeping.h"
#include "areas/monitoring/AlarmRaising.h"
#include "areas/monitoring/AlarmSoundController.h"
#include "areas/monitoring/DesktopNotificationService.h"
#include "areas/monitoring/Incident.h"
#include "areas/monitoring/IncidentQueueNotifiers.h"
#include "areas/monitoring/MonitoringRoutes.h"
#include "areas/monitoring/SleepingObjectsNotifier.h"
#include "areas/monitoring/SoundService.h"

namespace zt {

namespace {

// Passes on the current time and the time the socket connected, for the switching rule to weigh.
// Created and updated incidents come through here; an added event does not switch the tab.
void switchTabOnTake(ProviderScope& scope, const Incident& incident)
{
    switchToInWorkTabOnTake(scope, incident, scope.read(timeSourceProvider).nowMs(),
                            scope.read(alertsSocketProvider).connectedAtMs());
}

void onIncidentCreated(ProviderScope& scope, const QJsonObject& message, const QString&)
{
    const std::optional<Incident> incident = incidentOfLiveMessage(message);
    if (!incident)
        return;
    // The queues are changed last, so the alarm and tab rules run while the queues are still as
    // they were before this message.
    raiseAlarmForNewIncident(scope, *incident);
    switchTabOnTake(scope, *incident);
    applyIncidentToQueues(scope, *incident);
}

void onIncidentUpdated(ProviderScope& scope, const QJsonObject& message, const QString&)
{
    const std::optional<Incident> incident = incidentOfLiveMessage(message);
    if (!incident)
        return;
    // Same order as for a created incident, but this message can only end an alarm here, not raise
    // one.
    stopAlarmWhenIncidentLeavesNew(scope, *incident);
    switchTabOnTake(scope, *incident);
    applyIncidentToQueues(scope, *incident);
}

void onIncidentEvent(ProviderScope& scope, const QJsonObject& message, const QString&)
{
    const std::optional<Incident> incident = incidentOfLiveMessage(message);
    if (!incident)
        return;
    alertOnIncidentEvent(scope, *incident);
    applyIncidentToQueues(scope, *incident);
}

// New camera material: the queue takes page 0 again; the payload is not read.
void onSnapshots(ProviderScope& scope, const QJsonObject&, const QString&)
{
    scope.notifier(incidentQueueProvider).mergeNewIncidentsFromServer();
}

// A sleep started or ended elsewhere shows in the sleep tab at once rather than within 10 s.
void onJournalEntry(ProviderScope& scope, const QJsonObject& message, const QString&)
{
    if (isSleepModeJournalEntry(message))
        scope.notifier(sleepingObjectsProvider).reloadSleepingObjectsQuietly();
}

} // namespace

QList<LiveHandler> monitoringLiveHandlers()
{
    // The four camera types share one handler because it ignores the payload. The journal entry
    // alone sets a rank, since other areas handle the same type and must come first.
    return {
        {.type = QStringLiteral("INCIDENT_CREATED"), .handle = onIncidentCreated},
        {.type = QStringLiteral("INCIDENT_UPDATED"), .handle = onIncidentUpdated},
        {.type = QStringLiteral("INCIDENT_EVENT_ADDED"), .handle = onIncidentEvent},
        {.type = QStringLiteral("MOTION_CAM_SERIES"), .handle = onSnapshots},
        {.type = QStringLiteral("INCIDENT_SNAPSHOTS"), .handle = onSnapshots},
        {.type = QStringLiteral("SNAPSHOT_SERIES"), .handle = onSnapshots},
        {.type = QStringLiteral("MOTION_CAM"), .handle = onSnapshots},
        // After the journal (0) and the forwarding engine (1).
        {.type = QStringLiteral("JOURNAL_ENTRY_CREATED"), .rank = 2, .handle = onJournalEntry},
    };
}

std::optional<Incident> incidentOfLiveMessage(const QJsonObject& message)
{
    // A missing payload reads as undefined and ends here too, without a log line; the warning
    // below is kept for an object that does not read as an incident.
    const QJsonValue payload = message.value(u"payload");
    if (!payload.isObject())
        return std::nullopt;
    // The exception is caught here so that one malformed incident costs its own message and does
    // not reach the code that delivers messages.
    try {
        return Incident::fromJson(payload.toObject());
    } catch (const std::exception& error) {
        appLogger().warning(QStringLiteral("Инцидент из канала тревог не прочитан: ") +
                            QString::fromUtf8(error.what()));
        return std::nullopt;
    }
}

void silenceAlarmAfterDisconnect(ProviderScope& scope)
{
    // Nothing is remembered before the first incident message; at the end of the root scope the
    // bookkeeping may be gone already, and it is not made anew for this.
    if (scope.isAlive(alarmBookkeepingProvider))
        scope.read(alarmBookkeepingProvider).alarmingIncidents.clear();
    // Outside the check above: the sound is stopped even when no bookkeeping is alive.
    stopAlarmSound(scope);
}

QFuture<void> refreshIncidentCounts(ProviderScope& scope)
{
    return scope.notifier(incidentQueueProvider).refreshIncidentCounts();
}

QFuture<void> reloadNewIncidents(ProviderScope& scope)
{
    return scope.notifier(incidentQueueProvider).reloadNewIncidents();
}

QString notifiedIncidentLocation(const QString& incidentId)
{
    // No time is given, so the location has no "at" part: inc-1 gives
    // "/monitoring?tab=incidents&incidentId=inc-1".
    return incidentLocation(incidentId);
}

void setIncidentNotificationClickHandler(ProviderScope& scope,
                                         std::function<void(const QString& incidentId)> handler)
{
    // Reading the provider makes the service when it is not alive yet, after which
    // areIncidentNotificationsMade() answers true.
    scope.read(desktopNotificationServiceProvider).setOnNotificationClick(std::move(handler));
}

QFuture<void> closeIncidentNotifications(ProviderScope& scope)
{
    // A console that never notified has nothing to close, and no service is made for it.
    if (!areIncidentNotificationsMade(scope))
        return QtFuture::makeReadyFuture();
    return scope.read(desktopNotificationServiceProvider).closeAll();
}

bool areIncidentNotificationsMade(ProviderScope& scope)
{
    // Asks without making the service, which a read would do.
    return scope.isAlive(desktopNotificationServiceProvider);
}

bool isSoundServiceMade(ProviderScope& scope)
{
    return scope.isAlive(soundServiceProvider);
}

void disposeSoundService(ProviderScope& scope)
{
    // Without this check, closing a console that never played a sound would make the audio service
    // just to shut it down.
    if (isSoundServiceMade(scope))
        scope.read(soundServiceProvider).dispose();
}

} // namespace zt
