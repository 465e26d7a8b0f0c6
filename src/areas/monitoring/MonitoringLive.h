#pragma once

#include "api/live/LiveHandler.h"
#include "areas/monitoring/NewIncidentsNotifier.h"

#include <QtCore/QFuture>
#include <QtCore/QJsonObject>
#include <QtCore/QList>

#include <functional>
#include <optional>

namespace zt {

class ProviderScope;
struct Incident;

// Monitoring's part of the alerts channel. The three incident messages ("INCIDENT_CREATED",
// "INCIDENT_UPDATED", "INCIDENT_EVENT_ADDED") read their incident once and hand it to the alarm
// rules, the tab and both queues, in that order; new camera material ("MOTION_CAM_SERIES",
// "INCIDENT_SNAPSHOTS", "SNAPSHOT_SERIES", "MOTION_CAM") merges page 0 of the queue again; a
// sleep-mode journal entry ("JOURNAL_ENTRY_CREATED" at rank 2) reloads the sleeping objects
// quietly.
QList<LiveHandler> monitoringLiveHandlers();

// The incident of an incident message: none when its "payload" is no object, and none, logged,
// when it does not read as an incident, which ends the message: none of its handlers runs. An
// incident without an id is given; each rule decides what it does with one.
std::optional<Incident> incidentOfLiveMessage(const QJsonObject& message);

// The channel's stopAlarm hook, for a disconnect that is not its own: no incident holds the loop
// any longer, and the loop stops. The throttles stay.
void silenceAlarmAfterDisconnect(ProviderScope& scope);

// What the navigation shell asks of monitoring beside the channel: the counts of the tabs, page 0
// of the new incidents again (before a desktop notification's incident is opened), where that
// incident is shown, and, through newIncidentsWaitingProvider, whether the accent lights.
QFuture<void> refreshIncidentCounts(ProviderScope& scope);
QFuture<void> reloadNewIncidents(ProviderScope& scope);
QString notifiedIncidentLocation(const QString& incidentId);

// The desktop notifications of incidents: who hears a click on one (the shell, while it lives),
// and closing every one, as the console quits.
void setIncidentNotificationClickHandler(ProviderScope& scope,
                                         std::function<void(const QString& incidentId)> handler);
QFuture<void> closeIncidentNotifications(ProviderScope& scope);
bool areIncidentNotificationsMade(ProviderScope& scope);

// The audio engine, as the console closes: whether it was ever made, and shut down.
bool isSoundServiceMade(ProviderScope& scope);
void disposeSoundService(ProviderScope& scope);

} // namespace zt
