#pragma once

#include "api/http/HttpFailure.h"

#include <QtCore/QFuture>

namespace zt {

// A hook on every request of one client. The request hook runs before the request leaves; the
// answer and failure hooks run in order afterwards, and each may hand on what it got or resolve
// the request with another answer (or another failure).
class HttpInterceptor
{
public:
    virtual ~HttpInterceptor() = default;

    virtual void onRequest(HttpRequest& request);
    virtual QFuture<HttpResponse> onResponse(const HttpResponse& response);
    virtual QFuture<HttpResponse> onError(const HttpFailure& failure);
};

} // namespace zt
