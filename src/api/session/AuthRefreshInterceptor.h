#pragma once

#include "api/http/HttpInterceptor.h"
#include "l10n/ShownText.h"

#include <QtCore/QObject>

#include <optional>

namespace zt {

class HttpClient;
class ProviderScope;

// Extra key of a request whose 401 is its own refusal (a wrong second-factor code), not an
// expired session: it is handed on as it is.
inline const QString kSkipAuthRefreshExtra = QStringLiteral("skipAuthRefresh");

// The 401 handling of the main client: a 401 that says why the session ended signs the user
// out with that reason; any other 401 refreshes the session once and sends the request again.
class AuthRefreshInterceptor : public QObject, public HttpInterceptor
{
public:
    AuthRefreshInterceptor(ProviderScope& scope, HttpClient& client);

    // A 401 always arrives as an answer (the client fails only from 500 up), so failures pass
    // on untouched.
    QFuture<HttpResponse> onResponse(const HttpResponse& response) override;

    static bool skipsAuthRefresh(const HttpRequest& request);
    // The first value of "X-Auth-Error" that is not blank, trimmed.
    static std::optional<QString> authErrorHeader(const HttpResponse& response);
    // The user text of a forced sign-out that the answer calls for, or nothing.
    static std::optional<ShownText> authErrorFromResponse(const HttpResponse& response);

    // The answer of the request sent again with a fresh token, or nothing.
    QFuture<std::optional<HttpResponse>> retryAfterRefresh(HttpRequest request);

private:
    // Resolves with the answer to hand on: a resent request's, or the 401 itself.
    QFuture<HttpResponse> handle401(const HttpResponse& response);

    ProviderScope& m_scope;
    HttpClient& m_client;
};

} // namespace zt
