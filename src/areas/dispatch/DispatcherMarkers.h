#pragma once

#include "areas/dispatch/DispatcherState.h"
#include "base/Enumeration.h"
#include "base/ValueType.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

// What a marker of the dispatcher map stands for: a team's position, an alarm of the queue or
// the alarm of a team's task.
ZT_ENUM(DispatcherMarkerKind, team, queueAlarm, task)

// One marker of the dispatcher map: what it draws and where. Colours are 0xAARRGGBB.
struct DispatcherMarker
{
    DispatcherMarkerKind kind = DispatcherMarkerKind::team;
    // Unique among the map's markers: the map keeps one marker per key between builds.
    QString key;
    double latitude = 0;
    double longitude = 0;
    quint32 colour = 0;
    // A queue alarm chosen in the queue.
    bool selected = false;
    // A team's call sign under its wheel; empty for alarms and for teams without one.
    QString label;

    ZT_VALUE(DispatcherMarker, kind, key, latitude, longitude, colour, selected, label);
};

// The map's markers, bottom to top: every team position (blue while online, dim grey
// otherwise), every queue alarm with both coordinates (red, the selected one marked), and
// every task with both coordinates (amber, never selected).
QList<DispatcherMarker> dispatcherMarkers(const DispatcherState& state, qint64 nowMs);

} // namespace zt
