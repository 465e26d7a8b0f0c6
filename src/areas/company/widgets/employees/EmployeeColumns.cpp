#include "areas/company/widgets/employees/EmployeeColumns.h"

#include <algorithm>

namespace zt {

EmployeeColumns EmployeeColumns::across(int left, int width)
{
    // In the smallest window the fixed columns would leave the names a few pixels: the phone
    // and the access columns give up some of their width first, down to what their cells need.
    int phone = kPhone;
    int access = kAccess;
    int deficit = kLeastFlexible - (width - kPhoto - phone - access - kMenu);
    if (deficit > 0) {
        const int phoneCut = std::min(deficit, kPhone - kLeastPhone);
        phone -= phoneCut;
        deficit -= phoneCut;
        access -= std::min(deficit, kAccess - kLeastAccess);
    }
    const int flexible = std::max(0, width - kPhoto - phone - access - kMenu);
    const int employeeWidth = flexible * 4 / 15;
    EmployeeColumns columns;
    columns.photo = left;
    columns.employee = left + kPhoto;
    columns.phone = columns.employee + employeeWidth;
    columns.role = columns.phone + phone;
    columns.access = columns.role + (flexible - employeeWidth);
    columns.menu = columns.access + access;
    columns.end = columns.menu + kMenu;
    return columns;
}

} // namespace zt
