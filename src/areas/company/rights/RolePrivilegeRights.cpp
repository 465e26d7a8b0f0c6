/*
 * Decides by the signed-in roles and the target role, read from role.name, whether a privilege may
 * be switched.
 */
#include "areas/company/rights/RolePrivilegeRights.h"

#include "areas/company/CompanyPrivilege.h"
#include "areas/company/CompanyRole.h"

namespace zt {

bool canEditRolePrivileges(const CompanyRole& role, const CompanyPrivilege& privilege,
                           const RoleSet& signedInRoles)
{
    const auto holds = [&signedInRoles](AppRole held) { return signedInRoles.count(held) > 0; };
    const AppRole target = appRoleOfCode(role.name);
    if (holds(AppRole::owner))
        return true;
    // Returns on a mismatch too: someone holding headOfPcn and headOfOperators is refused for an
    // operator_ role, because the later check is not reached. The order of these tests is
    // therefore part of the rule.
    if (holds(AppRole::headOfPcn))
        return target == AppRole::engineerPcn;
    if (holds(AppRole::headOfOperators))
        return target == AppRole::operator_;
    if (holds(AppRole::headOfInstallation))
        return target == AppRole::installationEngineer &&
               privilege.typeCode.toUpper() == QStringLiteral("CHANGE_OBJECT");
    return false;
}

} // namespace zt
