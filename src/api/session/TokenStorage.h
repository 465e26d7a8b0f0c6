#pragma once

#include "api/AuthSession.h"
#include "api/session/SecretStore.h"

#include <QtCore/QObject>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace zt {

class PendingTimer;
class PreferenceStore;
class TimeSource;

struct StoredTokens
{
    QString access;
    QString refresh;
};

// The token pair of a remembered session, kept in protected storage under "auth.accessToken"
// and "auth.refreshToken". It is read once at start (load) and then served from memory; writes
// go out in the order they were made. Where no protected storage exists the pair lives in
// memory for this run only: it is never written in clear text.
//
// The first screen waits for the read, so it has a deadline: a secret service that takes the
// calls and never answers (D-Bus gives up on each only after 25 s) makes a signed-out start,
// said in the log, and what it answers later is not taken.
class TokenStorage : public QObject
{
public:
    static const QString accessKey;
    static const QString refreshKey;

    static constexpr int loadDeadlineMs = 3000;

    // The preference store is looked at only to take over a pair an older console left there.
    TokenStorage(SecretStore& store, PreferenceStore* preferences, TimeSource& time);
    ~TokenStorage() override;

    // Completes when the pair has been read, or at the deadline without it. A load already
    // under way is not started twice.
    QFuture<void> load();

    std::optional<StoredTokens> read() const;
    void saveTokens(const AuthSession& session);
    void clearTokens();

    // False once the platform turned out to have no protected storage.
    bool remembersSessions() const { return m_available; }
    // Completes when every write made so far has been carried out.
    QFuture<void> flushed();

private:
    void takeLoaded(const SecretResult& access, const SecretResult& refresh);
    bool stillLoading(int attempt) const;
    void finishLoad();
    void enqueue(std::function<QFuture<SecretResult>()> operation);
    void runNext();
    void note(const SecretResult& result, const QString& what);

    SecretStore& m_store;
    PreferenceStore* m_preferences;
    TimeSource& m_time;
    std::shared_ptr<QPromise<void>> m_loading;
    std::unique_ptr<PendingTimer> m_loadDeadline;
    // Answers to an earlier load that ran out of time are told apart by it.
    int m_loadAttempt = 0;
    std::optional<QString> m_access;
    std::optional<QString> m_refresh;
    bool m_available = true;
    bool m_running = false;
    std::deque<std::function<QFuture<SecretResult>()>> m_queue;
    std::vector<std::shared_ptr<QPromise<void>>> m_flushWaiters;
};

} // namespace zt
