/*
 * Decides from the body alone whether an approve or reject succeeded, and hands back the decided
 * request or throws. The code is normalised to an int first, then success is tested, and whatever
 * is left is logged before the exception is raised with a text chosen by that code.
 */
#include "areas/objects/MonitoringRequestResponse.h"

#include "api/envelope/JsonReaders.h"
#include "api/envelope/JsonShapeFailure.h"
#include "api/http/HttpResponse.h"
#include "app/log/AppLogger.h"
#include "areas/company/MonitoringRequestException.h"
#include "areas/objects/texts/MonitoringRequestTexts.h"

#include <cmath>
#include <limits>

namespace zt {

QString monitoringRequestFailureText(int code)
{
    switch (code) {
    case 14:
        return MonitoringRequestTexts::servedElsewhereRefusal();
    case 12:
        return MonitoringRequestTexts::reasonRequired();
    default:
        return MonitoringRequestTexts::actionFailed();
    }
}

MonitoringRequest readMonitoringRequestResponse(const HttpResponse& response)
{
    const QJsonValue json = response.json();
    // A body that is not an object is treated as an empty one: the code stays 0, no data is found,
    // and the answer ends as a refusal with code 0.
    const QJsonObject body = json.isObject() ? json.toObject() : QJsonObject{};
    const QJsonValue codeValue = body.value(QLatin1String("code"));
    int code = 0;
    if (!codeValue.isUndefined() && !codeValue.isNull()) {
        if (!codeValue.isDouble())
            throw JsonShapeFailure(QStringLiteral("code"));
        // Truncated, and held in the int range so that a huge code is still a refusal.
        const double number = std::trunc(codeValue.toDouble());
        // The clamp comes before the cast because converting a double outside the int range is
        // undefined. So 1e12 becomes 2147483647, while 0.9 was already truncated to 0 and counts
        // as success.
        code = int(std::clamp(number, double(std::numeric_limits<int>::min()),
                              double(std::numeric_limits<int>::max())));
    }
    const QJsonValue data = body.value(QLatin1String("data"));
    if (code == 0 && data.isObject())
        return parseMonitoringRequest(data.toObject());
    const std::optional<QString> serverMessage = json::textOrNone(body, "message");
    appLogger().warning(QStringLiteral("✗ monitoring-request code=") + QString::number(code) +
                        QStringLiteral(" :: ") + serverMessage.value_or(QStringLiteral("null")));
    throw MonitoringRequestException(code, monitoringRequestFailureText(code), serverMessage);
}

} // namespace zt
