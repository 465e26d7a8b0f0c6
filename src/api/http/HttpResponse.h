#pragma once

#include "api/http/HttpRequest.h"

#include <QtCore/QJsonValue>

namespace zt {

// An answer of the service. Every status below 500 arrives as one of these; callers look at
// the status and the envelope themselves.
struct HttpResponse
{
    // 0 when the answer had none.
    int status = 0;
    HttpHeaders headers;
    QByteArray body;
    HttpRequest request;

    // The body as JSON; undefined when it is empty or not JSON.
    QJsonValue json() const;
    // Every value of the header, its name compared without regard to case.
    QList<QByteArray> headerValues(const QByteArray& name) const;
};

} // namespace zt
