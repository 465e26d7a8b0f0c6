#pragma once

#include "api/http/HttpInterceptor.h"

namespace zt {

// One log line per request, answer and failure. Addresses are logged without the values of
// query keys that carry credentials.
class LoggingInterceptor : public HttpInterceptor
{
public:
    void onRequest(HttpRequest& request) override;
    QFuture<HttpResponse> onResponse(const HttpResponse& response) override;
    QFuture<HttpResponse> onError(const HttpFailure& failure) override;
};

// The address with the values of "token", "accessToken", "refreshToken", "mfaToken",
// "password" and "code" query keys masked.
QString loggableUrl(const QUrl& url);

} // namespace zt
