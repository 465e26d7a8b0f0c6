#include "areas/company/widgets/employees/EmployeeColumns.h"

#include <algorithm>

namespace zt {

EmployeeColumns EmployeeColumns::across(int left, int width)
{
    const int flexible = std::max(0, width - kPhoto - kPhone - kAccess - kMenu);
    const int employeeWidth = flexible * 4 / 15;
    EmployeeColumns columns;
    columns.photo = left;
    columns.employee = left + kPhoto;
    columns.phone = columns.employee + employeeWidth;
    columns.role = columns.phone + kPhone;
    columns.access = columns.role + (flexible - employeeWidth);
    columns.menu = columns.access + kAccess;
    columns.end = columns.menu + kMenu;
    return columns;
}

} // namespace zt
