#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"
#include "devserver/ReceivedRequest.h"

#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QSet>
#include <QtCore/QString>

namespace zt::dev {

class DevServer;

// Who besides the company may reach a device of the maker's line: its installation engineers
// and the client accounts it is shared with.
//
// Engineers: GET "noda/engineer?deviceId=" lists a device's assignments under "data", their
// "assignedAt" in several forms (an offset, "Z", local time, no date at all, empty); GET
// "noda/engineer/company" the company's installation engineers, some without names; POST
// "noda/engineer/assign" {"email", "deviceId"} assigns and DELETE "noda/engineer/assign" with
// the query "deviceId" and "email" unassigns.
//
// Client users: GET "noda/user/access?deviceId=" lists the accounts of a device, as a bare list
// for the pharmacy's noda and under "data" for the others; POST "noda/user/invite" and
// "noda/user/access/client-admin" {"deviceId", "email", "clientAdmin"} invite and set the admin
// flag, DELETE "noda/user/access" with the query "deviceId" and "email" removes.
//
// Only an owner or a head of installation may change either: anyone else is answered 403. The
// refusing engineer's assignment and unassignment are answered 200 with {"code": 7}; an
// unknown engineer or user is 404, a missing e-mail 400.
class DemoDeviceAccess
{
    Q_DISABLE_COPY_MOVE(DemoDeviceAccess)

public:
    // The device whose client users come as a bare list.
    static inline const QString bareListDevice = QStringLiteral("n-20");
    // An engineer of the company whom the service refuses inside a 200 answer.
    static inline const QString refusingEngineer = QStringLiteral("refused.engineer@zorvel.test");

    DemoDeviceAccess() = default;

    // The company's engineers; assignments and client users on the pharmacy's noda and on the
    // first device of the objects list.
    void addDemoData();
    // The first device of the objects list, whose client users come under "data".
    static QString dataListDevice();

    void setCompanyEngineers(QJsonArray engineers) { m_company = std::move(engineers); }
    void setAssignments(const QString& deviceId, QJsonArray assignments);
    void setClientUsers(const QString& deviceId, QJsonArray users);
    QJsonArray assignments(const QString& deviceId) const { return m_assignments.value(deviceId); }
    QJsonArray clientUsers(const QString& deviceId) const { return m_clients.value(deviceId); }

    void install(DevServer& server, const DemoAccess& access);

private:
    std::optional<CannedReply> refusal(const ReceivedRequest& request) const;
    CannedReply listEngineers(const ReceivedRequest& request) const;
    CannedReply assign(const ReceivedRequest& request);
    CannedReply unassign(const ReceivedRequest& request);
    CannedReply listClients(const ReceivedRequest& request) const;
    CannedReply invite(const ReceivedRequest& request);
    CannedReply setClientAdmin(const ReceivedRequest& request);
    CannedReply removeClient(const ReceivedRequest& request);

    QJsonArray m_company;
    QHash<QString, QJsonArray> m_assignments;
    QHash<QString, QJsonArray> m_clients;
    DemoAccess::Identify m_identify;
    int m_nextId = 1;
};

} // namespace zt::dev
