#pragma once

#include <QtCore/QFuture>
#include <QtCore/QString>

namespace zt {

class ProviderScope;
struct Incident;

// How the console alarms the operator on live incident messages: the looping alarm and the
// desktop notification for a new incident, its end when the last alarming incident leaves the
// queue, and a short burst for a new event. Nothing is raised in the first 10 s after an open of
// the channel, when the service replays what the console may already know.
namespace alarm_rules {
inline constexpr qint64 holdOffAfterOpenMs = 10000;
// The looping alarm restarts for one incident at most this often.
inline constexpr qint64 loopThrottleMs = 60000;
// Event alerts for one incident at most this often.
inline constexpr qint64 eventThrottleMs = 10000;
inline constexpr int burstMs = 15000;
} // namespace alarm_rules

// Each takes the incident of the message, read once by monitoring's live handlers. What they
// remember per incident is the scope's alarmBookkeepingProvider; the hold-off is counted from the
// last open of the scope's alerts channel.
// "INCIDENT_CREATED".
void raiseAlarmForNewIncident(ProviderScope& scope, const Incident& incident);
// "INCIDENT_UPDATED".
void stopAlarmWhenIncidentLeavesNew(ProviderScope& scope, const Incident& incident);
// "INCIDENT_EVENT_ADDED".
void alertOnIncidentEvent(ProviderScope& scope, const Incident& incident);

// The looping alarm for one incident, throttled per incident; an alarm that could not sound
// leaves no throttle behind, so the next message tries again.
QFuture<void> playAlarmForIncident(ProviderScope& scope, const QString& incidentId);
void playAlarmBurst(ProviderScope& scope);
// The queue tab with the incident opened.
void openIncidentInQueue(ProviderScope& scope, const QString& incidentId);
// The in-work tab with the incident selected.
void openTakenIncident(ProviderScope& scope, const QString& incidentId);

} // namespace zt
