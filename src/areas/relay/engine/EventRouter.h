#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <memory>

namespace zt {

class EngineAccess;
class PendingTimer;
class PreferenceStore;
class ReceiverChannels;
class RelayController;
struct RelayFeedEntry;
class TimeSource;

// The engine's side of routing. What becomes of a journal entry for each receiver is decided by
// routeToReceivers; the router hands it the state and the running channels, counts the entry's
// code among the codes routing has seen, and shows the entry in the feed.
class EventRouter
{
public:
    // The counts are saved into preferences, the store the engine was built over.
    EventRouter(RelayController& engine, EngineAccess& access, ReceiverChannels& channels,
                TimeSource& time, std::shared_ptr<PreferenceStore> preferences);
    ~EventRouter();

    // One entry, one new state: the feed line, the code's count and the status of every channel
    // that took it are published together.
    void route(const QJsonObject& payload);
    // Counts the code once more, and stores the counts a moment later.
    void recordObservedCode(const QString& code);
    // The counts not yet saved, now.
    void saveObservedCodes();

private:
    void saveObservedLater();
    // The routings that queued the entry's event, turned into ones whose queue refused it.
    static void markNotQueued(RelayFeedEntry& entry, const QString& why);

    RelayController& m_engine;
    EngineAccess& m_access;
    ReceiverChannels& m_channels;
    TimeSource& m_time;
    std::shared_ptr<PreferenceStore> m_preferences;
    // The save of the observed codes, pending while entries keep coming.
    std::unique_ptr<PendingTimer> m_observedSave;
};

} // namespace zt
