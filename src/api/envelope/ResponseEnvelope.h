#pragma once

#include "api/http/HttpResponse.h"

#include <QtCore/QJsonValue>
#include <QtCore/QString>

namespace zt {

// The envelope's "data": undefined when the body is no JSON object or has none.
QJsonValue envelopeData(const HttpResponse& response);

// A status of 200..299 whose body has no "code", or a null or numeric 0 one.
bool envelopeAccepts(const HttpResponse& response);

// The clients hand every status below 500 back as an answer, so this is where a 4xx answer or
// a refusal inside a 2xx answer becomes a failure. Throws HttpFailure (kind unknown) carrying
// the request, the answer and the caller's message; there is no default message on purpose,
// each caller names what it could not do.
void checkResponseEnvelope(const HttpResponse& response, const QString& message);

} // namespace zt
