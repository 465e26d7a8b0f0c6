#pragma once

#include "areas/company/CompanyRole.h"
#include "base/ValueType.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>

#include <optional>

namespace zt {

// The company's roles with their privileges, and the page's choice among them.
struct RightsMatrixState
{
    QList<CompanyRole> roles;
    // Kept across reloads even when that role is gone; the page then shows the first role.
    std::optional<QString> selectedRoleId;
    // A load runs, or waits for the company.
    bool isLoading = true;
    // The last load failed so.
    std::optional<QString> error;
    // The changes in flight, each as privilegeChangeKey.
    QSet<QString> updatingPrivileges;

    ZT_VALUE(RightsMatrixState, roles, selectedRoleId, isLoading, error, updatingPrivileges);
};

QString privilegeChangeKey(const QString& roleId, const QString& privilegeId);

// The role the page shows: the chosen one, else the first; none without roles.
const CompanyRole* shownRole(const RightsMatrixState& state);

// The roles with every privilege of that id in that role set to the value; the other roles and
// fields stay as they are.
QList<CompanyRole> withPrivilege(const QList<CompanyRole>& roles, const QString& roleId,
                                 const QString& privilegeId, bool enabled);

} // namespace zt
