#include "api/session/UserProfile.h"

#include "api/envelope/JsonReaders.h"
#include "base/TextForm.h"

namespace zt {

QString UserProfile::toString() const
{
    return TextForm(*this).str();
}

UserProfile parseUserProfile(const QJsonObject& json)
{
    return {json::text(json, "email"), json::text(json, "firstName"), json::text(json, "lastName"),
            json::text(json, "iin"), json::text(json, "phoneNumber")};
}

} // namespace zt
