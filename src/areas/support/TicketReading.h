#pragma once

#include "api/http/HttpResponse.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>

namespace zt {

class HttpFailure;

// How the ticket calls read an answer. The service sends either the bare value or an envelope
// with it under "data"; both read the same. A refusal (a status outside 2xx, or an error code
// inside a 2xx envelope) throws HttpFailure carrying the answer, so that a refused list never
// reads as an empty one.
namespace ticketReading {

// The JSON objects of a list, in order; other elements are skipped and anything but a list
// (or a null "data") is no objects.
QList<QJsonObject> list(const HttpResponse& response);
// A JSON object as it is; anything else reads as the empty object, whose fields fall back.
QJsonObject object(const HttpResponse& response);

// Whether a failed ticket call was refused for want of rights: status 403, or the code 403
// inside the envelope.
bool refusedForRights(const HttpFailure& failure);

} // namespace ticketReading

} // namespace zt
