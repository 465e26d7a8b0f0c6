#pragma once

#include "api/RegisterRequest.h"
#include "api/session/AuthState.h"
#include "app/async/Waiters.h"
#include "app/state/Provider.h"
#include "l10n/ShownText.h"

#include <QtCore/QFuture>

namespace zt {

class AuthRepository;
class TokenStorage;

// The signed-in state of the console. Every operation that the UI awaits returns a future;
// refusals arrive as ApiException, failures without an answer as HttpFailure.
class AuthNotifier : public Notifier<AuthState>
{
public:
    // The mfa token when a second step is needed (the state is then unchanged), else nothing.
    QFuture<std::optional<QString>> signIn(const QString& login, const QString& password,
                                           bool rememberMe);
    QFuture<void> confirmTwoFactor(const QString& code, const QString& mfaToken, bool rememberMe);
    QFuture<void> registerEngineer(const RegisterRequest& request);
    // One refresh for every concurrent caller; returns the new access token.
    QFuture<QString> refreshSessionOnce();
    QFuture<void> switchCompany(const std::optional<QString>& companyId, bool personal = false);
    // The forced sign-out (with its reason) and the ordinary one of the account menu.
    QFuture<void> forceSignOut(const std::optional<ShownText>& reason = std::nullopt);

protected:
    AuthState build() override;

private:
    AuthRepository& repository();
    TokenStorage& tokens();
    void applySession(const AuthSession& session, bool rememberMe);
    void refreshSession();

    // Everyone waiting for the refresh that is running; empty when none runs.
    Waiters<QString> m_refreshWaiters;
};

extern const NotifierProvider<AuthNotifier> authProvider;

} // namespace zt
