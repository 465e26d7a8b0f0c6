#pragma once

#include "api/access/Roles.h"

namespace zt {

struct CompanyPrivilege;
struct CompanyRole;

// Whether the signed-in user may switch the privilege of the role. An owner may switch every
// one. A head of a department only those of the roles under it (the first head role held
// decides): the CMS head the CMS engineers', the operators' head the operators', the head of
// installation the installation engineers' that change objects. Anyone else none.
bool canEditRolePrivileges(const CompanyRole& role, const CompanyPrivilege& privilege,
                           const RoleSet& signedInRoles);

} // namespace zt
