/*
 * Splits an answer into its "data" or a thrown failure. A 2xx status leads to the data, or to a
 * bad-response failure when the body cannot be read; any other status has its code and message
 * taken from the body, logged and thrown. The user's text is chosen from status and code alone,
 * while the server's words pass through the log cleaner on their way to the log.
 */
#include "areas/objects/facilities/PersonalAccountResponse.h"

#include "api/envelope/JsonValues.h"
#include "api/http/HttpFailure.h"
#include "app/log/AppLogger.h"
#include "areas/objects/PersonalAccountException.h"
#include "areas/objects/texts/FacilityTexts.h"
#include "base/TextRoom.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

namespace zt {

namespace {

// Long enough for any message a person wrote; a page of markup is cut.
constexpr qsizetype kLoggedMessageRoom = 500;

QString refusalText(int status, int code, const QString& fallback)
{
    // The code counts only together with 401. A 401 without a code of its own arrives with code
    // 401 and so gets the fallback.
    if (status == 401 && code == 2)
        return PersonalAccountTexts::wrongPin();
    switch (status) {
    case 409:
        return PersonalAccountTexts::notPossibleNow();
    case 403:
        return PersonalAccountTexts::forbidden();
    case 404:
        return PersonalAccountTexts::notFound();
    default:
        return fallback;
    }
}

} // namespace

QString personalAccountLogText(const QString& text)
{
    QString line = text;
    // Characters are replaced one for one in a copy. Without this a line feed in the server's
    // message would split the log entry in two.
    for (QChar& c : line) {
        // Unicode puts the line and paragraph separators in categories of their own, outside the
        // control characters, so they are named separately.
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return cutToRoom(line, kLoggedMessageRoom);
}

QJsonValue unwrapPersonalAccountResponse(const HttpResponse& response, const QString& fallback)
{
    const QJsonValue body = response.json();
    if (response.status >= 200 && response.status <= 299) {
        // An empty body is let through: a 204, for example, gives undefined data and no failure.
        if (body.isUndefined() && !response.body.trimmed().isEmpty()) {
            appLogger().warning(QStringLiteral("✗ ") + QString::number(response.status) + u' ' +
                                response.request.path + QStringLiteral(" :: not JSON"));
            throw HttpFailure(HttpFailureKind::badResponse, fallback, response.request, response);
        }
        return body.isObject() ? body.toObject().value(QLatin1String("data"))
                               : QJsonValue(QJsonValue::Undefined);
    }
    // toObject() gives an empty object for a body of any other kind, so a 502 with a page of
    // markup still gets a code, 502, from the status.
    const QJsonObject envelope = body.toObject();
    const int code = looseInt(envelope.value(QLatin1String("code"))).value_or(response.status);
    const std::optional<QString> server = trimToNull(serverMessage(body));
    appLogger().warning(QStringLiteral("✗ ") + QString::number(response.status) + u' ' +
                        response.request.path + QStringLiteral(" code=") + QString::number(code) +
                        QStringLiteral(" :: ") +
                        personalAccountLogText(server.value_or(QString())));
    throw PersonalAccountException(code, response.status,
                                   refusalText(response.status, code, fallback), server);
}

} // namespace zt
