#include "areas/relay/engine/EventRouter.h"

#include "app/log/AppLogger.h"
#include "app/time/PendingTimer.h"
#include "app/time/TimeSource.h"
#include "areas/relay/RelayController.h"
#include "areas/relay/engine/EngineAccess.h"
#include "areas/relay/engine/ReceiverChannels.h"
#include "areas/relay/routing/EventRouting.h"
#include "areas/relay/spool/SpoolCommit.h"
#include "areas/relay/spool/SpoolException.h"
#include "areas/relay/store/CidCatalogStore.h"
#include "areas/relay/texts/RelayTexts.h"

#include <QtCore/QMetaObject>

#include <optional>
#include <utility>

namespace zt {

EventRouter::EventRouter(RelayController& engine, EngineAccess& access, ReceiverChannels& channels,
                         TimeSource& time, std::shared_ptr<PreferenceStore> preferences)
    : m_engine(engine), m_access(access), m_channels(channels), m_time(time),
      m_preferences(std::move(preferences))
{
}

EventRouter::~EventRouter() = default;

void EventRouter::route(const QJsonObject& payload)
{
    // A hand-over makes the channel publish its new queue size at once; held until the entry
    // is routed, so that the receivers do not each replace the state once more on the way. A
    // copy all the same: routing reads it to the end, whatever replaces the state meanwhile.
    const RelayState current = m_engine.state();
    RoutingSteps steps;
    // Every receiver's record is written and renamed first and made durable afterwards with
    // one sync for all of them; until then no receiver counts it as queued or sends it.
    SpoolCommit commit;
    steps.enqueue = [this, &commit](const ReceiverConfig& receiver, const CmsEvent& event) {
        return m_channels.handOver(receiver.id, event, commit);
    };
    m_channels.holdStatuses();
    std::optional<RelayFeedEntry> entry;
    try {
        entry = routeToReceivers(current, payload, steps, m_time);
    } catch (...) {
        // What was written before the failure is queued all the same, as it would have been
        // had each record been synced on its own.
        try {
            commit.commit();
        } catch (const std::exception& error) {
            appLogger().error(QStringLiteral("Очереди не приняли событие: ") +
                              SpoolException::detailOf(error));
        }
        const QMap<QString, ChannelStatus> statuses = m_channels.releaseStatuses();
        for (auto it = statuses.constBegin(); it != statuses.constEnd(); ++it)
            m_engine.setChannelStatus(it.key(), it.value());
        throw;
    }
    try {
        commit.commit();
    } catch (const std::exception& error) {
        if (entry)
            markNotQueued(*entry, SpoolException::detailOf(error));
    }
    const QMap<QString, ChannelStatus> statuses = m_channels.releaseStatuses();
    if (!entry)
        return;
    entry->time = m_time.now();
    // Once per entry, whatever became of it for each receiver: the suggestions of code rules
    // want to know what the back end sends, forwarded or not.
    if (entry->code)
        saveObservedLater();
    m_access.publish(m_engine.state().copyWith([&](RelayState& s) {
        for (auto it = statuses.constBegin(); it != statuses.constEnd(); ++it)
            s.channelStatuses.insert(it.key(), it.value());
        if (entry->code)
            ++s.observedCodes[*entry->code];
        s.addToFeed(*entry);
    }));
}

void EventRouter::markNotQueued(RelayFeedEntry& entry, const QString& why)
{
    // The records were written but never made durable, and are deleted again: for each
    // receiver that took the event it is as if its queue had refused it.
    for (ReceiverRouting& routing : entry.routings) {
        if (!routing.event || routing.note)
            continue;
        appLogger().error(QStringLiteral("Очередь «") + routing.receiverName +
                          QStringLiteral("» не приняла событие: ") + why);
        routing.event.reset();
        routing.note = RelayTexts::queueUnavailable().arg(why);
    }
}

void EventRouter::recordObservedCode(const QString& code)
{
    // Read and replaced without a pause in between, so that no count of an entry routed at
    // the same time is lost.
    QMap<QString, int> counts = m_engine.state().observedCodes;
    ++counts[code];
    m_access.publish(
        m_engine.state().copyWith([&counts](RelayState& s) { s.observedCodes = counts; }));
    saveObservedLater();
}

void EventRouter::saveObservedLater()
{
    // The counts are only a guide for the code-rule suggestions, and saving them rewrites and
    // syncs the whole preference file: a burst of alarms saves them once, a moment later, not
    // once per entry on the path every alarm takes. The engine's end saves what is pending.
    if (m_observedSave)
        return;
    m_observedSave = m_time.startOneShot(RelayController::observedSaveDelayMs, [this] {
        QMetaObject::invokeMethod(
            &m_engine, [this] { saveObservedCodes(); }, Qt::QueuedConnection);
    });
}

void EventRouter::saveObservedCodes()
{
    if (!m_observedSave || !m_preferences)
        return;
    m_observedSave.reset();
    // A write that fails keeps the counts for this run; the preference store logs it. The
    // store is the one the engine was built over, also while the scope is being torn down.
    CidCatalogStore(*m_preferences).saveObserved(m_engine.state().observedCodes);
}

} // namespace zt
