#pragma once

#include "base/ValueType.h"

#include <QtCore/QString>

namespace zt {

// The token pair that sign-in, the second factor, refresh, registration and a company switch
// all answer with.
struct LoginResponse
{
    QString accessToken;
    QString refreshToken;

    // Both tokens are masked.
    ZT_VALUE(LoginResponse, accessToken, refreshToken);
};

} // namespace zt
