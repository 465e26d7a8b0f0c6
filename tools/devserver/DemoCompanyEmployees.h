#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"

#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt::dev {

class DevServer;

// Inviting the company's employees, to a signed-in caller:
// - GET "company/employee/invite/roles": the roles an employee may be given, {"data": [{"id",
//   "name", "description"}, …]}; the response-team role ("Группа реагирования (ГБР)") is the
//   third, not the first.
// - POST "company/employee/invite/existing" {"email", "roleId"}: records the invitation and
//   answers code 0. An address that belongs to no user (unknownAddress()) is refused with 400
//   and an error envelope, and so is a role the company does not offer, as the service does.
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

    DemoCompanyEmployees() = default;

    static QString unknownAddress() { return QStringLiteral("nobody@zorvel.test"); }

    void addDemoData();
    // Replaces the roles a company offers.
    void setRoles(const QString& companyId, QJsonArray roles);
    // Every later roles call is answered so until cleared.
    void setRolesReply(std::optional<CannedReply> reply) { m_rolesReply = std::move(reply); }
    // The invitations the double took, in order.
    const QList<Invitation>& invitations() const { return m_invitations; }

    void install(DevServer& server, const DemoAccess& access);

private:
    CannedReply invite(const ReceivedRequest& request, const DemoCaller& caller);

    QHash<QString, QJsonArray> m_roles;
    std::optional<CannedReply> m_rolesReply;
    QList<Invitation> m_invitations;
};

} // namespace zt::dev
