#pragma once

#include "base/ValueType.h"

#include <QtCore/QString>

namespace zt {

// The body of the sign-in call.
struct LoginRequest
{
    QString username;
    QString password;

    // The password is masked.
    ZT_VALUE(LoginRequest, username, password);
};

} // namespace zt
