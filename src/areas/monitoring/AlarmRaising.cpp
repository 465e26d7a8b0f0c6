/*
 * Decides when an incident sounds the alarm, shows a notification or moves the operator to its
 * tab. The functions share the bookkeeping: a set of incidents that hold the looping alarm, and
 * two maps of times that throttle the loop and the event alerts separately. New incidents and
 * events add to the set, and the loop is stopped when the last held incident leaves it. New
 * incidents and events are both ignored for a while after the alerts socket connects.
 */
#include "areas/monitoring/AlarmRaising.h"

#include "api/live/AlertsProviders.h"
#include "app/router/Location.h"
#include "app/router/Router.h"
#include "app/router/RouterProviders.h"
#include "app/time/TimeSource.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/monitoring/AlarmBookkeeping.h"
#include "areas/monitoring/AlarmSoundController.h"
#include "areas/monitoring/DesktopNotificationService.h"
#include "areas/monitoring/Incident.h"
#include "areas/monitoring/IncidentQueueNotifiers.h"
#include "areas/monitoring/IncidentStatus.h"
#include "areas/monitoring/MonitoringRoutes.h"

#include <QtCore/QPointer>

#include <optional>

namespace zt {

namespace {

qint64 nowMs(ProviderScope& scope)
{
    return scope.read(timeSourceProvider).nowMs();
}

// Counts from the socket's latest connection time; once exactly holdOffAfterOpenMs has passed,
// alarms go through again.
bool heldOff(ProviderScope& scope)
{
    return nowMs(scope) - scope.read(alertsSocketProvider).connectedAtMs() <
           alarm_rules::holdOffAfterOpenMs;
}

AlarmBookkeeping& bookkeeping(ProviderScope& scope)
{
    return scope.read(alarmBookkeepingProvider);
}

} // namespace

void raiseAlarmForNewIncident(ProviderScope& scope, const Incident& incident)
{
    // An incident that arrives during the hold-off is dropped here, not postponed: it gets no
    // sound, no notification and no place in the alarming set.
    if (incident.status != incident_status::fresh || heldOff(scope))
        return;
    playAlarmForIncident(scope, incident.id);
    scope.read(desktopNotificationServiceProvider).showIncidentNotification(incident);
    openIncidentInQueue(scope, incident.id);
}

QFuture<void> playAlarmForIncident(ProviderScope& scope, const QString& incidentId)
{
    AlarmBookkeeping& alarms = bookkeeping(scope);
    const qint64 now = nowMs(scope);
    // An empty id cannot be throttled or held, so such an alarm plays each time.
    if (!incidentId.isEmpty()) {
        // Held also when the throttle keeps the sound from starting again: the loop must go on
        // until this incident, too, has left the queue.
        alarms.alarmingIncidents.insert(incidentId);
        const auto played = alarms.alarmPlayedAt.constFind(incidentId);
        if (played != alarms.alarmPlayedAt.cend() && now - *played < alarm_rules::loopThrottleMs)
            return QtFuture::makeReadyFuture();
        // What has outlived its throttle is dropped on the bookkeeping's own timer.
        alarms.alarmPlayedAt.insert(incidentId, now);
    }
    // The sound's answer may come after the bookkeeping is gone; the QPointer then reads as null
    // and nothing is touched.
    const QPointer<AlarmBookkeeping> kept(&alarms);
    return scope.notifier(alarmSoundProvider).play().then([kept, incidentId](bool sounding) {
        // The time was written before the start, so calls made meanwhile are throttled. If the
        // sound did not start, taking the time out lets the next alarm try at once; the incident
        // stays in the alarming set.
        if (!sounding && kept && !incidentId.isEmpty())
            kept->alarmPlayedAt.remove(incidentId);
    });
}

void stopAlarmWhenIncidentLeavesNew(ProviderScope& scope, const Incident& incident)
{
    if (incident.status == incident_status::fresh)
        return;
    QSet<QString>& alarming = bookkeeping(scope).alarmingIncidents;
    // remove() is true only for an incident that was held, so news of any other never stops the
    // sound. With A and B held, A leaving keeps the loop going and B leaving stops it.
    if (alarming.remove(incident.id) && alarming.isEmpty())
        scope.notifier(alarmSoundProvider).stop();
}

void alertOnIncidentEvent(ProviderScope& scope, const Incident& incident)
{
    if (heldOff(scope))
        return;
    const QString& id = incident.id;
    if (!id.isEmpty()) {
        QHash<QString, qint64>& alerted = bookkeeping(scope).eventAlertedAt;
        const qint64 now = nowMs(scope);
        const auto last = alerted.constFind(id);
        // A repeat within the quiet period ends here, so it neither sounds nor moves the operator
        // to another tab.
        if (last != alerted.cend() && now - *last < alarm_rules::eventThrottleMs)
            return;
        // Written before the status is looked at: an event on an incident in any status starts
        // its quiet period.
        alerted.insert(id, now);
    }
    if (incident.status == incident_status::fresh) {
        // Held as well, though only a burst is played: a loop already running for another incident
        // must not stop while this one is still fresh.
        if (!id.isEmpty())
            bookkeeping(scope).alarmingIncidents.insert(id);
        playAlarmBurst(scope);
        openIncidentInQueue(scope, id);
    } else if (incident.status == incident_status::takenIntoWork) {
        playAlarmBurst(scope);
        openTakenIncident(scope, id);
    }
}

void playAlarmBurst(ProviderScope& scope)
{
    // Unlike the looping alarm, a burst is given its length, and nobody waits for its result.
    scope.notifier(alarmSoundProvider).play(alarm_rules::burstMs);
}

void openIncidentInQueue(ProviderScope& scope, const QString& incidentId)
{
    scope.notifier(monitoringTabProvider).set(QStringLiteral("incidents"));
    // "at" makes every such location new, so the screen opens the incident again even when it
    // already shows it. The id comes from the service: the location's query encodes it.
    const QString location =
        incidentId.isEmpty()
            ? Location::make(routes::monitoring,
                             {{QStringLiteral("tab"), QStringLiteral("incidents")}})
                  .toString()
            : incidentLocation(incidentId, QString::number(nowMs(scope)));
    scope.read(routerProvider).go(location);
}

void openTakenIncident(ProviderScope& scope, const QString& incidentId)
{
    // Without an id nothing is selected, but the tab still opens.
    if (!incidentId.isEmpty())
        scope.notifier(inWorkIncidentsProvider).selectInWorkIncident(incidentId);
    // Tab and selection are set before the router moves, so they are in place when the location
    // changes.
    scope.notifier(monitoringTabProvider).set(QStringLiteral("active"));
    scope.read(routerProvider)
        .go(Location::make(routes::monitoring,
                           {{QStringLiteral("tab"), QStringLiteral("active")},
                            {QStringLiteral("at"), QString::number(nowMs(scope))}})
                .toString());
}

} // namespace zt
