#include "api/session/AuthNotifier.h"

#include "api/ApiException.h"
#include "api/session/AccountProviders.h"
#include "api/session/Jwt.h"
#include "api/session/SessionScopedProviders.h"
#include "api/session/TokenStorage.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "l10n/texts/MessageTexts.h"

#include <QtCore/QPromise>

namespace zt {

const NotifierProvider<AuthNotifier> authProvider{"authProvider"};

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
    state.rememberMe = true;
    return state;
}

void AuthNotifier::applySession(const AuthSession& session, bool rememberMe)
{
    // Without protected storage the session lives for this run only.
    const bool remembered = rememberMe && tokens().remembersSessions();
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
        .then(this, [this, rememberMe](LoginResult result) {
            if (auto* needsCode = std::get_if<LoginNeedsCode>(&result))
                return std::optional<QString>(needsCode->mfaToken);
            applySession(std::get<LoginSucceeded>(result).session, rememberMe);
            return std::optional<QString>();
        });
}

QFuture<void> AuthNotifier::confirmTwoFactor(const QString& code, const QString& mfaToken,
                                             bool rememberMe)
{
    return repository()
        .confirmCode(code, mfaToken)
        .then(this, [this, rememberMe](AuthSession session) { applySession(session, rememberMe); });
}

QFuture<void> AuthNotifier::registerEngineer(const RegisterRequest& request)
{
    return repository().registerEngineer(request).then(this, [this](AuthSession session) {
        tokens().saveTokens(session);
        AuthState next;
        next.session = session;
        next.rememberMe = tokens().remembersSessions();
        setState(next);
    });
}

QFuture<QString> AuthNotifier::refreshSessionOnce()
{
    if (m_pendingRefresh)
        return *m_pendingRefresh;
    QFuture<QString> pending = refreshSession();
    m_pendingRefresh = pending;
    // The slot empties when this refresh ends, so that a later call starts a new one.
    pending.then(this, [this](QFuture<QString>) { m_pendingRefresh.reset(); });
    return pending;
}

QFuture<QString> AuthNotifier::refreshSession()
{
    if (!state().session) {
        return failedFuture<QString>(std::logic_error("Нет активной сессии для рефреша"));
    }
    const QString refreshToken = state().session->refreshToken;
    auto promise = std::make_shared<QPromise<QString>>();
    promise->start();
    repository().refresh(refreshToken).then(this, [this, promise](QFuture<AuthSession> done) {
        try {
            const AuthSession session = done.result();
            if (state().rememberMe)
                tokens().saveTokens(session);
            if (state().session)
                setState(state().withSession(session));
            promise->addResult(session.accessToken);
            promise->finish();
        } catch (const ApiException&) {
            // The service answered and refused the refresh token: this session is over.
            // Waiting for the next hourly attempt would leave a console that hears nothing.
            const std::exception_ptr refused = std::current_exception();
            forceSignOut(MessageTexts::requestSessionExpired())
                .then(this, [promise, refused](QFuture<void>) {
                    promise->setException(refused);
                    promise->finish();
                });
        } catch (...) {
            // No connection, a time-out, a server error: the session stays and the next 401
            // or the hourly refresh tries again.
            promise->setException(std::current_exception());
            promise->finish();
        }
    });
    return promise->future();
}

QFuture<void> AuthNotifier::switchCompany(const std::optional<QString>& companyId, bool personal)
{
    return repository()
        .switchCompany(personal ? std::nullopt : companyId, personal)
        .then(this, [this](AuthSession session) {
            if (state().rememberMe)
                tokens().saveTokens(session);
            setState(state().withSession(session));
        });
}

QFuture<void> AuthNotifier::forceSignOut(const std::optional<QString>& reason)
{
    if (reason)
        appLogger().warning(QStringLiteral("Принудительный выход: ") + *reason);
    return repository().logout().then(this, [this, reason] {
        tokens().clearTokens();
        AuthState next;
        next.error = reason;
        setState(next);
        invalidateSessionProviders(ref().scope(), ref().read(sessionScopedProvidersProvider));
    });
}

} // namespace zt
