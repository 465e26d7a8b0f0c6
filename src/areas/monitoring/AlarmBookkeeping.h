#pragma once

#include "app/state/Provider.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QString>

#include <memory>

namespace zt {

class RepeatingTimer;
class TimeSource;

// What the alarm rules remember per incident. A QObject so that a step that ends later can tell
// whether it is still there.
class AlarmBookkeeping : public QObject
{
public:
    // How often the times past their quiet period are dropped (ms).
    static constexpr int pruneIntervalMs = 10000;

    // The time outlives the bookkeeping; from now on it is pruned every pruneIntervalMs.
    explicit AlarmBookkeeping(TimeSource& time);
    ~AlarmBookkeeping() override;

    // Drops the times whose quiet period has ended at now: the rules read them only within it,
    // so a burst of alarms costs nothing more than its own entries.
    void forgetExpired(qint64 now);

    // Incident id → when its looping alarm was last started (ms).
    QHash<QString, qint64> alarmPlayedAt;
    // Incident id → when its last event alert sounded (ms).
    QHash<QString, qint64> eventAlertedAt;
    // The incidents that keep the looping alarm sounding.
    QSet<QString> alarmingIncidents;

private:
    std::unique_ptr<RepeatingTimer> m_pruning;
};

// One for the life of the root scope, as the alerts channel is: it outlives the channel's
// reconnects, and only a disconnect that is not the channel's own empties the alarming set
// (silenceAlarmAfterDisconnect).
extern const Provider<AlarmBookkeeping> alarmBookkeepingProvider;

} // namespace zt
