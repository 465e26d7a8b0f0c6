#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"

#include <QtCore/QHash>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt::dev {

class DevServer;

// The company roles' rights, to a signed-in caller of that company:
// - GET "company/<id>/roles/rights-matrix": {"data": {"roles", "groups"}}; the demo company's
//   groups have titles that are empty, absent or a code, one group of a code the console does
//   not know, privileges with "enforced" false and a role entry whose "enabled" is a text.
// - PATCH "company/<id>/roles/<role>/privileges/<privilege>" {"enabled"}: stores the flag in
//   every group that lists the privilege; refusePrivilegeChanges refuses each change.
class DemoCompanyRights
{
    Q_DISABLE_COPY_MOVE(DemoCompanyRights)

public:
    struct Change
    {
        QString companyId;
        QString roleId;
        QString privilegeId;
        QJsonValue enabled;
    };

    DemoCompanyRights() = default;

    void addDemoData();
    // Replaces a company's matrix ("data" of the answer).
    void setMatrix(const QString& companyId, QJsonObject matrix);
    QJsonObject matrix(const QString& companyId) const { return m_matrices.value(companyId); }
    // Every later matrix call is answered so until cleared.
    void setMatrixReply(std::optional<CannedReply> reply) { m_matrixReply = std::move(reply); }
    // Every later change is refused with that status until cleared.
    void refusePrivilegeChanges(std::optional<int> status) { m_changeRefusal = status; }
    // Whether the role holds the privilege now; none when the matrix does not list them.
    std::optional<bool> enabled(const QString& companyId, const QString& roleId,
                                const QString& privilegeId) const;
    const QList<Change>& changes() const { return m_changes; }

    void install(DevServer& server, const DemoAccess& access);

private:
    CannedReply change(const ReceivedRequest& request, const DemoCaller& caller);

    QString m_prefix;
    QHash<QString, QJsonObject> m_matrices;
    std::optional<CannedReply> m_matrixReply;
    std::optional<int> m_changeRefusal;
    QList<Change> m_changes;
};

} // namespace zt::dev
