#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"
#include "devserver/ReceivedRequest.h"

#include <QtCore/QHash>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt::dev {

class DevServer;

// The response teams (crews) of each company, to a signed-in caller of that same company:
// - POST "company/<id>/group/filter" {"callSign", "showAll", "page", "size"}: the teams whose
//   call sign contains the text in any letter case, all of them for "showAll" true and only the
//   deactivated ones for false, as {"data": {"data": [...], "totalPage": n}}.
// - POST "company/<id>/group/create" and "company/<id>/group/<team>/edit" with the editor's body,
//   "company/<id>/group/<team>/delete", ".../activate" and ".../deactivate": they change the
//   roster and answer code 0; an unknown team is a 404 envelope.
// Each id is one path segment as sent, so an encoded "/" stays inside it. The demo data gives
// Zorvel Security (c-100) 120 teams, some deactivated, some with several phones, some without a
// vehicle or a plate, some with a base address; Steppe Guard (c-200) has three.
class DemoResponseTeams
{
    Q_DISABLE_COPY_MOVE(DemoResponseTeams)

public:
    // The last segment of each call's path: "filter", "create", "edit", "delete", "activate",
    // "deactivate".
    using Action = QString;

    DemoResponseTeams() = default;

    void addDemoData();
    void setTeams(const QString& companyId, QList<QJsonObject> teams);
    QList<QJsonObject> teams(const QString& companyId) const { return m_teams.value(companyId); }
    // Every later call of that action is answered so until cleared.
    void setRefusal(const Action& action, std::optional<CannedReply> refusal);

    void install(DevServer& server, const DemoAccess& access);

private:
    CannedReply teamCall(const ReceivedRequest& request);
    CannedReply filter(const QString& companyId, const QJsonObject& body) const;
    CannedReply create(const QString& companyId, const QJsonObject& body);
    CannedReply change(const QString& companyId, const QString& teamId, const Action& action,
                       const QJsonObject& body);

    QString m_prefix;
    DemoAccess::Identify m_identify;
    QHash<QString, QList<QJsonObject>> m_teams;
    QHash<Action, CannedReply> m_refusals;
    int m_lastId = 5000;
};

} // namespace zt::dev
