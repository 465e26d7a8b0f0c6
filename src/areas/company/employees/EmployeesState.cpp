/*
 * Works out which employees the page shows from the role filter and the search in its state. The
 * result is computed anew at each call and the state's own list is left as it is.
 */
#include "areas/company/employees/EmployeesState.h"

#include "base/TextForm.h"

namespace zt {

namespace visibleemployees {

// Compares whole role names: with "Operator, Guard" the filter "guard" passes, while "guar" does
// not.
bool passesRole(const CompanyEmployee& employee, const QString& filter)
{
    if (filter == allRolesFilter())
        return true;
    // An employee without a role name is seen only under the "*" filter.
    if (employee.roleName.isEmpty())
        return false;
    const QString wanted = filter.toLower();
    const QStringList parts = employee.roleName.split(u',');
    return std::any_of(parts.cbegin(), parts.cend(), [&wanted](const QString& part) {
        return part.trimmed().toLower() == wanted;
    });
}

bool passesQuery(const CompanyEmployee& employee, const QString& lowered)
{
    if (lowered.isEmpty())
        return true;
    return employee.name.toLower().contains(lowered) ||
           employee.email.toLower().contains(lowered) || employee.phone.toLower().contains(lowered);
}

} // namespace visibleemployees

QString EmployeesState::toString() const
{
    return TextForm(*this).str();
}

QList<CompanyEmployee> visibleEmployees(const EmployeesState& state)
{
    // Lower-cased once for the whole list; passesQuery relies on getting it that way.
    const QString lowered = state.query.toLower();
    QList<CompanyEmployee> shown;
    for (const CompanyEmployee& employee : state.employees) {
        if (visibleemployees::passesRole(employee, state.roleFilter) &&
            visibleemployees::passesQuery(employee, lowered))
            shown.append(employee);
    }
    return shown;
}

} // namespace zt
