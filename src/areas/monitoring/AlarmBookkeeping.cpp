/*
 * Holds the per-incident alarm times and drops the expired ones on a repeating timer that runs as
 * long as the object does.
 */
#include "areas/monitoring/AlarmBookkeeping.h"

#include "app/time/RepeatingTimer.h"
#include "app/time/TimeSource.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/monitoring/AlarmRaising.h"

namespace zt {

namespace {

// Drops the entries at least maxAgeMs old.
void forgetOlderThan(QHash<QString, qint64>& times, qint64 now, qint64 maxAgeMs)
{
    // erase() returns the next entry, so the iterator advances by itself only when nothing was
    // removed.
    for (auto it = times.begin(); it != times.end();) {
        if (now - it.value() >= maxAgeMs)
            it = times.erase(it);
        else
            ++it;
    }
}

} // namespace

const Provider<AlarmBookkeeping> alarmBookkeepingProvider{
    "alarmBookkeepingProvider",
    [](Ref& ref) { return std::make_shared<AlarmBookkeeping>(ref.read(timeSourceProvider)); }};

AlarmBookkeeping::AlarmBookkeeping(TimeSource& time) : m_pruning(time.makeRepeating())
{
    m_pruning->start(pruneIntervalMs, [this, source = &time] { forgetExpired(source->nowMs()); });
}

AlarmBookkeeping::~AlarmBookkeeping()
{
    // The timer's callback uses this object, so it must not fire once destruction has begun.
    m_pruning->stop();
}

// The alarming set is not touched: its members leave by status, not by age.
void AlarmBookkeeping::forgetExpired(qint64 now)
{
    forgetOlderThan(alarmPlayedAt, now, alarm_rules::loopThrottleMs);
    forgetOlderThan(eventAlertedAt, now, alarm_rules::eventThrottleMs);
}

} // namespace zt
