#include "areas/relay/engine/EventRouter.h"

#include "app/log/AppLogger.h"
#include "app/time/PendingTimer.h"
#include "app/time/TimeSource.h"
#include "areas/relay/RelayController.h"
#include "areas/relay/engine/EngineAccess.h"
#include "areas/relay/engine/ReceiverChannels.h"
#include "areas/relay/routing/EventRouting.h"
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
    // A copy: routing reads it to the end, whatever replaces the state meanwhile.
    const RelayState current = m_engine.state();
    // A hand-over makes the channel publish its new queue size once the record is committed;
    // held until the turn is published, so that the receivers do not each replace the state
    // once more on the way.
    Turn& turn = openTurn();
    RoutingSteps steps;
    // Every receiver's record is written and renamed now and made durable with the turn's one
    // sync; until then no receiver counts it as queued or sends it.
    steps.enqueue = [this, &turn](const ReceiverConfig& receiver, const CmsEvent& event) {
        const QueueHandover handover = m_channels.handOver(receiver.id, event);
        if (handover == QueueHandover::queued)
            turn.staged.insert({receiver.id, event.id});
        return handover;
    };
    std::optional<RelayFeedEntry> entry;
    try {
        entry = routeToReceivers(current, payload, steps, m_time);
    } catch (...) {
        // What was written before the failure is committed with the turn all the same, as it
        // would have been had each record been synced on its own.
        awaitCommit();
        throw;
    }
    if (entry)
        turn.entries.append(std::move(*entry));
    awaitCommit();
}

EventRouter::Turn& EventRouter::openTurn()
{
    if (!m_turn) {
        m_turn.emplace();
        m_channels.holdStatuses();
    }
    return *m_turn;
}

void EventRouter::awaitCommit()
{
    if (m_turn->awaitingCommit)
        return;
    m_turn->awaitingCommit = true;
    // At once when nothing of the turn waits for a sync: the entry queued nothing.
    m_channels.whenCommitted([this](const std::exception_ptr& failure) { publishTurn(failure); });
}

void EventRouter::publishTurn(const std::exception_ptr& failure)
{
    Turn turn = std::move(*m_turn);
    m_turn.reset();
    const QMap<QString, ChannelStatus> statuses = m_channels.releaseStatuses();
    if (failure) {
        QString why;
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            why = SpoolException::detailOf(error);
        } catch (...) {
        }
        // Records of an entry whose routing broke off are lost with the turn too, with no
        // routing of their own to say so.
        if (turn.entries.isEmpty())
            appLogger().error(QStringLiteral("Очереди не приняли событие: ") + why);
        for (RelayFeedEntry& entry : turn.entries)
            markNotQueued(entry, why, turn.staged);
    }
    const QDateTime now = m_time.now();
    bool counted = false;
    for (RelayFeedEntry& entry : turn.entries) {
        entry.time = now;
        counted = counted || entry.code.has_value();
    }
    // Once per entry, whatever became of it for each receiver: the suggestions of code rules
    // want to know what the back end sends, forwarded or not.
    if (counted)
        saveObservedLater();
    m_access.publish(m_engine.state().copyWith([&](RelayState& s) {
        for (auto it = statuses.constBegin(); it != statuses.constEnd(); ++it)
            s.channelStatuses.insert(it.key(), it.value());
        for (const RelayFeedEntry& entry : std::as_const(turn.entries)) {
            if (entry.code)
                ++s.observedCodes[*entry.code];
            s.addToFeed(entry);
        }
    }));
}

void EventRouter::markNotQueued(RelayFeedEntry& entry, const QString& why,
                                const QSet<std::pair<QString, QString>>& staged)
{
    // The records were written but never made durable, and are deleted again: for each
    // receiver that took the event, or took it for a repeat of one staged in the same turn, it
    // is as if its queue had refused it.
    for (ReceiverRouting& routing : entry.routings) {
        if (!routing.event || !staged.contains({routing.receiverId, routing.event->id}))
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
