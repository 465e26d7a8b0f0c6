#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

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

} // namespace zt
