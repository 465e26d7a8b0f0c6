#include "areas/relay/engine/EventRouter.h"

#include "app/time/PendingTimer.h"
#include "app/time/TimeSource.h"
#include "areas/relay/RelayController.h"
#include "areas/relay/engine/EngineAccess.h"
#include "areas/relay/engine/ReceiverChannels.h"
#include "areas/relay/routing/EventRouting.h"
#include "areas/relay/store/CidCatalogStore.h"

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
    // A copy: a hand-over publishes the channel's new queue size, which replaces the state
    // while routing still reads it.
    const RelayState current = m_engine.state();
    RoutingSteps steps;
    steps.enqueue = [this](const ReceiverConfig& receiver, const CmsEvent& event) {
        return m_channels.handOver(receiver.id, event);
    };
    std::optional<RelayFeedEntry> entry = routeToReceivers(current, payload, steps, m_time);
    if (!entry)
        return;
    // Once per entry, whatever became of it for each receiver: the suggestions of code rules
    // want to know what the back end sends, forwarded or not.
    if (entry->code)
        recordObservedCode(*entry->code);
    entry->time = m_time.now();
    m_engine.pushRelayFeedEntry(*entry);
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
