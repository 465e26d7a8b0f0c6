/*
 * Serves the token pair from memory and mirrors its changes to the secret store, one operation at
 * a time. load() reads the access token, then the refresh token, against a timer, and whichever
 * ends first completes the shared promise through finishLoad. saveTokens and clearTokens change
 * memory at once and queue the store work, which runNext carries out in order before it releases
 * those waiting on flushed(). When note() sees that the store is unavailable it turns m_available
 * off for good, and later changes touch memory only.
 */
#include "api/session/TokenStorage.h"

#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "app/prefs/PreferenceStore.h"
#include "app/time/PendingTimer.h"
#include "app/time/TimeSource.h"

namespace zt {

const QString TokenStorage::accessKey = QStringLiteral("auth.accessToken");
const QString TokenStorage::refreshKey = QStringLiteral("auth.refreshToken");

TokenStorage::TokenStorage(SecretStore& store, PreferenceStore* preferences, TimeSource& time)
    : m_store(store), m_preferences(preferences), m_time(time)
{
}

TokenStorage::~TokenStorage() = default;

QFuture<void> TokenStorage::load()
{
    if (m_loading)
        return m_loading->future();
    m_loading = std::make_shared<QPromise<void>>();
    m_loading->start();
    // Taken before the reads start: an answer that is ready at once can run finishLoad, which
    // empties m_loading.
    QFuture<void> loaded = m_loading->future();
    // Ties the timer and both callbacks to this load. If load 1 timed out and load 2 is running, a
    // late answer to load 1 compares 1 with 2 and is dropped.
    const int attempt = ++m_loadAttempt;
    m_loadDeadline = m_time.startOneShot(loadDeadlineMs, [this, attempt] {
        if (!stillLoading(attempt))
            return;
        appLogger().warning(QStringLiteral("Protected storage did not answer within %1 s: "
                                           "starting signed out")
                                .arg(loadDeadlineMs / 1000));
        // The timer that runs this stays alive until the next load; it has fired.
        finishLoad();
    });
    m_store.read(accessKey).then(guarded(this, [this, attempt](SecretResult access) {
        // An answer after the deadline comes too late: the console started signed out, and
        // a session it took now would sign the user in behind their back.
        if (!stillLoading(attempt))
            return;
        note(access, QStringLiteral("read"));
        m_store.read(refreshKey).then(guarded(this, [this, attempt, access](SecretResult refresh) {
            if (!stillLoading(attempt))
                return;
            note(refresh, QStringLiteral("read"));
            takeLoaded(access, refresh);
            m_loadDeadline.reset();
            finishLoad();
        }));
    }));
    return loaded;
}

void TokenStorage::takeLoaded(const SecretResult& access, const SecretResult& refresh)
{
    // Any other status leaves the member as it was, so one half may be present without the other;
    // read() then reports no pair.
    if (access.status == SecretStatus::ok)
        m_access = access.value;
    if (refresh.status == SecretStatus::ok)
        m_refresh = refresh.value;
    if (!m_preferences)
        return;
    const auto oldAccess = m_preferences->getString(accessKey);
    const auto oldRefresh = m_preferences->getString(refreshKey);
    // A complete pair in the preferences wins over what protected storage returned. A lone half is
    // not used, but it is still removed below.
    if (oldAccess && oldRefresh) {
        m_access = oldAccess;
        m_refresh = oldRefresh;
        if (m_available) {
            AuthSession pair;
            pair.accessToken = *oldAccess;
            pair.refreshToken = *oldRefresh;
            saveTokens(pair);
        }
    }
    // A credential in clear text does not stay on disk, whether or not it could be moved into
    // protected storage.
    if (oldAccess || oldRefresh) {
        // Waits for the writes saveTokens has just queued, so the old copy goes only after they
        // were tried. With nothing queued or running the future is ready at once.
        flushed().then(guarded(this, [this] {
            m_preferences->remove(accessKey);
            m_preferences->remove(refreshKey);
        }));
    }
}

bool TokenStorage::stillLoading(int attempt) const
{
    return m_loading && attempt == m_loadAttempt;
}

void TokenStorage::finishLoad()
{
    // The member is emptied before the promise finishes, so code that reacts to the end by calling
    // load() starts a new load instead of joining the finished one.
    std::shared_ptr<QPromise<void>> loading = std::move(m_loading);
    m_loading.reset();
    if (loading)
        loading->finish();
}

std::optional<StoredTokens> TokenStorage::read() const
{
    if (!m_access || !m_refresh)
        return std::nullopt;
    return StoredTokens{*m_access, *m_refresh};
}

void TokenStorage::saveTokens(const AuthSession& session)
{
    m_access = session.accessToken;
    m_refresh = session.refreshToken;
    if (!m_available)
        return;
    // The queued writes hold their own copies, so a later saveTokens or clearTokens cannot change
    // what an earlier write stores.
    const QString access = session.accessToken;
    const QString refresh = session.refreshToken;
    enqueue([this, access] { return m_store.write(accessKey, access); });
    enqueue([this, refresh] { return m_store.write(refreshKey, refresh); });
}

void TokenStorage::clearTokens()
{
    m_access.reset();
    m_refresh.reset();
    if (!m_available)
        return;
    enqueue([this] { return m_store.remove(accessKey); });
    enqueue([this] { return m_store.remove(refreshKey); });
}

QFuture<void> TokenStorage::flushed()
{
    if (!m_running && m_queue.empty())
        return readyFuture();
    auto waiter = std::make_shared<QPromise<void>>();
    waiter->start();
    // Released only when the queue runs empty, so operations queued after this call are waited for
    // as well.
    m_flushWaiters.push_back(waiter);
    return waiter->future();
}

void TokenStorage::enqueue(std::function<QFuture<SecretResult>()> operation)
{
    m_queue.push_back(std::move(operation));
    if (!m_running)
        runNext();
}

void TokenStorage::runNext()
{
    if (m_queue.empty()) {
        m_running = false;
        // The list is moved out first because finishing a waiter can run code that calls flushed()
        // again and adds to m_flushWaiters.
        auto waiters = std::move(m_flushWaiters);
        m_flushWaiters.clear();
        for (const auto& waiter : waiters)
            waiter->finish();
        return;
    }
    m_running = true;
    auto operation = std::move(m_queue.front());
    m_queue.pop_front();
    operation().then(guarded(this, [this](SecretResult result) {
        note(result, QStringLiteral("write"));
        // Without protected storage the remaining operations are pointless. Clearing them lets the
        // runNext below find an empty queue and release the waiters.
        if (!m_available)
            m_queue.clear();
        runNext();
    }));
}

void TokenStorage::note(const SecretResult& result, const QString& what)
{
    if (result.status == SecretStatus::unavailable) {
        if (m_available) {
            appLogger().warning(QStringLiteral("No protected storage for credentials (") +
                                result.error +
                                QStringLiteral("): sessions are kept for this run only"));
        }
        m_available = false;
    } else if (result.status == SecretStatus::failed) {
        appLogger().warning(QStringLiteral("Protected storage could not ") + what +
                            QStringLiteral(" a token: ") + result.error);
    }
}

} // namespace zt
