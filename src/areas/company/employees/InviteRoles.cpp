/*
 * Reads the id and label of an invitation role from its raw JSON and picks the role for a
 * response-team member.
 */
#include "areas/company/employees/InviteRoles.h"

#include "api/envelope/JsonReaders.h"

namespace zt {

QString inviteRoleId(const QJsonObject& role)
{
    return json::text(role, {"id", "roleId", "statusId"});
}

QString inviteRoleName(const QJsonObject& role)
{
    return json::text(role, {"description", "roleName", "name", "title", "id"});
}

QString responseTeamInviteRoleId(const QList<QJsonObject>& roles)
{
    // List order decides between several matches. Labels "Guard" and "gbr crew" give the second
    // role's id.
    for (const QJsonObject& role : roles) {
        const QString name = inviteRoleName(role).toUpper();
        if (name.contains(QStringLiteral("GBR")) || name.contains(QStringLiteral("ГБР")))
            return inviteRoleId(role);
    }
    return roles.isEmpty() ? QString() : inviteRoleId(roles.first());
}

} // namespace zt
