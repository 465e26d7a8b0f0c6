#include "api/session/UserProfile.h"

#include "ui/TextForm.h"

namespace zt {

namespace {
QString text(const QJsonObject& json, const char* key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 17);
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return QString();
}
} // namespace

QString UserProfile::toString() const
{
    return TextForm("UserProfile")
        .field("email", email)
        .field("firstName", firstName)
        .field("lastName", lastName)
        .field("iin", iin)
        .field("phoneNumber", phoneNumber)
        .str();
}

UserProfile parseUserProfile(const QJsonObject& json)
{
    return {text(json, "email"), text(json, "firstName"), text(json, "lastName"), text(json, "iin"),
            text(json, "phoneNumber")};
}

} // namespace zt
