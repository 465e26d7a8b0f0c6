#pragma once

#include "api/session/UserProfile.h"

#include <optional>

namespace zt {

// The first and the last name that are not empty, joined by a space; "User" when that leaves
// nothing or there is no profile.
QString accountFullName(const std::optional<UserProfile>& profile);

} // namespace zt
