#pragma once

#include <QtCore/QString>

// Every path of the company calls, relative to the REST base, in one place. Ids go in through
// pathSegment, so an id holding "/", "?" or ".." stays one segment of its own path.
namespace zt::companypaths {

QString publicProfile();
QString edit(const QString& companyId);
QString logoUpload();
QString rightsMatrix(const QString& companyId);
QString rolePrivilege(const QString& companyId, const QString& roleId, const QString& privilegeId);
QString selfCreate();
QString employeesByCompany();
QString inviteRoles();
QString inviteExisting();
QString employeeDelete(const QString& employeeId);
QString employeeAdminUpdate(const QString& employeeId);
// ".../enable" or ".../disable".
QString employeeAccess(const QString& employeeId, bool enabled);
QString employeePhoto(const QString& employeeId);
QString hubs();
// "company/<id>/group/<tail>": "filter" and "create".
QString teams(const QString& companyId, const QString& tail);
// "company/<id>/group/<team>/<action>": "edit", "delete", "activate", "deactivate".
QString team(const QString& companyId, const QString& teamId, const QString& action);
QString myCompanies();
QString installerSettings();

} // namespace zt::companypaths
