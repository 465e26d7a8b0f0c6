/*
 * Flattens the dispatcher's state into one list of map markers in three passes: team positions,
 * queue alarms, tasks. The order of the passes is the drawing order, and each pass has its own key
 * prefix, so an id that occurs in two of them still gives two keys.
 */
#include "areas/dispatch/DispatcherMarkers.h"

#include "areas/dispatch/LocationOnline.h"
#include "base/Palette.h"

#include "base/TextForm.h"
#include <cmath>

namespace zt {

namespace {

// Both halves must be present and finite: an alarm with a latitude alone gets no marker, rather
// than one at longitude 0.
bool markerPlaceReads(const std::optional<double>& latitude, const std::optional<double>& longitude)
{
    return latitude && longitude && std::isfinite(*latitude) && std::isfinite(*longitude);
}

} // namespace

QList<DispatcherMarker> dispatcherMarkers(const DispatcherState& state, qint64 nowMs)
{
    QList<DispatcherMarker> markers;
    // An upper bound, as alarms and tasks without a readable place are skipped.
    markers.reserve(state.locations.size() + state.queue.size() + state.assignments.size());
    for (const TeamLocation& location : state.locations) {
        markers.append(
            {.kind = DispatcherMarkerKind::team,
             .key = QStringLiteral("team:") + location.userId,
             .latitude = location.latitude,
             .longitude = location.longitude,
             .colour = isLocationOnline(location, nowMs) ? palette::accentBlue : palette::mutedText,
             .label = location.callSign});
    }
    for (const DispatcherAlarm& alarm : state.queue) {
        if (!markerPlaceReads(alarm.alarmLat, alarm.alarmLon))
            continue;
        // An empty selectedAlarmId equals no id, so without a selection no alarm is marked.
        markers.append({.kind = DispatcherMarkerKind::queueAlarm,
                        .key = QStringLiteral("alarm:") + alarm.id,
                        .latitude = *alarm.alarmLat,
                        .longitude = *alarm.alarmLon,
                        .colour = palette::accentRed,
                        .selected = state.selectedAlarmId == alarm.id,
                        .label = {}});
    }
    for (const AlarmAssignment& task : state.assignments) {
        if (!markerPlaceReads(task.alarmLat, task.alarmLon))
            continue;
        // Keyed by team, not by alarm: the assignments hold one task per team.
        markers.append({.kind = DispatcherMarkerKind::task,
                        .key = QStringLiteral("task:") + task.gbrUserId,
                        .latitude = *task.alarmLat,
                        .longitude = *task.alarmLon,
                        .colour = palette::warningAmber,
                        .selected = false,
                        .label = {}});
    }
    return markers;
}

QString DispatcherMarker::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
