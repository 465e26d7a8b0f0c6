#include "areas/company/employees/EmployeesState.h"

#include "base/TextForm.h"

namespace zt {

QString EmployeesState::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
