#pragma once

#include "areas/relay/model/ExchangeLogEntry.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <memory>

namespace zt {

class EngineAccess;
class PendingTimer;
class RelayController;
class TimeSource;

// The exchange log with the receivers: the engine's own buffer of lines, newest first, and its
// publication into the state at most every RelayController::exchangeLogPublishMs, so that a
// chatty link does not replace the state line by line.
class ExchangeLog
{
public:
    ExchangeLog(RelayController& engine, EngineAccess& access, TimeSource& time);
    ~ExchangeLog();

    // A line equal to the newest one (same receiver, text and error flag) only counts up.
    void add(const QString& receiverName, const QString& text, bool error);
    // Drops the publication under way: once the engine stops, its last lines would otherwise
    // publish into a disposed state.
    void cancelPublish();
    // Forgets every line and the publication under way, so that no line from before comes back
    // with the next publication.
    void clear();

private:
    void publish();

    RelayController& m_engine;
    EngineAccess& m_access;
    TimeSource& m_time;
    QList<ExchangeLogEntry> m_lines;
    std::unique_ptr<PendingTimer> m_publish;
    bool m_publishPending = false;
};

} // namespace zt
