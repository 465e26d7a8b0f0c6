#pragma once

#include "api/LoginResponse.h"
#include "api/RegisterRequest.h"
#include "api/http/HttpResponse.h"
#include "api/session/AccountApiClient.h"
#include "api/session/LoginResult.h"

#include <QtCore/QFuture>

namespace zt {

// Extra key of the logout sent while signing out: its answer never starts another sign-out.
inline const QString kSignOutRequestExtra = QStringLiteral("signOutRequest");

// The account calls under "account-management/". Refusals raise ApiException with the text in
// the current language; failures without an answer arrive as HttpFailure.
class AuthRepository
{
public:
    explicit AuthRepository(AccountApiClient& client);

    QFuture<LoginResult> loginWithPassword(const QString& login, const QString& password);
    QFuture<AuthSession> confirmCode(const QString& code, const QString& mfaToken);
    QFuture<AuthSession> registerEngineer(const RegisterRequest& request);
    QFuture<AuthSession> refresh(const QString& refreshToken);
    QFuture<AuthSession> switchCompany(const std::optional<QString>& companyId, bool personal);
    // Every outcome, failures included, counts as done.
    QFuture<void> logout();

    static AuthSession sessionFromLoginResponse(const LoginResponse& response);

private:
    AccountApiClient& m_client;
};

// The token pair of an answer whose tokens stand at its top level.
LoginResponse readTokenResponse(const HttpResponse& response, const QString& operation,
                                const QString& failureText);

} // namespace zt
