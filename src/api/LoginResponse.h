#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>

namespace zt {

// The token pair that sign-in, the second factor, refresh, registration and a company switch
// all answer with.
struct LoginResponse
{
    QString accessToken;
    QString refreshToken;

    bool operator==(const LoginResponse&) const = default;

    // Both tokens are masked.
    QString toString() const;
};

size_t qHash(const LoginResponse& response, size_t seed = 0);

} // namespace zt
