#include "api/session/UserProfile.h"

#include "api/envelope/JsonValues.h"
#include "base/TextForm.h"

namespace zt {

namespace {
QString text(const QJsonObject& json, const char* key)
{
    return jsonText(json.value(QLatin1String(key)));
}
} // namespace

QString UserProfile::toString() const
{
    return TextForm(*this).str();
}

UserProfile parseUserProfile(const QJsonObject& json)
{
    return {text(json, "email"), text(json, "firstName"), text(json, "lastName"), text(json, "iin"),
            text(json, "phoneNumber")};
}

} // namespace zt
