/*
 * Connects the invitation's two functions to the company's API and its employees notifier; nothing
 * is requested until one of them is called.
 */
#include "areas/company/widgets/teams/ResponseTeamInvitation.h"

#include "areas/company/CompanyApi.h"
#include "areas/company/employees/EmployeesNotifier.h"
#include "areas/company/employees/InviteRoles.h"

#include <QtCore/QStringList>

namespace zt {

ResponseTeamInvitation companyResponseTeamInvitation(ProviderScope& scope)
{
    // Both lambdas hold the scope by reference, so it must outlive the returned struct and its
    // copies.
    return {.loadRoleId =
                [&scope] {
                    return scope.read(companyApiProvider)
                        .fetchInviteRoles()
                        .then([](const QList<QJsonObject>& roles) {
                            return responseTeamInviteRoleId(roles);
                        });
                },
            .invite =
                [&scope](const QString& email, const QString& roleId) {
                    // The notifier takes a list of roles, so the single id is wrapped in a list of
                    // one.
                    return scope.notifier(employeesProvider)
                        .inviteExistingEmployee(email, QStringList{roleId});
                }};
}

} // namespace zt
