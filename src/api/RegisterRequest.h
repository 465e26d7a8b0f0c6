#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>

namespace zt {

// The body of the engineer registration call; iin is the empty text when the user gave none.
struct RegisterRequest
{
    QString firstName;
    QString lastName;
    QString iin;
    QString email;
    QString phoneNumber;
    QString password;

    bool operator==(const RegisterRequest&) const = default;

    // The password is masked.
    QString toString() const;
};

size_t qHash(const RegisterRequest& request, size_t seed = 0);

} // namespace zt
