#pragma once

#include "areas/company/CompanyRole.h"
#include "base/ValueType.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace zt {

// The roles a person may hold together: a head role brings the role under it, the read-only
// operator holds no other role, and locked roles are shown but never changed.

// The codes whose roles a dialog shows but does not change.
QSet<QString> ownerRoleCodes();

// One row of the role editor.
struct RoleCheckboxRow
{
    CompanyRole role;
    bool ticked = false;
    bool disabled = false;
    std::optional<QString> hint;

    ZT_VALUE(RoleCheckboxRow, role, ticked, disabled, hint);
};

// The editor's rows for the roles, in their order, given the ids ticked by the user (in the
// order they were ticked), the locked codes (upper-case) and the hint of a locked row.
QList<RoleCheckboxRow> roleCheckboxRows(const QList<CompanyRole>& roles,
                                        const QStringList& selected,
                                        const QSet<QString>& lockedCodes,
                                        const std::optional<QString>& lockedHint);

// The ids sent for a selection: the selected ones in their order, then for each selected head
// role, in role order, its subordinate's id when the company has that role and it is not yet
// listed. Of two roles with one code the later one counts.
QStringList expandRoleIds(const QStringList& selected, const QList<CompanyRole>& roles);

} // namespace zt
