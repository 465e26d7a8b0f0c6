#pragma once

#include "app/state/Provider.h"
#include "areas/company/teams/PageWithTotal.h"
#include "areas/company/teams/ResponseTeam.h"

#include <QtCore/QFuture>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

class HttpClient;
struct CompanyDetails;
struct CompanyEmployee;
struct CompanyRole;
class CompanyProfileFields;
struct CompanyHubsResult;
struct NewCompany;
struct GrantedObject;

// The company calls on the main client. Their paths are CompanyPaths; what each sends and how it
// reads the answer is said at the call. A later company call joins them here.
class CompanyApi
{
public:
    explicit CompanyApi(HttpClient& client);

    // GET "company/public-profile": the profile of the caller's current company. The envelope is
    // not checked: an answer whose "data" is no object, a refusal included, fails with
    // JsonShapeFailure naming the path; answers of 500 and more and transport failures with
    // HttpFailure.
    QFuture<CompanyDetails> fetchCompanyPublicProfile();
    // POST "company/<id>/edit" with the fields as the body, in their order. Done only for a 2xx
    // answer whose envelope code is absent or 0; a refusal fails with HttpFailure and "Could not
    // update the data.", so that it is never reported as saved.
    QFuture<void> editCompany(const QString& companyId, const CompanyProfileFields& fields);
    // POST "company/upload", multipart: the one part "file" holding the file under its own name,
    // streamed from disk. Done only as editCompany is; a refusal fails with HttpFailure and
    // "Could not upload the logo.", a file that cannot be read with UploadFileUnreadable.
    QFuture<void> uploadLogo(const QString& filePath);
    // GET "company/user/companies/my": the entries of the user's companies and personal account
    // as the service sends them, the objects of the envelope's "data" (or of a bare list). A
    // refusal fails with HttpFailure and "Could not load the company list"; a "data" that is no
    // list lists nothing.
    QFuture<QList<QJsonObject>> fetchMyCompanies();
    // POST "company/self-create": a company of the caller's own; gives its id, "data"."id" in
    // its text form. A refusal, also inside a 2xx answer, fails with HttpFailure and "Could not
    // create the company"; an answer without an id (no "data" object, an id absent, blank, a
    // list or an object) with JsonShapeFailure and "The server did not return the id of the
    // created company".
    QFuture<QString> selfCreateCompany(const NewCompany& company);
    // The hub status dictionary (requestHubStatuses).
    QFuture<QList<QJsonObject>> fetchHubStatuses();
    // POST "company/hubs": one page of 50 of the company's hubs and devices, with no status
    // chosen, the maintenance filter (null for every unit) and the search. An answer outside 2xx
    // fails with HttpFailure, so that a refusal never reads as a company without hubs.
    QFuture<CompanyHubsResult> requestCompanyHubs(std::optional<bool> underMaintenance, int page,
                                                  const QString& search);
    // GET "company/employee/invite/roles": the roles an employee may be invited with, the
    // objects of the answer's "data" list; a "data" that is no list gives none. The envelope is
    // not looked at; answers of 500 and more and transport failures fail.
    QFuture<QList<QJsonObject>> fetchInviteRoles();
    // POST "company/employee/invite/existing" {"email", "roleId"}: gives the user with that
    // e-mail the role in the company. A refusal, also inside a 2xx answer, fails with
    // HttpFailure and "Could not add the employee".
    QFuture<void> inviteExistingEmployee(const QString& email, const QString& roleId);
    // The same roles as the employees section reads them: "id", "name" and "description" of
    // each object of "data", the roles without an id dropped. An object body without a "data"
    // list, a refusal included, and an empty body give none; a body that is a text or a list,
    // or an element of "data" that is no object, fails with JsonShapeFailure, so that the roles
    // shown before stay.
    QFuture<QList<CompanyRole>> fetchCompanyRoles();
    // GET "company/employee/by-company?companyId=<id>": the company's people
    // (readCompanyEmployees). A refusal, also inside a 2xx answer, fails with HttpFailure and
    // "Could not load employees"; a list of another shape with JsonShapeFailure.
    QFuture<QList<CompanyEmployee>> fetchEmployees(const QString& companyId);
    // The employee's writes. Each is done only for a 2xx answer whose envelope code is absent or
    // 0; a refusal fails with HttpFailure and the call's own message.
    // DELETE "company/employee/<id>/delete".
    QFuture<void> deleteEmployee(const QString& employeeId);
    // PUT "web/user/employee/<id>/admin-update": "email", "firstName", "lastName",
    // "contactPhone" each only when given, in that order, and "roleIds" always.
    QFuture<void> updateEmployee(const QString& employeeId, const std::optional<QString>& phone,
                                 const std::optional<QString>& email,
                                 const std::optional<QString>& firstName,
                                 const std::optional<QString>& lastName,
                                 const QStringList& roleIds);
    // POST "company/employee/<id>/enable" or ".../disable", no body.
    QFuture<void> setEmployeeAccess(const QString& employeeId, bool on);
    // POST "web/user/employee/<id>/upload", multipart: the one part "file" holding the file
    // under its own name, streamed from disk. Gives "data"."url" ("" when "data" is no object).
    // A file that cannot be read fails with UploadFileUnreadable and nothing is sent.
    QFuture<QString> uploadEmployeePhoto(const QString& employeeId, const QString& filePath);

