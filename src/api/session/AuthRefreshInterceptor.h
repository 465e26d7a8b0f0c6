#pragma once

#include "api/http/HttpInterceptor.h"

#include <QtCore/QObject>

#include <optional>

namespace zt {

class HttpClient;
class ProviderScope;

// The 401 handling of the main client: a 401 that says why the session ended signs the user
// out with that reason; any other 401 refreshes the session once and sends the request again.
class AuthRefreshInterceptor : public QObject, public HttpInterceptor
{
public:
    AuthRefreshInterceptor(ProviderScope& scope, HttpClient& client);

    QFuture<HttpResponse> onResponse(const HttpResponse& response) override;
    QFuture<HttpResponse> onError(const HttpFailure& failure) override;

    static bool skipsAuthRefresh(const HttpRequest& request);
    // The first value of "X-Auth-Error" that is not blank, trimmed.
    static std::optional<QString> authErrorHeader(const HttpResponse& response);
    // The user text of a forced sign-out that the answer calls for, or nothing.
    static std::optional<QString> authErrorFromResponse(const HttpResponse& response);

    // The answer of the request sent again with a fresh token, or nothing.
    QFuture<std::optional<HttpResponse>> retryAfterRefresh(HttpRequest request);

private:
    // Resolves with the answer to hand on: a resent request's, or the 401 itself.
    QFuture<HttpResponse> handle401(const HttpResponse& response);

    ProviderScope& m_scope;
    HttpClient& m_client;
};

} // namespace zt
