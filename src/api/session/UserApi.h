#pragma once

#include "api/session/UserProfile.h"
#include "app/state/Provider.h"

#include <QtCore/QFuture>

namespace zt {

class HttpClient;

// The calls about the signed-in user, on the main client.
class UserApi
{
public:
    explicit UserApi(HttpClient& client);

    // GET "web/user/get"; an answer without a "data" object fails with "Empty user profile".
    QFuture<UserProfile> fetchUserProfile();
    // PUT "web/user/language" {"language": code}; the answer is not used.
    QFuture<void> setLanguage(const QString& code);
    // PUT "web/user/update" with the names, the contact phone and the e-mail; the answer's
    // "data" object is the stored profile, and an answer without one fails with
    // "Empty profile update response".
    QFuture<UserProfile> updateProfile(const QString& contactPhone, const QString& email,
                                       const QString& firstName, const QString& lastName);

private:
    HttpClient& m_client;
};

extern const Provider<UserApi> userApiProvider;

} // namespace zt
