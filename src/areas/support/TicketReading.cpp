/*
 * Unwraps the answers of the ticket calls into JSON objects and recognises refusals for want of
 * rights. Both readers go through acceptedValue, which checks the answer before looking at its
 * content.
 */
#include "areas/support/TicketReading.h"

#include "api/envelope/ResponseEnvelope.h"
#include "api/http/HttpFailure.h"

#include <QtCore/QJsonArray>

namespace zt::ticketReading {

namespace {

constexpr int kForbidden = 403;

// The check comes first because it throws on a refusal; read before it, a refused list would look
// empty. A missing or null "data" hands back the whole body, which list() then finds to be no
// array.
QJsonValue acceptedValue(const HttpResponse& response)
{
    checkResponseEnvelope(response, QStringLiteral("The support call was refused"));
    const QJsonValue body = response.json();
    if (body.isObject()) {
        const QJsonValue data = body.toObject().value(QStringLiteral("data"));
        if (!data.isUndefined() && !data.isNull())
            return data;
    }
    return body;
}

} // namespace

QList<QJsonObject> list(const HttpResponse& response)
{
    QList<QJsonObject> objects;
    const QJsonValue value = acceptedValue(response);
    if (!value.isArray())
        return objects;
    for (const QJsonValue& element : value.toArray()) {
        if (element.isObject())
            objects.append(element.toObject());
    }
    return objects;
}

QJsonObject object(const HttpResponse& response)
{
    return acceptedValue(response).toObject();
}

bool refusedForRights(const HttpFailure& failure)
{
    if (failure.status() == kForbidden)
        return true;
    if (!failure.response())
        return false;
    const QJsonValue code = failure.response()->json().toObject().value(QStringLiteral("code"));
    // The code must be a JSON number; the text "403" does not count.
    return code.isDouble() && code.toDouble() == kForbidden;
}

} // namespace zt::ticketReading
