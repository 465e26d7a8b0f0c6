#pragma once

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

    bool operator==(const UserProfile&) const = default;
    QString toString() const;
};

// Each field is the value's text, or "" when absent.
UserProfile parseUserProfile(const QJsonObject& json);

} // namespace zt
