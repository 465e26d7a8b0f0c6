#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"
#include "devserver/DemoDispatcherData.h"

#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>

#include <optional>

namespace zt::dev {

class DemoTeamLocations;
class DevServer;

// The dispatcher's calls, per company: GET "dispatcher/alarms/unassigned/<company>" (the queue),
// "dispatcher/alarms/gbrs/<company>/active" (the teams), "dispatcher/alarms/active/<company>"
// (the teams' tasks) and "dispatcher/alarms/history/<company>?size=" (every task, finished ones
// too), and POST "dispatcher/alarms/<alarm>/auto-assign?topK=&useMatrix=", which gives the alarm
// to the free team nearest to it, moves it from the queue to the tasks, answers the task and
// tells the company's team-locations streams "GBR_TASKS_SNAPSHOT".
//
// Ids are read as the one raw path segment they were sent as, so an encoded "/" or "?" stays
// inside the id and ".." is an id like any other. A caller asks for its own session's company
// only (403 otherwise); one who is not signed in is refused as every call refuses.
class DemoDispatcher
{
    Q_DISABLE_COPY_MOVE(DemoDispatcher)

public:
    enum class Call
    {
        queue,
        teams,
        active,
        history,
        autoAssign,
    };
    // Where a list sits in the answer; the console accepts each of these.
    enum class Shape
    {
        // [ ... ]
        bareArray,
        // {"content": [ ... ], "totalElements": n}
        content,
        // {"code": 0, "message": "OK", "data": [ ... ]}: the service's envelope
        data,
        // {"items": [ ... ]}
        items,
        // {"alarms": [ ... ]}
        alarms,
        // {"code": 0, "data": {"content": [ ... ], "totalElements": n}}: a page in the envelope
        dataContent,
        // {"code": 0, "data": {"data": [ ... ]}}
        dataData,
    };

    DemoDispatcher() = default;

    // The demo company's queue, teams and tasks (demo_dispatcher), and a smaller set for the
    // second company.
    void addDemoData();

    // The lists of one company, as its calls answer them.
    void setTeams(const QString& companyId, QJsonArray records);
    void setQueue(const QString& companyId, QList<QJsonObject> alarms);
    void setTasks(const QString& companyId, QList<QJsonObject> tasks);
    void setFinishedTasks(const QString& companyId, QList<QJsonObject> tasks);
    QJsonArray teams(const QString& companyId) const { return m_teams.value(companyId); }
    QList<QJsonObject> queue(const QString& companyId) const { return m_queue.value(companyId); }
    QList<QJsonObject> tasks(const QString& companyId) const { return m_tasks.value(companyId); }
    // The active tasks, then the finished ones, the latest first; the call answers the first
    // "size" of them.
    QList<QJsonObject> history(const QString& companyId) const;

    // Appends an alarm to the company's queue.
    void addAlarm(const QString& companyId, const QJsonObject& alarm);
    // Raises the next demo alarm (demo_dispatcher::generatedAlarm) in the company's queue; its
    // id, or nothing while the queue holds cap alarms already, so a demo left running does not
    // grow it for ever.
    std::optional<QString> addGeneratedAlarm(const QString& companyId = demo_dispatcher::companyId,
                                             int cap = 10);
    // A task's new "status" (its "etaSeconds" too when given); false when the company has no
    // task for that alarm.
    bool setTaskStatus(const QString& companyId, const QString& alarmId, const QString& status,
                       std::optional<int> etaSeconds = std::nullopt);
    // The task leaves the active list for the history as "COMPLETED".
    bool completeTask(const QString& companyId, const QString& alarmId);

    // How a list call answers; a test switches shapes to reach every reading of the console.
    void setShape(Call call, Shape shape) { m_shapes.insert(call, shape); }
    Shape shape(Call call) const;
    // Off: the active-tasks call answers 404, as a service without it does, so the console
    // falls back to the history.
    void setActiveListOn(bool on) { m_activeListOn = on; }
    // Every later request of that call is answered so until cleared: a test's refusal, e.g. 403
    // with an error envelope.
    void setRefusal(Call call, std::optional<CannedReply> refusal);

    // Where an assignment looks for the teams' places and tells of the new task.
    void setTeamLocations(DemoTeamLocations& locations) { m_locations = &locations; }

    void install(DevServer& server, const DemoAccess& access);

    // The answer body of a list in a shape.
    static QJsonValue shaped(const QJsonArray& list, Shape shape);

private:
    CannedReply list(const ReceivedRequest& request, const DemoAccess& access);
    CannedReply autoAssign(const ReceivedRequest& request, const DemoAccess& access);
    QJsonArray listOf(Call call, const QString& companyId) const;
    // The listed team without an active task nearest to the place, or the first free one when
    // the alarm has no place; silent teams are not sent. Empty when every team is busy.
    QString freeTeamFor(const QString& companyId, const std::optional<DemoPlace>& place) const;
    void tellTasksChanged(const QString& companyId) const;

    QHash<QString, QJsonArray> m_teams;
    QHash<QString, QList<QJsonObject>> m_queue;
    QHash<QString, QList<QJsonObject>> m_tasks;
    QHash<QString, QList<QJsonObject>> m_finished;
    QMap<Call, Shape> m_shapes;
    QMap<Call, CannedReply> m_refusals;
    bool m_activeListOn = true;
    int m_generated = 0;
    DemoTeamLocations* m_locations = nullptr;
    QString m_prefix;
};

} // namespace zt::dev
