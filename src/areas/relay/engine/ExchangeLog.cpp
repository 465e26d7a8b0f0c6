/*
 * Folds repeated lines into the newest entry and batches changes behind a one-shot timer: add()
 * edits the buffer at once, and publish() copies all of it into the state when the timer fires.
 */
#include "areas/relay/engine/ExchangeLog.h"

#include "app/time/PendingTimer.h"
#include "app/time/TimeSource.h"
#include "areas/relay/RelayController.h"

namespace zt {

ExchangeLog::ExchangeLog(RelayController& engine, EngineAccess& access, TimeSource& time)
    : m_engine(engine), m_access(access), m_time(time)
{
}

ExchangeLog::~ExchangeLog() = default;

void ExchangeLog::add(const QString& receiverName, const QString& text, bool error)
{
    const QDateTime now = m_time.now();
    // Only the newest line is compared, so A, A, B, A gives three entries, the oldest with
    // repeatCount 2.
    if (!m_lines.isEmpty() && m_lines.first().text == text &&
        m_lines.first().receiver == receiverName && m_lines.first().error == error) {
        ExchangeLogEntry& newest = m_lines.first();
        ++newest.repeatCount;
        newest.time = now;
    } else {
        m_lines.prepend(ExchangeLogEntry{now, receiverName, text, error, 1});
        if (m_lines.size() > RelayState::maxExchangeLogEntries)
            m_lines.resize(RelayState::maxExchangeLogEntries);
    }
    // Lines added while a publication waits need no timer of their own, since publish() takes the
    // buffer as it then stands.
    if (m_publishPending || m_engine.isDisposed())
        return;
    m_publishPending = true;
    // The fired timer is replaced by the next line's, never destroyed inside its own callback.
    m_publish = m_time.startOneShot(RelayController::exchangeLogPublishMs, [this] { publish(); });
}

void ExchangeLog::cancelPublish()
{
    m_publish.reset();
    m_publishPending = false;
}

void ExchangeLog::clear()
{
    m_lines.clear();
    cancelPublish();
}

void ExchangeLog::publish()
{
    m_publishPending = false;
    m_access.publish(m_engine.state().copyWith([this](RelayState& s) { s.exchangeLog = m_lines; }));
}

} // namespace zt
