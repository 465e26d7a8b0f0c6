/*
 * Decides from the session's roles whether the user is a response team confined to the map.
 */
#include "areas/dispatch/ResponseTeamUser.h"

#include "api/access/Roles.h"

namespace zt {

bool isResponseTeamOnly(const AuthState& state)
{
    if (!state.session)
        return false;
    const RoleSet roles = parseRoles(state.session->roles);
    if (!roles.count(AppRole::gbr))
        return false;
    AreaSet areas = areasForRoles(roles);
    // With the map taken out, anything left is another section.
    areas.erase(AppArea::map);
    return areas.empty();
}

} // namespace zt
