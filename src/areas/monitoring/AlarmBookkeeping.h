#pragma once

#include "app/state/Provider.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QString>

namespace zt {

// What the alarm rules remember per incident. A QObject so that a step that ends later can tell
// whether it is still there.
class AlarmBookkeeping : public QObject
{
public:
    // Incident id → when its looping alarm was last started (ms).
    QHash<QString, qint64> alarmPlayedAt;
    // Incident id → when its last event alert sounded (ms).
    QHash<QString, qint64> eventAlertedAt;
    // The incidents that keep the looping alarm sounding.
    QSet<QString> alarmingIncidents;
};

// One for the life of the root scope, as the alerts channel is: it outlives the channel's
// reconnects, and only a disconnect that is not the channel's own empties the alarming set
// (silenceAlarmAfterDisconnect).
extern const Provider<AlarmBookkeeping> alarmBookkeepingProvider;

} // namespace zt
