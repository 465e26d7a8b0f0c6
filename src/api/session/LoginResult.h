#pragma once

#include "api/AuthSession.h"

#include <variant>

namespace zt {

struct LoginNeedsCode
{
    // The token of the second step, sent back with the code.
    QString mfaToken;
    bool operator==(const LoginNeedsCode&) const = default;
};

struct LoginSucceeded
{
    AuthSession session;
    bool operator==(const LoginSucceeded&) const = default;
};

using LoginResult = std::variant<LoginSucceeded, LoginNeedsCode>;

} // namespace zt
