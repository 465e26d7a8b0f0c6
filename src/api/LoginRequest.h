#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>

namespace zt {

// The body of the sign-in call.
struct LoginRequest
{
    QString username;
    QString password;

    bool operator==(const LoginRequest&) const = default;

    // The password is masked.
    QString toString() const;
};

size_t qHash(const LoginRequest& request, size_t seed = 0);

} // namespace zt
