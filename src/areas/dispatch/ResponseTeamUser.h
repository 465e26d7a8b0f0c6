#pragma once

#include "api/session/AuthState.h"

namespace zt {

// The signed-in user holds the response-team role and no role of theirs opens any section but
// the map: they see the map without the dispatcher's data. False without a session.
bool isResponseTeamOnly(const AuthState& state);

} // namespace zt
