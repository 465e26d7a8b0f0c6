#pragma once

#include "base/Enumeration.h"

namespace zt {

// The role texts of a session are matched against these in this order; unknown catches the rest.
ZT_ENUM(AppRole, owner, headOfPcn, engineerPcn, headOfInstallation, installationEngineer,
        headOfOperators, operator_, readonlyOperator, gbr, personalUser, unknown)

} // namespace zt
