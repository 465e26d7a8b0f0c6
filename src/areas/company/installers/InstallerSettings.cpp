/*
 * Checks and reads the answers about the installer switches. unwrapInstallerSettingsResponse comes
 * first: it throws on a refusal or a missing payload, and otherwise hands over the "data" object
 * that readInstallerSettings turns into the two flags. The small helpers write JSON values into
 * the warning line and judge the envelope's code.
 */
#include "areas/company/installers/InstallerSettings.h"

#include "api/envelope/JsonReaders.h"
#include "app/log/AppLogger.h"
#include "areas/company/texts/InstallerSettingsTexts.h"
#include "base/TextForm.h"

#include <QtCore/QJsonDocument>

namespace zt {

QString InstallerSettings::toString() const
{
    return TextForm(*this).str();
}

InstallerSettings readInstallerSettings(const QJsonObject& data)
{
    return {.allObjectsAccess = json::isTrue(data, "allObjectsAccess"),
            .searchByDeviceId = json::isTrue(data, "searchByDeviceId")};
}

InstallerSettingsException::InstallerSettingsException(const QString& message)
    : Failure("InstallerSettingsException", QString(), message)
{
}

namespace installersettings {

// A value of the answer as the log line writes it: an absent one as null.
QString logged(const QJsonValue& value)
{
    if (value.isUndefined() || value.isNull())
        return QStringLiteral("null");
    if (value.isString())
        return value.toString();
    // A whole number is written without a fraction: 12.0 gives "12", while 2.5 stays "2.5".
    if (value.isDouble()) {
        const double number = value.toDouble();
        const qint64 whole = qint64(number);
        return double(whole) == number ? QString::number(whole) : QString::number(number);
    }
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // The compact form has no line breaks, which keeps the warning on one line.
    return QString::fromUtf8(
        (value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject()))
            .toJson(QJsonDocument::Compact));
}

// The code has to be a JSON number; the text "0" does not count as zero and makes the answer a
// refusal.
bool isZero(const QJsonValue& code)
{
    return code.isDouble() && code.toDouble() == 0;
}

} // namespace installersettings

QJsonObject unwrapInstallerSettingsResponse(const HttpResponse& response)
{
    using namespace installersettings;
    const QJsonValue body = response.json();
    // A body that is no object becomes an empty envelope here: it has no code, so with a 2xx
    // status it fails further down for want of "data".
    const QJsonObject envelope = body.toObject();
    const QJsonValue code = envelope.value(QStringLiteral("code"));
    // A missing code passes, but a null one is present and not zero, so it refuses even a 200.
    const bool refused =
        response.status < 200 || response.status > 299 || (!code.isUndefined() && !isZero(code));
    if (refused) {
        appLogger().warning(QStringLiteral("✗ ") + QString::number(response.status) +
                            QStringLiteral(" company/installer-settings code=") + logged(code) +
                            QStringLiteral(" :: ") +
                            logged(envelope.value(QStringLiteral("message"))));
        // The status is put into the text also when the code caused the refusal, so a 200 with
        // code 7 reports 200; the code itself stands in the log line.
        throw InstallerSettingsException(
            response.status == 403
                ? InstallerSettingsTexts::forbidden()
                : InstallerSettingsTexts::refusedWithStatus().arg(response.status));
    }
    const QJsonValue data = envelope.value(QStringLiteral("data"));
    if (!data.isObject())
        throw InstallerSettingsException(InstallerSettingsTexts::emptyAnswer());
    return data.toObject();
}

} // namespace zt
