#pragma once

#include "api/session/AuthNotifier.h"

namespace zt::testing {

// The session state, put in place by the test instead of signed in.
class ScriptedAuth : public AuthNotifier
{
public:
    void put(AuthState state) { setState(std::move(state)); }

protected:
    AuthState build() override { return AuthState::signedOut(); }
};

inline ProviderOverride scriptedAuth()
{
    return authProvider.overrideWith([] { return std::make_shared<ScriptedAuth>(); });
}

inline AuthState signedInAs(QStringList roles, bool personal = false)
{
    AuthSession session;
    session.accessToken = QStringLiteral("a");
    session.refreshToken = QStringLiteral("r");
    session.roles = std::move(roles);
    session.personal = personal;
    AuthState state;
    state.session = session;
    return state;
}

} // namespace zt::testing
