#pragma once

#include "base/ValueType.h"

#include <QtCore/QString>

#include <optional>

namespace zt {

// A move to another company while it runs: the account menu marks the option and keeps the
// others from being chosen meanwhile.
struct CompanySwitchState
{
    // The key of the option being switched to (CompanyOption::key); none while no switch runs.
    std::optional<QString> switchingTo;

    ZT_VALUE(CompanySwitchState, switchingTo);
};

} // namespace zt
