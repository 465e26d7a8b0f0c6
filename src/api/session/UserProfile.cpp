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

QString userInitials(const std::optional<UserProfile>& profile)
{
    if (!profile)
        return {};
    QString initials;
    for (const QString& name : {profile->firstName, profile->lastName}) {
        // Names are the service's: a name of blanks is no name.
        const QString trimmed = name.trimmed();
        if (trimmed.isEmpty())
            continue;
        // A letter outside the basic plane is two code units: take both.
        const int length = trimmed.at(0).isHighSurrogate() && trimmed.size() > 1 ? 2 : 1;
        initials += trimmed.left(length).toUpper();
    }
    return initials;
}

} // namespace zt
