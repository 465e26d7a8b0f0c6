/*
 * Holds the session state and carries out what changes it, from sign-in to sign-out. An operation
 * asks the repository and continues in a callback guarded by this notifier, which deals with the
 * token storage first and publishes the new state after it. A company switch and a sign-out then
 * also reset the providers that depend on the session. Token refreshes are shared: callers that
 * arrive while one runs wait for its result.
 */
#include "api/session/AuthNotifier.h"

#include "api/ApiException.h"
#include "api/session/AccountProviders.h"
#include "api/session/Jwt.h"
#include "api/session/TokenStorage.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "app/state/ProviderRegistry.h"
#include "l10n/texts/MessageTexts.h"

namespace zt {

const NotifierProvider<AuthNotifier> authProvider{"authProvider"};

namespace {
// A refusal of the refresh token itself (401, 403, any 4xx, or an envelope code), as opposed
// to an answer that is merely malformed, which may pass.
bool refusesForGood(const ApiException& refusal)
{
    // Either sign is enough. Status 401 without a code is final, and so is status 200 with code 7;
    // status 500 with no code, or with code 0, is not.
    const bool clientError = refusal.statusCode() >= 400 && refusal.statusCode() < 500;
    const bool refusedCode = refusal.code().has_value() && *refusal.code() != 0;
    return clientError || refusedCode;
}
} // namespace

AuthRepository& AuthNotifier::repository()
{
    return ref().read(authRepositoryProvider);
}

TokenStorage& AuthNotifier::tokens()
{
    return ref().read(tokenStorageProvider);
}

AuthState AuthNotifier::build()
{
    // No request here: an expired access token is refreshed by the first 401.
    const auto stored = tokens().read();
    if (!stored)
        return AuthState::signedOut();
    AuthState state;
    state.session = sessionFromTokens(stored->access, stored->refresh);
    // Tokens found in the storage were put there to be remembered, so later refreshes must go on
    // storing their successors.
    state.rememberMe = true;
    return state;
}

void AuthNotifier::applySession(const AuthSession& session, bool rememberMe)
{
    // Without protected storage the session lives for this run only.
    const bool remembered = rememberMe && tokens().remembersSessions();
    // Clearing matters as much as saving: tokens left over from an earlier remembered session
    // would bring that one back at the next start.
    if (remembered)
        tokens().saveTokens(session);
    else
        tokens().clearTokens();
    AuthState next;
    next.session = session;
    next.rememberMe = remembered;
    setState(next);
}

QFuture<std::optional<QString>> AuthNotifier::signIn(const QString& login, const QString& password,
                                                     bool rememberMe)
{
    return repository()
        .loginWithPassword(login, password)
        .then(guarded(this, [this, rememberMe](LoginResult result) {
            // When a code is needed the state stays untouched and the caller gets the token that
            // confirmTwoFactor() takes; an empty result means the session is in place.
            if (auto* needsCode = std::get_if<LoginNeedsCode>(&result))
                return std::optional<QString>(needsCode->mfaToken);
            applySession(std::get<LoginSucceeded>(result).session, rememberMe);
            return std::optional<QString>();
        }));
}

QFuture<void> AuthNotifier::confirmTwoFactor(const QString& code, const QString& mfaToken,
                                             bool rememberMe)
{
    return repository()
        .confirmCode(code, mfaToken)
        .then(guarded(
            this, [this, rememberMe](AuthSession session) { applySession(session, rememberMe); }));
}

QFuture<void> AuthNotifier::registerEngineer(const RegisterRequest& request)
{
    return repository().registerEngineer(request).then(guarded(this, [this](AuthSession session) {
        tokens().saveTokens(session);
        AuthState next;
        next.session = session;
        // Registration offers no choice, so the session counts as remembered whenever the storage
        // can keep one.
        next.rememberMe = tokens().remembersSessions();
        setState(next);
    }));
}

QFuture<QString> AuthNotifier::refreshSessionOnce()
{
    // Asked before add(), which makes the list non-empty and would keep the refresh from ever
    // starting. If three requests need a token at once, the first starts the refresh and the other
    // two only wait. The caller's future must also be in the list before refreshSession(), which
    // fails the waiters at once when there is no session.
    const bool running = !m_refreshWaiters.empty();
    QFuture<QString> mine = m_refreshWaiters.add();
    if (!running)
        refreshSession();
    return mine;
}

void AuthNotifier::refreshSession()
{
    if (!state().session) {
        m_refreshWaiters.fail(
            std::make_exception_ptr(std::logic_error("Нет активной сессии для рефреша")));
        return;
    }
    const QString refreshToken = state().session->refreshToken;
    // The callback takes the future, not its value, so that it also runs on failure; result() then
    // throws the error again for the handlers below.
    repository().refresh(refreshToken).then(guarded(this, [this](QFuture<AuthSession> done) {
        try {
            const AuthSession session = done.result();
            if (state().rememberMe)
                tokens().saveTokens(session);
            // A sign-out may have ended while the refresh ran, and the late answer must not put a
            // session back into the signed-out state.
            if (state().session)
                setState(state().withSession(session));
            m_refreshWaiters.resolve(session.accessToken);
        } catch (const ApiException& refusal) {
            if (!refusesForGood(refusal)) {
                m_refreshWaiters.fail(std::current_exception());
                return;
            }
            // The service refused the refresh token: this session is over. Waiting for the
            // next hourly attempt would leave a console that hears nothing.
            const std::exception_ptr refused = std::current_exception();
            // The exception is captured beforehand, since the inner callback may run after this
            // handler has ended and current_exception() would no longer return it. The waiters
            // fail only once the sign-out has ended, well or badly; until then the list is not
            // empty, so new callers join it instead of sending the refused token again.
            forceSignOut(MessageTexts::requestSessionExpired)
                .then(guarded(this,
                              [this, refused](QFuture<void>) { m_refreshWaiters.fail(refused); }));
        } catch (...) {
            // No connection, a time-out, a server error: the session stays and the next 401
            // or the hourly refresh tries again.
            m_refreshWaiters.fail(std::current_exception());
        }
    }));
}

QFuture<void> AuthNotifier::switchCompany(const std::optional<QString>& companyId, bool personal)
{
    // A personal switch drops any company id, so the two arguments cannot contradict each other in
    // the request.
    return repository()
        .switchCompany(personal ? std::nullopt : companyId, personal)
        .then(guarded(this, [this](AuthSession session) {
            if (state().rememberMe)
                tokens().saveTokens(session);
            // Published before the reset, so that whatever is rebuilt afterwards reads the new
            // company's session.
            setState(state().withSession(session));
            // What was loaded belongs to the company left behind.
            resetSessionProviders(ref().scope(), SessionChange::companySwitch);
        }));
}

QFuture<void> AuthNotifier::forceSignOut(const std::optional<ShownText>& reason)
{
    if (reason)
        appLogger().warning(QStringLiteral("Принудительный выход: ") + reason->text());
    return repository().logout().then(guarded(this, [this, reason] {
        tokens().clearTokens();
        // Starting from an empty state drops the old session; only the reason is carried over, and
        // it is absent when the caller gave none.
        AuthState next;
        next.error = reason;
        setState(next);
        resetSessionProviders(ref().scope(), SessionChange::signOut);
    }));
}

} // namespace zt
