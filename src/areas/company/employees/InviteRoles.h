#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

// A role the company offers for an invitation, as "company/employee/invite/roles" lists it. The
// service names the id and the label under several keys, so the first present one counts; an
// empty text counts as present.

// "id", else "roleId", else "statusId", in its text form; "" when none is present.
QString inviteRoleId(const QJsonObject& role);
// "description", else "roleName", "name", "title", and the id itself when a role has no label.
QString inviteRoleName(const QJsonObject& role);

// The role a response-team member is invited with: the first role whose label in upper case
// holds "GBR" or "ГБР", else the first role; "" when there are no roles.
QString responseTeamInviteRoleId(const QList<QJsonObject>& roles);

} // namespace zt
