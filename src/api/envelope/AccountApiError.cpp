/*
 * Turns a refused account-management response into an exception for the caller to throw, logging
 * one warning on the way.
 */
#include "api/envelope/AccountApiError.h"

#include "api/envelope/JsonValues.h"
#include "api/http/LoggableBody.h"
#include "app/log/AppLogger.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

namespace zt {

ApiException accountApiError(const HttpResponse& response, const QString& operation,
                             const QString& text)
{
    const QJsonValue body = response.json();
    const QJsonValue code =
        body.isObject() ? body.toObject().value(QStringLiteral("code")) : QJsonValue::Undefined;
    // None when the body is not an object or its message is not a text; the log line then shows
    // the loggable form of the body instead, while the exception carries the missing message on as
    // none.
    const std::optional<QString> server = serverMessage(body);
    appLogger().warning(QStringLiteral("✗ ") + QString::number(response.status) +
                        QStringLiteral(" account-management/") + operation +
                        QStringLiteral(" code=") + compactJson(code) + QStringLiteral(" :: ") +
                        server.value_or(loggableBody(response.body)));
    return ApiException(response.status, text, apiErrorCode(code), server);
}

} // namespace zt
