/*
 * Gives hooks that change nothing, so a subclass overrides just those it needs and the others pass
 * their input on.
 */
#include "api/http/HttpInterceptor.h"

#include "app/async/Futures.h"

namespace zt {

void HttpInterceptor::onRequest(HttpRequest&) {}

QFuture<HttpResponse> HttpInterceptor::onResponse(const HttpResponse& response)
{
    return readyFuture(response);
}

QFuture<HttpResponse> HttpInterceptor::onError(const HttpFailure& failure)
{
    return failedFuture<HttpResponse>(failure);
}

} // namespace zt
