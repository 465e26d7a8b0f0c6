#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <optional>

namespace zt {

// The signed-in user as "web/user/get" describes them.
struct UserProfile
{
    QString email;
    QString firstName;
    QString lastName;
    QString iin;
    QString phoneNumber;

    ZT_VALUE(UserProfile, email, firstName, lastName, iin, phoneNumber);
};

// Each field is the value's text, or "" when absent.
UserProfile parseUserProfile(const QJsonObject& json);

// The first letters of the first and the last name, those that are not blank, in capitals;
// empty when there are none or there is no profile (the avatar then shows the logo, the profile
// card a dash).
QString userInitials(const std::optional<UserProfile>& profile);

} // namespace zt
