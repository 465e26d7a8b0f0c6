/*
 * Looks up a privilege's authority code in the header's table, so arm gives "ARM_OBJECT".
 */
#include "api/AppPrivilege.h"

namespace zt {

QString privilegeCode(AppPrivilege privilege)
{
    return privilegeCodes.code(privilege);
}

} // namespace zt
