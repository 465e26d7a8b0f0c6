/*
 * Turns refused answers and HTTP client failures into RelayConfigException, and such an exception
 * into a text for the screen. The failures built here are forbidden or unavailable; notRegistered
 * is only read, in relayErrorText.
 */
#include "areas/relay/api/RelayErrors.h"

#include "api/envelope/JsonReaders.h"
#include "api/envelope/ResponseEnvelope.h"
#include "api/http/HttpFailure.h"
#include "api/http/HttpResponse.h"
#include "areas/relay/texts/RelaySyncTexts.h"

#include <QtCore/QJsonObject>

namespace zt {

std::optional<QString> serverErrorText(const HttpResponse& response)
{
    const QJsonValue body = response.json();
    if (!body.isObject())
        return std::nullopt;
    return json::trimmedOrNone(body.toObject(), {"message", "error", "detail"});
}

void checkRelayAnswer(const HttpResponse& response, const Text& operation)
{
    if (envelopeAccepts(response))
        return;
    const int status = response.status;
    const RelayConfigFailure kind = status == 401 || status == 403
                                        ? RelayConfigFailure::forbidden
                                        : RelayConfigFailure::unavailable;
    // The argument of value_or is worked out first, so operation() runs even when the server sent
    // a text of its own.
    throw RelayConfigException(
        kind, serverErrorText(response).value_or(
                  RelaySyncTexts::failedStatus().arg(operation(), QString::number(status))));
}

RelayConfigException relayClientFailure(const HttpFailure& failure)
{
    // Trimmed before the test for empty, so a message of blanks gives the network text too.
    const QString message = failure.message().trimmed();
    return RelayConfigException(RelayConfigFailure::unavailable,
                                message.isEmpty() ? RelaySyncTexts::networkUnavailable() : message);
}

QString relayErrorText(const RelayConfigException& failure, const QString& fallback,
                       const std::optional<QString>& forbidden)
{
    // There is no default branch, so a compiler that warns about unhandled enumerators can point
    // to a kind added later.
    switch (failure.kind()) {
    case RelayConfigFailure::notRegistered:
        return RelaySyncTexts::workstationNotRegistered();
    case RelayConfigFailure::forbidden:
        return forbidden.value_or(RelaySyncTexts::configurationRefused());
    case RelayConfigFailure::unavailable:
        break;
    }
    return fallback;
}

} // namespace zt
