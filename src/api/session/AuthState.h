#pragma once

#include "api/AuthSession.h"
#include "base/ValueType.h"
#include "l10n/ShownText.h"

#include <optional>

namespace zt {

// Who is signed in, and why the last forced sign-out happened.
struct AuthState
{
    std::optional<AuthSession> session;
    // The stored tokens have been looked at; true once the notifier exists.
    bool initialised = true;
    // The token pair of this session is kept for the next start.
    bool rememberMe = false;
    // The reason of the last forced sign-out, shown on the sign-in screen in the language of
    // the moment it is shown.
    std::optional<ShownText> error;

    static AuthState signedOut() { return {}; }
    // Keeps rememberMe and error.
    AuthState withSession(AuthSession next) const;

    ZT_VALUE(AuthState, session, initialised, rememberMe, error);
};

} // namespace zt
