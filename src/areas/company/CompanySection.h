#pragma once

#include "api/access/Roles.h"
#include "base/Enumeration.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

// The sections of the company page. Indexes 1, 2, 8, 11 and 12 belong to sections that have a
// label but no page, so no value stands for them and no user is offered them; the others keep
// their places.
ZT_ENUM(CompanySection, general = 0, monitoring = 3, installers = 4, cms = 5, accessRights = 6,
        employees = 7, gbr = 9, hubs = 10, readonly = 13)

// The SvgIcon drawn beside the section in the navigation.
QString companySectionIcon(CompanySection section);
// The section's name in the current language.
QString companySectionLabel(CompanySection section);

// What the navigation offers: an owner the nine sections in the order the administration is
// worked through (not the index order), everyone else the general information alone. Heads of
// operators, of the monitoring station and of installation are not offered more: what the
// rights page would let them change stays with the owner.
QList<CompanySection> visibleCompanySections(const RoleSet& roles);

} // namespace zt
