/*
 * Unwraps the setting in an answer, and sorts a failed request into one of three kinds from which
 * its text is then chosen.
 */
#include "areas/devices/settings/SettingsReply.h"

#include "api/http/HttpFailure.h"
#include "base/TextForm.h"

namespace zt {

std::optional<QJsonObject> unwrapDataObject(const QJsonValue& body)
{
    if (!body.isObject())
        return std::nullopt;
    const QJsonObject object = body.toObject();
    // A missing key gives an undefined value, so a "data" that is missing, null or a list leads to
    // the outer map.
    const QJsonValue data = object.value(QStringLiteral("data"));
    if (data.isObject())
        return data.toObject();
    return object;
}

SettingsFailure SettingsFailure::ofStatus(int status)
{
    return {Kind::answered, status};
}

SettingsFailure SettingsFailure::ofException(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const HttpFailure& http) {
        // A client failure with a 503 answer becomes answered with 503; one without a response, or
        // with a status of 0, counts as no connection.
        if (http.response() && http.status() > 0)
            return ofStatus(http.status());
        return {Kind::noConnection, 0};
    } catch (...) {
        return {Kind::other, 0};
    }
}

QString SettingsFailure::toString() const
{
    return TextForm(*this).str();
}

QString settingsFailureText(const SettingsFailure& failure,
                            const std::function<QString(int)>& byStatus, const QString& otherText,
                            const std::optional<QString>& noConnectionText)
{
    switch (failure.kind) {
    case SettingsFailure::Kind::answered:
        return byStatus(failure.status);
    case SettingsFailure::Kind::noConnection:
        // An absent text, unlike an empty one, falls back to otherText.
        return noConnectionText.value_or(otherText);
    case SettingsFailure::Kind::other:
        break;
    }
    return otherText;
}

} // namespace zt
