/*
 * Plays the dispatcher service from per-company lists of crews, waiting alarms, active tasks and
 * finished tasks. An alarm moves one way through them: autoAssign takes it from the queue and
 * makes a task for a free crew, setTaskStatus changes that task, and completeTask moves it to the
 * finished ones. Changes made by these three are followed by tellTasksChanged, which sends the
 * company's task list on through the team locations, if there are any. The GET side reads the same
 * lists and wraps them in a shape chosen per call.
 */
#include "devserver/DemoDispatcher.h"

#include "devserver/DemoTeamLocations.h"
#include "devserver/DevServer.h"

#include <QtCore/QUrl>

#include <cmath>
#include <limits>

namespace zt::dev {

namespace {

const QString kDispatcherBase = QStringLiteral("dispatcher/alarms/");

CannedReply dispatcherRefusal(int status, const QString& message)
{
    return CannedReply::envelope(QJsonValue::Undefined, status, message, status);
}

QJsonArray arrayOf(const QList<QJsonObject>& records)
{
    QJsonArray array;
    for (const QJsonObject& record : records)
        array.append(record);
    return array;
}

// A crew goes by its userId, or by its id when userId is missing or null: with userId null and id
// 7 the id is used. An empty result makes freeTeamFor pass the record over.
QString teamOfRecord(const QJsonValue& record)
{
    const QJsonValue id = record[QStringLiteral("userId")];
    return demo_dispatcher::idText(id.isNull() || id.isUndefined() ? record[QStringLiteral("id")]
                                                                   : id);
}

} // namespace

void DemoDispatcher::addDemoData()
{
    for (const QString& company : {demo_dispatcher::companyId, demo_dispatcher::secondCompanyId}) {
        setTeams(company, demo_dispatcher::teamRecords(company));
        setQueue(company, demo_dispatcher::queue(company));
        setTasks(company, demo_dispatcher::tasks(company));
        setFinishedTasks(company, demo_dispatcher::finishedTasks(company));
    }
}

void DemoDispatcher::setTeams(const QString& companyId, QJsonArray records)
{
    m_teams.insert(companyId, std::move(records));
}

void DemoDispatcher::setQueue(const QString& companyId, QList<QJsonObject> alarms)
{
    m_queue.insert(companyId, std::move(alarms));
}

void DemoDispatcher::setTasks(const QString& companyId, QList<QJsonObject> tasks)
{
    m_tasks.insert(companyId, std::move(tasks));
}

void DemoDispatcher::setFinishedTasks(const QString& companyId, QList<QJsonObject> tasks)
{
    m_finished.insert(companyId, std::move(tasks));
}

// Active tasks come first, then the finished ones, where completeTask puts the latest in front.
// The cut by "size" in list relies on this order.
QList<QJsonObject> DemoDispatcher::history(const QString& companyId) const
{
    return m_tasks.value(companyId) + m_finished.value(companyId);
}

void DemoDispatcher::addAlarm(const QString& companyId, const QJsonObject& alarm)
{
    m_queue[companyId].append(alarm);
}

std::optional<QString> DemoDispatcher::addGeneratedAlarm(const QString& companyId, int cap)
{
    // Tested before the counter rises, so a full queue uses up no number. With a cap of 10, nine
    // waiting alarms let one more in and ten do not.
    if (m_queue.value(companyId).size() >= cap)
        return std::nullopt;
    const QJsonObject alarm = demo_dispatcher::generatedAlarm(++m_generated);
    addAlarm(companyId, alarm);
    return alarm.value(QStringLiteral("id")).toString();
}

bool DemoDispatcher::setTaskStatus(const QString& companyId, const QString& alarmId,
                                   const QString& status, std::optional<int> etaSeconds)
{
    // Goes through the stored list by reference, so the change lands in it and not in a copy.
    // Without an etaSeconds argument the old estimate stays. An unknown alarm returns false and
    // nothing is sent.
    for (QJsonObject& task : m_tasks[companyId]) {
        if (demo_dispatcher::taskAlarm(task) != alarmId)
            continue;
        task.insert(QStringLiteral("status"), status);
        if (etaSeconds)
            task.insert(QStringLiteral("etaSeconds"), *etaSeconds);
        tellTasksChanged(companyId);
        return true;
    }
    return false;
}

bool DemoDispatcher::completeTask(const QString& companyId, const QString& alarmId)
{
    QList<QJsonObject>& active = m_tasks[companyId];
    for (qsizetype i = 0; i < active.size(); ++i) {
        if (demo_dispatcher::taskAlarm(active.at(i)) != alarmId)
            continue;
        // Taking the task out shifts the rest of the list, which is harmless only because the
        // function returns within this pass of the loop.
        QJsonObject done = active.takeAt(i);
        done.insert(QStringLiteral("status"), QStringLiteral("COMPLETED"));
        done.insert(QStringLiteral("etaSeconds"), QJsonValue::Null);
        m_finished[companyId].prepend(done);
        tellTasksChanged(companyId);
        return true;
    }
    return false;
}

DemoDispatcher::Shape DemoDispatcher::shape(Call call) const
{
    // The demo's own mix: a page in the envelope, the envelope, a bare array and an object of
    // items, so that the console reads four of the shapes without a test asking.
    static const QMap<Call, Shape> mix{{Call::queue, Shape::dataContent},
                                       {Call::teams, Shape::data},
                                       {Call::active, Shape::bareArray},
                                       {Call::history, Shape::items}};
    // A shape set for the call comes first, then the demo's mix, then the plain envelope for a
    // call that the mix does not name.
    return m_shapes.value(call, mix.value(call, Shape::data));
}

// Passing nullopt lifts a refusal set earlier. A refusal stays in force for every matching call
// until then, but the handlers check the caller and the path before they use it.
void DemoDispatcher::setRefusal(Call call, std::optional<CannedReply> refusal)
{
    if (refusal)
        m_refusals.insert(call, *refusal);
    else
        m_refusals.remove(call);
}

QJsonValue DemoDispatcher::shaped(const QJsonArray& list, Shape shape)
{
    const QJsonObject page{{QStringLiteral("content"), list},
                           {QStringLiteral("totalElements"), list.size()},
                           {QStringLiteral("number"), 0}};
    const auto envelope = [](const QJsonValue& data) {
        return QJsonObject{{QStringLiteral("code"), 0},
                           {QStringLiteral("message"), QStringLiteral("OK")},
                           {QStringLiteral("data"), data}};
    };
    switch (shape) {
    case Shape::bareArray:
        return list;
    case Shape::content:
        return page;
    case Shape::data:
        return envelope(list);
    case Shape::items:
        return QJsonObject{{QStringLiteral("items"), list}};
    case Shape::alarms:
        return QJsonObject{{QStringLiteral("alarms"), list}};
    case Shape::dataContent:
        return envelope(page);
    case Shape::dataData:
        return envelope(QJsonObject{{QStringLiteral("data"), list}});
    }
    return list;
}

void DemoDispatcher::install(DevServer& server, const DemoAccess& access)
{
    // Set before the routes, since the handlers later cut this prefix off the path. They hold
    // their own copy of access but only a pointer to this object, which therefore has to outlive
    // their use.
    m_prefix = access.prefix;
    server.routePrefix(
        "GET", m_prefix + kDispatcherBase,
        [this, access](const ReceivedRequest& request) { return list(request, access); });
    server.routePrefix(
        "POST", m_prefix + kDispatcherBase,
        [this, access](const ReceivedRequest& request) { return autoAssign(request, access); });
}

// GET prefix + "dispatcher/alarms/" + one of "unassigned/<c>", "gbrs/<c>/active", "active/<c>",
// "history/<c>".
CannedReply DemoDispatcher::list(const ReceivedRequest& request, const DemoAccess& access)
{
    const DemoCaller caller = access.identify(request);
    if (caller.refusal)
        return *caller.refusal;
    const QByteArray below = request.rawPath.mid((m_prefix + kDispatcherBase).toUtf8().size());
    // Split while still percent-encoded and decoded afterwards, so an encoded slash inside an id
    // does not make an extra segment. "gbrs/c1/active" gives three segments with the company in
    // the middle, and in all four forms the company is segment 1.
    const QList<QByteArray> segments = below.split('/');
    std::optional<Call> call;
    if (segments.size() == 2 && segments[0] == "unassigned")
        call = Call::queue;
    else if (segments.size() == 3 && segments[0] == "gbrs" && segments[2] == "active")
        call = Call::teams;
    else if (segments.size() == 2 && segments[0] == "active")
        call = Call::active;
    else if (segments.size() == 2 && segments[0] == "history")
        call = Call::history;
    // The test of call comes first because only a recognised form is sure to have a segment 1.
    if (!call || segments[1].isEmpty())
        return dispatcherRefusal(404, QStringLiteral("Not found"));
    const QString companyId = QUrl::fromPercentEncoding(segments[1]);
    // A token reads its own session's company only.
    if (caller.companyId.isEmpty() || companyId != caller.companyId)
        return dispatcherRefusal(403, QStringLiteral("Forbidden"));
    if (const auto refused = m_refusals.constFind(*call); refused != m_refusals.constEnd())
        return *refused;
    // Switched off, the active list answers like a path that does not exist. A refusal set for it
    // takes precedence.
    if (*call == Call::active && !m_activeListOn)
        return dispatcherRefusal(404, QStringLiteral("Not found"));
    QJsonArray listed = listOf(*call, companyId);
    // The history is paged: its first "size" tasks, the active ones before the finished.
    bool sized = false;
    // A missing or non-numeric size leaves sized false and the list whole, as does a negative one,
    // while 0 empties it. With two active and five finished tasks, a size of 3 keeps both active
    // ones and the first finished one.
    const int size = request.query.queryItemValue(QStringLiteral("size")).toInt(&sized);
    if (*call == Call::history && sized && size >= 0) {
        while (listed.size() > size)
            listed.removeLast();
    }
    return CannedReply::json(200, shaped(listed, shape(*call)));
}

QJsonArray DemoDispatcher::listOf(Call call, const QString& companyId) const
{
    switch (call) {
    case Call::queue:
        return arrayOf(queue(companyId));
    case Call::teams:
        return teams(companyId);
    case Call::active:
        return arrayOf(tasks(companyId));
    case Call::history:
        return arrayOf(history(companyId));
    // Assigning has no list behind it, so it yields an empty array.
    case Call::autoAssign:
        break;
    }
    return {};
}

// POST prefix + "dispatcher/alarms/<alarm>/auto-assign".
CannedReply DemoDispatcher::autoAssign(const ReceivedRequest& request, const DemoAccess& access)
{
    const DemoCaller caller = access.identify(request);
    if (caller.refusal)
        return *caller.refusal;
    const QByteArray below = request.rawPath.mid((m_prefix + kDispatcherBase).toUtf8().size());
    const QList<QByteArray> segments = below.split('/');
    if (segments.size() != 2 || segments[1] != "auto-assign" || segments[0].isEmpty())
        return dispatcherRefusal(404, QStringLiteral("Not found"));
    // Answered before the queue is touched, so a refused alarm goes on waiting and can be assigned
    // later.
    if (const auto refused = m_refusals.constFind(Call::autoAssign);
        refused != m_refusals.constEnd())
        return *refused;
    const QString alarmId = QUrl::fromPercentEncoding(segments[0]);
    const QString companyId = caller.companyId;
    // A reference to the stored queue, so that the removal below takes effect there. It stays
    // valid because nothing in between changes m_queue.
    QList<QJsonObject>& waiting = m_queue[companyId];
    qsizetype at = -1;
    for (qsizetype i = 0; i < waiting.size(); ++i) {
        if (demo_dispatcher::idText(waiting.at(i).value(QStringLiteral("id"))) == alarmId)
            at = i;
    }
    if (at < 0) {
        // Only active tasks count as assigned here. An alarm whose task was completed is in
        // neither list and gets 404 instead of 409.
        for (const QJsonObject& task : m_tasks.value(companyId)) {
            if (demo_dispatcher::taskAlarm(task) == alarmId)
                return dispatcherRefusal(409, QStringLiteral("Alarm already assigned"));
        }
        return dispatcherRefusal(404, QStringLiteral("Alarm not found"));
    }
    // Copied, since the task is still filled from it after the alarm has left the queue.
    const QJsonObject alarm = waiting.at(at);
    const auto place = demo_dispatcher::alarmPlace(alarm);
    const QString team = freeTeamFor(companyId, place);
    if (team.isEmpty()) {
        // Every crew is busy: the service answers without a team and the alarm waits on.
        return CannedReply::json(
            200, QJsonObject{{QStringLiteral("code"), 0},
                             {QStringLiteral("alarmId"), alarmId},
                             {QStringLiteral("gbrUserId"), QJsonValue::Null},
                             {QStringLiteral("status"), QStringLiteral("NO_FREE_TEAM")}});
    }
    // Done only once a crew is found; removing the alarm earlier would lose it when all crews are
    // busy.
    waiting.removeAt(at);
    // The address falls back to the alarm's hubAddress if "address" is no string. Coordinates that
    // the alarm lacks are undefined values, which QJsonObject leaves out. The estimate stays null
    // unless both places are known.
    QJsonObject task{
        {QStringLiteral("gbrUserId"), team},
        {QStringLiteral("alarmId"), alarmId},
        {QStringLiteral("status"), QStringLiteral("ASSIGNED")},
        {QStringLiteral("hubAddress"),
         alarm.value(QStringLiteral("address")).toString(alarm.value(u"hubAddress").toString())},
        {QStringLiteral("alarmLat"), alarm.value(QStringLiteral("alarmLat"))},
        {QStringLiteral("alarmLon"), alarm.value(QStringLiteral("alarmLon"))},
        {QStringLiteral("etaSeconds"), QJsonValue::Null}};
    const auto from = m_locations ? m_locations->placeOf(companyId, team) : std::nullopt;
    // Rounded up to whole seconds: at a speed of 10 metres a second, 95 metres would give 10.
    if (place && from)
        task.insert(QStringLiteral("etaSeconds"),
                    int(std::ceil(demo_dispatcher::streetMetres(*from, *place) /
                                  demo_dispatcher::crewMetresPerSecond)));
    m_tasks[companyId].append(task);
    tellTasksChanged(companyId);
    // The task at the top level beside "code", as the service answers it.
    QJsonObject answer = task;
    // Added to the copy, so the stored task carries no "code".
    answer.insert(QStringLiteral("code"), 0);
    return CannedReply::json(200, answer);
}

// Picks the nearest crew that is neither silent nor busy, and returns an empty string if there is
// none. Which crews are silent comes from the demo's team data, whereas the candidates are the
// stored records, so the two are matched by id text.
QString DemoDispatcher::freeTeamFor(const QString& companyId,
                                    const std::optional<DemoPlace>& place) const
{
    QStringList silent;
    for (const DemoTeam& team : demo_dispatcher::teams(companyId)) {
        if (team.silent)
            silent.append(team.userIdText());
    }
    const QList<QJsonObject> active = m_tasks.value(companyId);
    QString best;
    double bestMetres = std::numeric_limits<double>::infinity();
    for (const QJsonValue& record : m_teams.value(companyId)) {
        const QString team = teamOfRecord(record);
        if (team.isEmpty() || silent.contains(team))
            continue;
        // Having a task in the active list makes a crew busy, whatever the status, so it is free
        // again only after completeTask.
        const bool busy =
            std::any_of(active.cbegin(), active.cend(), [&team](const QJsonObject& task) {
                return demo_dispatcher::taskTeam(task) == team;
            });
        if (busy)
            continue;
        const auto at = m_locations ? m_locations->placeOf(companyId, team) : std::nullopt;
        // A crew or alarm without a known place counts as farthest away but can still be chosen.
        // Of crews at 900 metres, 400 metres and an unknown place the second wins; if only the
        // last is free, it gets the alarm. On a tie the earlier record stays.
        const double metres = place && at ? demo_dispatcher::metresBetween(*at, *place)
                                          : std::numeric_limits<double>::max();
        if (best.isEmpty() || metres < bestMetres) {
            best = team;
            bestMetres = metres;
        }
    }
    return best;
}

void DemoDispatcher::tellTasksChanged(const QString& companyId) const
{
    // Sends the whole list of active tasks, not just the changed one, so it has to run after the
    // list is updated. Without team locations nothing is sent.
    if (m_locations)
        m_locations->sendTasks(companyId, arrayOf(tasks(companyId)));
}

} // namespace zt::dev
