#pragma once

#include "areas/company/CompanyRole.h"
#include "areas/company/employees/CompanyEmployee.h"
#include "base/ValueType.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace zt {

// The role filter's entry that lets every employee through.
inline QString allRolesFilter()
{
    return QStringLiteral("*");
}

// The company's employees and the page's choices over them.
struct EmployeesState
{
    // As the service last listed them, in its order.
    QList<CompanyEmployee> employees;
    // The roles an employee may be given, without privileges.
    QList<CompanyRole> roles;
    // The role filter's choices: "*" first, then the roles' labels, each once.
    QStringList roleOptions{allRolesFilter()};
    QString roleFilter = allRolesFilter();
    // The search as typed, neither trimmed nor lower-cased.
    QString query;
    bool loading = false;
    // Counts the uploaded photos; joined to the photo addresses so that a changed photo is
    // fetched again although its address stayed.
    int photoRevision = 0;

    ZT_VALUE(EmployeesState, employees, roles, roleOptions, roleFilter, query, loading,
             photoRevision);
};

// The employees that pass the role filter and the search, in list order. The filter compares
// the label with the parts of the service's role names, trimmed and in any case; the search
// looks, in any case, for the query as typed in the name, the e-mail and the phone.
QList<CompanyEmployee> visibleEmployees(const EmployeesState& state);

} // namespace zt
