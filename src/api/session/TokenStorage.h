#pragma once

#include "api/AuthSession.h"
#include "api/session/SecretStore.h"

#include <QtCore/QObject>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace zt {

class PreferenceStore;

struct StoredTokens
{
    QString access;
    QString refresh;
};

// The token pair of a remembered session, kept in protected storage under "auth.accessToken"
// and "auth.refreshToken". It is read once at start (load) and then served from memory; writes
// go out in the order they were made. Where no protected storage exists the pair lives in
// memory for this run only: it is never written in clear text.
class TokenStorage : public QObject
{
public:
    static const QString accessKey;
    static const QString refreshKey;

    // The preference store is looked at only to take over a pair an older console left there.
    TokenStorage(SecretStore& store, PreferenceStore* preferences);

    QFuture<void> load();

    std::optional<StoredTokens> read() const;
    void saveTokens(const AuthSession& session);
    void clearTokens();

    // False once the platform turned out to have no protected storage.
    bool remembersSessions() const { return m_available; }
    // Completes when every write made so far has been carried out.
    QFuture<void> flushed();

private:
    void enqueue(std::function<QFuture<SecretResult>()> operation);
    void runNext();
    void note(const SecretResult& result, const QString& what);

    SecretStore& m_store;
    PreferenceStore* m_preferences;
    std::optional<QString> m_access;
    std::optional<QString> m_refresh;
    bool m_available = true;
    bool m_running = false;
    std::deque<std::function<QFuture<SecretResult>()>> m_queue;
    std::vector<std::shared_ptr<QPromise<void>>> m_flushWaiters;
};

} // namespace zt
