#pragma once

#include "app/state/Provider.h"

#include <QtCore/QFuture>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

class HttpClient;
struct AlarmAssignment;
struct DispatcherAlarm;
struct DispatcherTeam;

// The dispatcher's calls on the main client. Every id goes into its path as one segment. Each
// call fails with HttpFailure for a transport failure or an answer of 500 and more, as the
// client does, and with JsonShapeFailure when an element of the answer's list is not an object:
// nothing partial is returned.
class DispatcherApi
{
public:
    explicit DispatcherApi(HttpClient& client);

    // GET "dispatcher/alarms/active/" + company id. An answer outside 2xx is no failure: the
    // history stands in for it (GET "dispatcher/alarms/history/" + company id, "size" = 100),
    // keeping only its tasks of the four task codes. A refused history fails. Only tasks with
    // both a team and an alarm are kept, in the service's order.
    QFuture<QList<AlarmAssignment>> fetchActiveAlarms(const QString& companyId);
    // GET "dispatcher/alarms/gbrs/" + company id + "/active"; teams without a user id are
    // dropped. An answer outside 2xx fails: read as a list it would show no teams at all.
    QFuture<QList<DispatcherTeam>> fetchActiveTeams(const QString& companyId);
    // GET "dispatcher/alarms/unassigned/" + company id, every alarm kept. An answer outside 2xx
    // fails: read as a list it would call the queue empty while alarms wait.
    QFuture<QList<DispatcherAlarm>> fetchUnassignedAlarms(const QString& companyId);
    // POST "dispatcher/alarms/" + alarm id + "/auto-assign" with "topK" = 3 and "useMatrix" =
    // false and no body. A body that is an object is the task; any other body gives none. An
    // answer outside 2xx, or one whose envelope carries an error code, fails: it assigned
    // nothing, and read as a task it would pass for a success without a team.
    QFuture<std::optional<AlarmAssignment>> requestAutoAssign(const QString& alarmId);

private:
    HttpClient& m_client;
};

extern const Provider<DispatcherApi> dispatcherApiProvider;

} // namespace zt
