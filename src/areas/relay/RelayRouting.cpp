// The road of a journal entry through the engine: the controller's side of routing. What
// becomes of the entry for each receiver is decided by routeToReceivers; this file hands it the
// state and the running channels, counts the entry's code and shows the entry in the feed.

#include "areas/relay/RelayController.h"

#include "app/time/TimeSource.h"
#include "areas/relay/EventRouting.h"
#include "areas/relay/channel/ChannelSession.h"
#include "areas/relay/store/RelayStoreProviders.h"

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
    // A write that fails keeps the counts for this run; the preference store logs it.
    ref().read(cidCatalogStoreProvider).saveObserved(counts);
}

} // namespace zt
