#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"
#include "devserver/ReceivedRequest.h"

#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <optional>

namespace zt::dev {

class DemoResponseTeams;
class DevServer;

// The primary ("active") and backup ("reserve") response teams of each device of the maker's
// line and each virtual object:
// - GET "noda/<device>/groups" and "noda/virtual-objects/<id>/groups": {"activeGroups",
//   "reserveGroups"} under "data", or at the top of the body for an object stored so;
// - POST ".../group/<team>/<active|reserve>/add" and ".../remove" without a body: the caller's
//   company team joins the end of the column, or leaves it, answered with code 0. A team already
//   there, or not there, changes nothing; a team the company lacks is a 404, another column a
//   400, an unknown object a 404.
// Each id is one path segment as sent, so an encoded "/" or ".." stays inside it. The demo data
// gives the objects of the demo incidents their teams, every device and virtual object of the
// objects list an assignment (a few with teams, one of them beyond the roster's first page), and
// one device and one virtual object their lists at the top of the body.
class DemoObjectTeams
{
    Q_DISABLE_COPY_MOVE(DemoObjectTeams)

public:
    enum class Shape
    {
        underData,
        atTop
    };
    // "groups" (the reads), "add" or "remove".
    using Action = QString;

    DemoObjectTeams() = default;

    void addDemoData();
    void setDeviceGroups(const QString& deviceId, QJsonArray active, QJsonArray reserve,
                         Shape shape = Shape::underData);
    void setVirtualObjectGroups(const QString& virtualObjectId, QJsonArray active,
                                QJsonArray reserve, Shape shape = Shape::underData);
    // The assignment as the service keeps it; empty lists for an unknown object.
    QJsonObject deviceGroups(const QString& deviceId) const;
    QJsonObject virtualObjectGroups(const QString& virtualObjectId) const;
    // Every later call of that action is answered so until cleared.
    void setRefusal(const Action& action, std::optional<CannedReply> refusal);
    // Where an added team's record comes from: the caller's company roster.
    void setRoster(const DemoResponseTeams& roster) { m_roster = &roster; }

    void install(DevServer& server, const DemoAccess& access);

private:
    struct Stored
    {
        QJsonObject lists;
        Shape shape = Shape::underData;
    };

    void installDeviceRoutes(const QString& deviceId);
    CannedReply call(const ReceivedRequest& request);
    CannedReply change(const QString& key, const QString& companyId, const QString& teamId,
                       const QString& column, const Action& action);

    // "<device>" or "virtual-objects/<id>", the ids decoded.
    QHash<QString, Stored> m_objects;
    QHash<Action, CannedReply> m_refusals;
    const DemoResponseTeams* m_roster = nullptr;
    DevServer* m_server = nullptr;
    QString m_prefix;
    DemoAccess::Identify m_identify;
};

} // namespace zt::dev
