/*
 * Works on the matrix state without altering what it is given: shownRole points into the list
 * passed in, while withPrivilege returns a changed copy.
 */
#include "areas/company/rights/RightsMatrixState.h"

#include "base/TextForm.h"

namespace zt {

QString RightsMatrixState::toString() const
{
    return TextForm(*this).str();
}

QString privilegeChangeKey(const QString& roleId, const QString& privilegeId)
{
    return roleId + u'|' + privilegeId;
}

// The pointer leads into state.roles, so it is valid only as long as that list lives unchanged; do
// not keep it past the state or pass a temporary.
const CompanyRole* shownRole(const RightsMatrixState& state)
{
    if (state.roles.isEmpty())
        return nullptr;
    if (state.selectedRoleId) {
        for (const CompanyRole& role : state.roles) {
            if (role.id == *state.selectedRoleId)
                return &role;
        }
    }
    return &state.roles.first();
}

QList<CompanyRole> withPrivilege(const QList<CompanyRole>& roles, const QString& roleId,
                                 const QString& privilegeId, bool enabled)
{
    QList<CompanyRole> changed = roles;
    for (CompanyRole& role : changed) {
        if (role.id != roleId)
            continue;
        for (CompanyPrivilege& privilege : role.privileges) {
            if (privilege.id == privilegeId)
                privilege.enabled = enabled;
        }
    }
    return changed;
}

} // namespace zt
