#pragma once

#include "app/state/ProviderScope.h"

#include <QtCore/QFuture>
#include <QtCore/QString>

#include <functional>

namespace zt {

// How the response teams page invites a team member: the role an invitation gives (from the
// company's invitation roles, "" when there is none to give) and the invitation itself of an
// existing employee by e-mail in that role.
struct ResponseTeamInvitation
{
    std::function<QFuture<QString>()> loadRoleId;
    std::function<QFuture<void>(const QString& email, const QString& roleId)> invite;
};

// The company's own: its invitation roles and the employees' invitation.
ResponseTeamInvitation companyResponseTeamInvitation(ProviderScope& scope);

} // namespace zt
