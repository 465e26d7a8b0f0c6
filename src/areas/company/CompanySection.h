#pragma once

#include "base/Enumeration.h"

#include <QtCore/QString>

namespace zt {

// The sections of the company page. Indexes 1, 2, 8, 11 and 12 belong to sections that have a
// label but no page, so no value stands for them; the others keep their places.
ZT_ENUM(CompanySection, general = 0, monitoring = 3, installers = 4, cms = 5, accessRights = 6,
        employees = 7, gbr = 9, hubs = 10, readonly = 13)

// The SvgIcon drawn beside the section in the navigation.
QString companySectionIcon(CompanySection section);

} // namespace zt
