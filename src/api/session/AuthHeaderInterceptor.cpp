/*
 * Adds the bearer header to outgoing requests, so one sent after a token refresh carries the new
 * token; flagged requests and signed-out users go without.
 */
#include "api/session/AuthHeaderInterceptor.h"

#include "api/session/AuthNotifier.h"

namespace zt {

AuthHeaderInterceptor::AuthHeaderInterceptor(ProviderScope& scope) : m_scope(scope) {}

void AuthHeaderInterceptor::onRequest(HttpRequest& request)
{
    if (request.hasFlag(kNoBearerExtra))
        return;
    const auto& session = m_scope.read(authProvider).session;
    if (session)
        request.setHeader("Authorization", "Bearer " + session->accessToken.toUtf8());
}

} // namespace zt
