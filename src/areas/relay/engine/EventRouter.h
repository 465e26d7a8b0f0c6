#pragma once

#include "areas/relay/routing/RelayFeedEntry.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>

#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace zt {

class EngineAccess;
class PendingTimer;
class PreferenceStore;
class ReceiverChannels;
class RelayController;
class TimeSource;

// The engine's side of routing. What becomes of a journal entry for each receiver is decided by
// routeToReceivers; the router hands it the state and the running channels, counts the entry's
// code among the codes routing has seen, and shows the entry in the feed.
//
// The entries routed in one turn of the event loop are one turn of the router as well: their
// records are made durable by the channels' one commit of the turn, and only then is what
// became of each entry published, all of them in one new state.
class EventRouter
{
public:
    // The counts are saved into preferences, the store the engine was built over.
    EventRouter(RelayController& engine, EngineAccess& access, ReceiverChannels& channels,
                TimeSource& time, std::shared_ptr<PreferenceStore> preferences);
    ~EventRouter();

    // The entry's records are staged now; once the turn's commit has settled, the feed line, the
    // code's count and the status of every channel that took it are published together with
    // those of the other entries of the turn. An entry routed while no commit is pending and that
    // queues nothing is published at once.
    void route(const QJsonObject& payload);
    // Counts the code once more, and stores the counts a moment later.
    void recordObservedCode(const QString& code);
    // The counts not yet saved, now.
    void saveObservedCodes();

private:
    // The entries routed in this turn, waiting for its commit.
    struct Turn
    {
        QList<RelayFeedEntry> entries;
        // Receiver id and event id of each event staged in this turn: a repeat of one of them
        // within the turn is lost with it.
        QSet<std::pair<QString, QString>> staged;
        bool awaitingCommit = false;
    };

    // The router's turn, begun with its first entry: from then the channels' statuses are held.
    Turn& openTurn();
    void awaitCommit();
    void publishTurn(const std::exception_ptr& failure);
    void saveObservedLater();
    // The routings that queued an event of the turn, turned into ones whose queue refused it.
    static void markNotQueued(RelayFeedEntry& entry, const QString& why,
                              const QSet<std::pair<QString, QString>>& staged);

    RelayController& m_engine;
    EngineAccess& m_access;
    ReceiverChannels& m_channels;
    TimeSource& m_time;
    std::shared_ptr<PreferenceStore> m_preferences;
    // The save of the observed codes, pending while entries keep coming.
    std::unique_ptr<PendingTimer> m_observedSave;
    std::optional<Turn> m_turn;
};

} // namespace zt
