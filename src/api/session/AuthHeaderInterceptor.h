#pragma once

#include "api/http/HttpInterceptor.h"

namespace zt {

class ProviderScope;

// Extra key of a request that signs in (password, second factor, registration): it carries no
// bearer, even while an old session is still held.
inline const QString kNoBearerExtra = QStringLiteral("noBearer");

// Puts "Bearer " and the current access token on every request of a signed-in user, read at
// the moment the request leaves: no client keeps a token of its own.
class AuthHeaderInterceptor : public HttpInterceptor
{
public:
    explicit AuthHeaderInterceptor(ProviderScope& scope);
    void onRequest(HttpRequest& request) override;

private:
    ProviderScope& m_scope;
};

} // namespace zt
