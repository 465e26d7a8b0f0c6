#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"

#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt::dev {

class DevServer;

// The company's employees, to a signed-in caller of that company:
// - GET "company/employee/invite/roles": the roles an employee may be given, {"data": [{"id",
//   "name", "description"}, …]}: the role codes, a role of the company's own naming and one
//   without an id; the response-team role ("Группа реагирования (ГБР)") is not the first.
// - POST "company/employee/invite/existing" {"email", "roleId"}: records the invitation and
//   adds the person to the roster (or the role to a person already there). An address that
//   belongs to no user (unknownAddress()) is refused with 400, and so is a role the company does
//   not offer, as the service does; refuseInvite(n) refuses the n-th invitation from then on.
// - GET "company/employee/by-company?companyId=": the roster in every form the service writes
//   an employee in; photos served under "/files/employee-photos/", one on another host.
// - POST "company/employee/<id>/enable" and "/disable", DELETE ".../delete": change the roster.
// - PUT "web/user/employee/<id>/admin-update": stores the keys given; 409 for an e-mail that
//   another employee has.
// - POST "web/user/employee/<id>/upload", part "file": replaces the served photo under the same
//   address and answers "data"."url"; an empty file is refused.
class DemoCompanyEmployees
{
    Q_DISABLE_COPY_MOVE(DemoCompanyEmployees)

public:
    struct Invitation
    {
        QString companyId;
        QString email;
        QString roleId;
    };
    struct Update
    {
        QString employeeId;
        QJsonObject body;
    };

    DemoCompanyEmployees() = default;

    static QString unknownAddress() { return QStringLiteral("nobody@zorvel.test"); }
    static QString photoPath(const QString& employeeId, const QString& kind);

    void addDemoData();
    // Replaces the roles a company offers.
    void setRoles(const QString& companyId, QJsonArray roles);
    // Replaces the company's roster.
    void setEmployees(const QString& companyId, QList<QJsonObject> employees);
    const QList<QJsonObject>& employees(const QString& companyId) const;
    // Every later roles call is answered so until cleared.
    void setRolesReply(std::optional<CannedReply> reply) { m_rolesReply = std::move(reply); }
    // Every later roster call is answered so until cleared.
    void setEmployeesReply(std::optional<CannedReply> reply)
    {
        m_employeesReply = std::move(reply);
    }
    // The n-th invitation from now (1 the next) is refused.
    void refuseInvite(int number) { m_refusedInvite = m_inviteCount + number; }
    // Every later write to an employee is answered with that status until cleared.
    void setWriteRefusal(std::optional<int> status) { m_writeRefusal = status; }
    // The invitations the double took, in order.
    const QList<Invitation>& invitations() const { return m_invitations; }
    const QList<Update>& updates() const { return m_updates; }
    // The photo bytes served under that address.
    QByteArray photo(const QString& address) const { return m_photos.value(address).bytes; }

    void install(DevServer& server, const DemoAccess& access);

private:
    struct Photo
    {
        QByteArray bytes;
        QByteArray contentType;
    };

    CannedReply invite(const ReceivedRequest& request, const DemoCaller& caller);
    CannedReply roster(const ReceivedRequest& request, const DemoCaller& caller) const;
    CannedReply employeeCall(const ReceivedRequest& request, const DemoCaller& caller);
    CannedReply userCall(const ReceivedRequest& request, const DemoCaller& caller);
    CannedReply update(const QString& companyId, const QString& employeeId,
                       const ReceivedRequest& request);
    CannedReply upload(const QString& companyId, const QString& employeeId,
                       const ReceivedRequest& request);
    QJsonObject* employee(const QString& companyId, const QString& employeeId);
    QJsonArray roleObjects(const QString& companyId, const QJsonArray& roleIds) const;
    void servePhoto(const QString& address, const QByteArray& bytes, const QByteArray& type);

    DevServer* m_server = nullptr;
    DemoAccess::Identify m_identify;
    QHash<QString, QJsonArray> m_roles;
    QHash<QString, QList<QJsonObject>> m_employees;
    QHash<QString, Photo> m_photos;
    std::optional<CannedReply> m_rolesReply;
    std::optional<CannedReply> m_employeesReply;
    std::optional<int> m_writeRefusal;
    int m_inviteCount = 0;
    int m_refusedInvite = -1;
    int m_nextId = 1000;
    QList<Invitation> m_invitations;
    QList<Update> m_updates;
};

} // namespace zt::dev
