#include "api/envelope/ResponseEnvelope.h"

#include "api/http/HttpFailure.h"

#include <QtCore/QJsonObject>

namespace zt {

namespace {

bool isSuccessCode(const QJsonValue& code)
{
    // A null code reads like a missing one. Only a JSON number counts as zero; a text "0" is a
    // code like any other, so it refuses.
    if (code.isUndefined() || code.isNull())
        return true;
    return code.isDouble() && code.toDouble() == 0.0;
}

} // namespace

QJsonValue envelopeData(const HttpResponse& response)
{
    return response.json().toObject().value(QStringLiteral("data"));
}

bool envelopeAccepts(const HttpResponse& response)
{
    const QJsonValue body = response.json();
    const QJsonValue code =
        body.isObject() ? body.toObject().value(QStringLiteral("code")) : QJsonValue::Undefined;
    return response.status >= 200 && response.status <= 299 && isSuccessCode(code);
}

void checkResponseEnvelope(const HttpResponse& response, const QString& message)
{
    if (!envelopeAccepts(response))
        throw HttpFailure(HttpFailureKind::unknown, message, response.request, response);
}

} // namespace zt
