// The road of a journal entry through the engine: the controller's side of routing. What
// becomes of the entry for each receiver is decided by routeToReceivers; this file hands it the
// state and the running channels, counts the entry's code and shows the entry in the feed.

#include "areas/relay/RelayController.h"

#include "app/time/PendingTimer.h"
#include "app/time/TimeSource.h"
#include "areas/relay/channel/ChannelSession.h"
#include "areas/relay/routing/EventRouting.h"
#include "areas/relay/store/CidCatalogStore.h"

#include <optional>

namespace zt {

void RelayController::routeEvent(const QJsonObject& payload)
{
    if (isDisposed())
        return;
    runScheduledStarts();
    // A copy: a hand-over publishes the channel's new queue size, which replaces the state
    // while routing still reads it.
    const RelayState current = state();
    RoutingSteps steps;
    steps.enqueue = [this](const ReceiverConfig& receiver, const CmsEvent& event) {
        const Channel* channel = channelFor(receiver.id);
        if (!channel)
            return QueueHandover::notRunning;
        return channel->session->enqueue(event) ? QueueHandover::queued : QueueHandover::duplicate;
    };
    std::optional<RelayFeedEntry> entry = routeToReceivers(current, payload, steps, *m_time);
    if (!entry)
        return;
    // Once per entry, whatever became of it for each receiver: the suggestions of code rules
    // want to know what the back end sends, forwarded or not.
    if (entry->code)
        recordObservedCode(*entry->code);
    entry->time = m_time->now();
    pushRelayFeedEntry(*entry);
}

void RelayController::recordObservedCode(const QString& code)
{
    // Read and replaced without a pause in between, so that no count of an entry routed at
    // the same time is lost.
    QMap<QString, int> counts = state().observedCodes;
    ++counts[code];
    setState(state().copyWith([&counts](RelayState& s) { s.observedCodes = counts; }));
    // The counts are only a guide for the code-rule suggestions, and saving them rewrites and
    // syncs the whole preference file: a burst of alarms saves them once, a moment later, not
    // once per entry on the path every alarm takes. The engine's end saves what is pending.
    if (m_observedSave)
        return;
    m_observedSave = m_time->startOneShot(observedSaveDelayMs, [this] {
        QMetaObject::invokeMethod(
            this, [this] { saveObservedCodes(); }, Qt::QueuedConnection);
    });
}

void RelayController::saveObservedCodes()
{
    if (!m_observedSave || !m_preferences)
        return;
    m_observedSave.reset();
    // A write that fails keeps the counts for this run; the preference store logs it. The
    // store is the one the engine was built over, also while the scope is being torn down.
    CidCatalogStore(*m_preferences).saveObserved(state().observedCodes);
}

} // namespace zt
