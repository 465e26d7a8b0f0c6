#pragma once

#include "areas/company/CompanyPrivilege.h"
#include "areas/company/CompanyRole.h"
#include "base/ValueType.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

// The label of a privilege group code in the current language; the code is upper-cased first.
std::optional<QString> privilegeGroupCodeLabel(const QString& code);

// The heading a privilege is shown under: the group's title from the service, else its code's
// label, else the code, else "Access rights".
QString privilegeGroupLabel(const CompanyPrivilege& privilege);

// What a privilege's row is titled with: its title, else its code.
QString privilegeDisplayTitle(const CompanyPrivilege& privilege);

struct PrivilegeGroup
{
    QString label;
    QList<CompanyPrivilege> privileges;

    ZT_VALUE(PrivilegeGroup, label, privileges);
};

// The role's shown privileges (those it is enforced on) by group, each group keeping the
// role's order. The groups follow the headings of the current language; groups under another
// heading come last, and groups of one place keep the order of their first privilege.
QList<PrivilegeGroup> groupPrivileges(const CompanyRole& role);

} // namespace zt
