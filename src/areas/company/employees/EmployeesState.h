#pragma once

#include "base/ValueType.h"

namespace zt {

// The company's employees. For now only what the invitation needs; the list itself, its roles
// and filters come with company administration.
struct EmployeesState
{
    // An invitation is being sent.
    bool inviting = false;

    ZT_VALUE(EmployeesState, inviting);
};

} // namespace zt
