#include "areas/devices/settings/SettingsReply.h"

#include "api/envelope/ErrorTextForm.h"
#include "api/http/HttpFailure.h"
#include "api/http/HttpResponse.h"
#include "app/log/AppLogger.h"
#include "base/TextForm.h"

namespace zt {

std::optional<QJsonObject> unwrapDataObject(const QJsonValue& body)
{
    if (!body.isObject())
        return std::nullopt;
    const QJsonObject object = body.toObject();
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
    } catch (const SettingsFailure& settings) {
        return settings;
    } catch (const HttpFailure& http) {
        if (http.response() && http.status() > 0)
            return ofStatus(http.status());
        return {Kind::noConnection, 0};
    } catch (...) {
        return {Kind::other, 0};
    }
}

const HttpResponse& acceptedAnswer(const HttpResponse& response)
{
    if (isRefusedStatus(response.status))
        throw SettingsFailure::ofStatus(response.status);
    return response;
}

void logSettingsFailure(const QString& what, const QString& deviceId,
                        const std::exception_ptr& failure)
{
    QString why;
    try {
        std::rethrow_exception(failure);
    } catch (const SettingsFailure& settings) {
        why = settings.toString();
    } catch (...) {
        why = errorTextForm(std::current_exception());
    }
    appLogger().warning(what + QStringLiteral(" of ") + deviceId + QStringLiteral(" failed: ") +
                        why);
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
        return noConnectionText.value_or(otherText);
    case SettingsFailure::Kind::other:
        break;
    }
    return otherText;
}

} // namespace zt
