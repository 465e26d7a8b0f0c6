/*
 * Builds the relative paths of the company requests, so that their spelling is kept in one place.
 * Fixed paths are returned whole; those with an id go through companyPath or employeePath, which
 * pass it through pathSegment. The results have no leading slash.
 */
#include "areas/company/CompanyPaths.h"

#include "api/http/PathSegment.h"

namespace zt::companypaths {

namespace {

// Only the company id goes through pathSegment here. The tail is added as it is, because it may
// hold slashes of its own, so a caller that puts an id in it must encode that first.
QString companyPath(const QString& companyId, const QString& tail)
{
    return QStringLiteral("company/") + pathSegment(companyId) + u'/' + tail;
}

QString employeePath(const char* base, const QString& employeeId, const char* action)
{
    // The base must end in a slash, as none is added between it and the id.
    return QLatin1String(base) + pathSegment(employeeId) + u'/' + QLatin1String(action);
}

} // namespace

QString publicProfile()
{
    return QStringLiteral("company/public-profile");
}

QString edit(const QString& companyId)
{
    return companyPath(companyId, QStringLiteral("edit"));
}

QString logoUpload()
{
    return QStringLiteral("company/upload");
}

QString rightsMatrix(const QString& companyId)
{
    return companyPath(companyId, QStringLiteral("roles/rights-matrix"));
}

QString rolePrivilege(const QString& companyId, const QString& roleId, const QString& privilegeId)
{
    // Company 7, role 3 and privilege 5 give company/7/roles/3/privileges/5.
    return companyPath(companyId, QStringLiteral("roles/") + pathSegment(roleId) +
                                      QStringLiteral("/privileges/") + pathSegment(privilegeId));
}

QString selfCreate()
{
    return QStringLiteral("company/self-create");
}

QString employeesByCompany()
{
    return QStringLiteral("company/employee/by-company");
}

QString inviteRoles()
{
    return QStringLiteral("company/employee/invite/roles");
}

QString inviteExisting()
{
    return QStringLiteral("company/employee/invite/existing");
}

QString employeeDelete(const QString& employeeId)
{
    return employeePath("company/employee/", employeeId, "delete");
}

QString employeeAdminUpdate(const QString& employeeId)
{
    return employeePath("web/user/employee/", employeeId, "admin-update");
}

QString employeeAccess(const QString& employeeId, bool enabled)
{
    // Both states share one path but for its last word: employee 4 gives company/employee/4/enable
    // when enabled is true, else company/employee/4/disable.
    return employeePath("company/employee/", employeeId, enabled ? "enable" : "disable");
}

QString employeePhoto(const QString& employeeId)
{
    return employeePath("web/user/employee/", employeeId, "upload");
}

QString hubs()
{
    return QStringLiteral("company/hubs");
}

QString teams(const QString& companyId, const QString& tail)
{
    // The tail is not encoded here either; team encodes its own id before calling.
    return companyPath(companyId, QStringLiteral("group/") + tail);
}

QString team(const QString& companyId, const QString& teamId, const QString& action)
{
    // Company 7, team 3 and the action "edit" give company/7/group/3/edit, with "group/" added by
    // teams and the rest of the front by companyPath.
    return teams(companyId, pathSegment(teamId) + u'/' + action);
}

QString myCompanies()
{
    return QStringLiteral("company/user/companies/my");
}

QString installerSettings()
{
    return QStringLiteral("company/installer-settings");
}

} // namespace zt::companypaths