    // GET "company/<id>/roles/rights-matrix": the roles with their privileges
    // (readRightsMatrix). A refusal, also inside a 2xx answer, fails with HttpFailure and
    // "Could not load the rights matrix".
    QFuture<QList<CompanyRole>> fetchRightsMatrix(const QString& companyId);
    // PATCH "company/<id>/roles/<role>/privileges/<privilege>" {"enabled"}. Done only as the
    // employee's writes are; a refusal fails with "Could not change the access right.".
    QFuture<void> setRolePrivilege(const QString& companyId, bool enabled,
                                   const QString& privilegeId, const QString& roleId);

    // POST "company/<id>/group/filter", 50 teams a page: the teams of "data"."data" and the
    // page count of "data"."totalPage" (truncated and held in the int range; 1 when absent or no
    // number). A "data" that is no object is an empty page; a list or an element of another kind
    // fails with JsonShapeFailure. A refusal (an answer outside 2xx, or an envelope code other
    // than 0) fails with HttpFailure, so that it does not pass for an empty roster.
    QFuture<PageWithTotal<ResponseTeam>> fetchResponseTeamsPage(const QString& companyId,
                                                                bool showAll,
                                                                const QString& callSign = {},
                                                                int page = 0);
    // The roster's writes. Each is done only for a 2xx answer whose envelope code is absent or
    // 0; a refusal fails with HttpFailure and the service's message.
    QFuture<void> createResponseTeam(const QString& companyId, const QJsonObject& body);
    QFuture<void> editResponseTeam(const QString& companyId, const QString& teamId,
                                   const QJsonObject& body);
    QFuture<void> deleteResponseTeam(const QString& companyId, const QString& teamId);
    QFuture<void> setResponseTeamActive(const QString& companyId, const QString& teamId,
                                        bool active);

    // The read-only access calls. Each fails with HttpFailure and its own text on a refusal
    // (an answer outside 2xx, or an envelope code other than 0); a list is read from "data" of
    // an envelope or from a bare list body, and anything else lists nothing.
    // GET "readonly-access/operators": the operators as the service sent them.
    QFuture<QList<QJsonObject>> fetchReadonlyOperators();
    // GET "readonly-access/users/<id>/objects/detailed".
    QFuture<QList<GrantedObject>> fetchGrantedObjects(const QString& operatorId);
    // POST "readonly-access/users/<id>/objects" {"objectNumber", "canProcessIncidents"}: grants
    // the object, or changes the incident handling of one already granted.
    QFuture<void> grantReadonlyObject(const QString& operatorId, const QString& objectNumber,
                                      bool canProcessIncidents);
    // DELETE "readonly-access/users/<id>/objects/<number>".
    QFuture<void> revokeReadonlyObject(const QString& operatorId, const QString& objectNumber);

private:
    HttpClient& m_client;
};

extern const Provider<CompanyApi> companyApiProvider;

} // namespace zt
