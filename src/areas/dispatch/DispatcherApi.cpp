/*
 * Asks the server for a company's running tasks, active teams and untaken alarms, and has it
 * assign a team to an alarm. The three list calls share one path: check the status, take the list
 * out of the answer, then turn its objects into values. Failures thrown on the way reach the
 * caller through the future. Only the task list has a second source, the alarm history, used when
 * the first request is refused.
 */
#include "areas/dispatch/DispatcherApi.h"

#include "api/ApiClients.h"
#include "api/envelope/JsonReaders.h"
#include "api/envelope/ResponseEnvelope.h"
#include "api/http/HttpFailure.h"
#include "api/http/PathSegment.h"
#include "api/http/SendAndRead.h"
#include "areas/dispatch/AlarmAssignment.h"
#include "areas/dispatch/DispatcherAlarm.h"
#include "areas/dispatch/DispatcherTeam.h"
#include "areas/dispatch/ExtractAlarmList.h"
#include "areas/dispatch/texts/DispatcherTexts.h"

#include <QtCore/QJsonObject>

namespace zt {

const Provider<DispatcherApi> dispatcherApiProvider{
    "dispatcherApiProvider",
    [](Ref& ref) { return std::make_shared<DispatcherApi>(ref.read(httpClientProvider)); }};

namespace {

const QString kAlarms = QStringLiteral("dispatcher/alarms/");
// How much of the history the fallback for the active tasks looks at.
const QString kHistorySize = QStringLiteral("100");

bool isSuccessStatus(const HttpResponse& response)
{
    return response.status >= 200 && response.status <= 299;
}

// A refused list is a failed load, not an empty list: the old list stays on screen and the
// operator learns why.
void checkListAnswer(const HttpResponse& response, const QString& refused)
{
    if (!isSuccessStatus(response))
        throw HttpFailure(HttpFailureKind::unknown, refused, response.request, response);
}

// The elements of the answer's list; one that is not an object fails the whole answer.
QList<QJsonObject> listElements(const HttpResponse& response)
{
    const QJsonArray list = extractAlarmList(response.json());
    QList<QJsonObject> elements;
    elements.reserve(list.size());
    for (qsizetype i = 0; i < list.size(); ++i)
        elements.append(json::objectAt(list, i, response.request.path));
    return elements;
}

// Exact, case-sensitive match; an entry with another status or none is no task.
bool isTaskCode(const QString& status)
{
    return status == u"ASSIGNED" || status == u"IN_PROGRESS" || status == u"ARRIVED" ||
           status == u"RECOMMENDED";
}

// The flag is for the history, which can also hold alarms that are no longer worked on. Entries
// from the active list are kept whatever their status.
QList<AlarmAssignment> tasksOf(const QList<QJsonObject>& elements, bool onlyTaskCodes)
{
    QList<AlarmAssignment> tasks;
    for (const QJsonObject& element : elements) {
        if (onlyTaskCodes && !isTaskCode(json::text(element, "status")))
            continue;
        AlarmAssignment task = AlarmAssignment::fromJson(element);
        // A task ties a team to an alarm, so an entry that lacks either id is left out without
        // failing the list.
        if (!task.gbrUserId.isEmpty() && !task.alarmId.isEmpty())
            tasks.append(std::move(task));
    }
    return tasks;
}

} // namespace

// Only a reference is kept, so the client must outlive this object and its running requests.
DispatcherApi::DispatcherApi(HttpClient& client) : m_client(client) {}

QFuture<QList<AlarmAssignment>> DispatcherApi::fetchActiveAlarms(const QString& companyId)
{
    // The continuation takes the client's pointer instead of this, so it does not depend on the
    // DispatcherApi still being there when the answer comes.
    HttpClient* client = &m_client;
    // Built before the first request is sent, because companyId is a reference that may be gone by
    // the time the fallback runs.
    HttpRequest history =
        HttpRequest::get(kAlarms + QStringLiteral("history/") + pathSegment(companyId));
    history.query.addQueryItem(QStringLiteral("size"), kHistorySize);
    // send() is used directly, since a refusal must not end the call here: with a status of 404,
    // say, the history is asked next. If the send itself fails with an exception, the continuation
    // is skipped and there is no fallback.
    return m_client
        .send(HttpRequest::get(kAlarms + QStringLiteral("active/") + pathSegment(companyId)))
        .then([client, history](HttpResponse active) -> QFuture<QList<AlarmAssignment>> {
            // A 2xx answer is final, even with an empty list. This branch wraps its result in a
            // ready future because the other one returns a future too; unwrap() then flattens both
            // into one.
            if (isSuccessStatus(active))
                return QtFuture::makeReadyFuture(tasksOf(listElements(active), false));
            return sendAndRead(*client, history, [](const HttpResponse& answer) {
                checkListAnswer(answer, DispatcherTexts::assignmentsLoadFailed());
                return tasksOf(listElements(answer), true);
            });
        })
        .unwrap();
}

QFuture<QList<DispatcherTeam>> DispatcherApi::fetchActiveTeams(const QString& companyId)
{
    const QString path =
        kAlarms + QStringLiteral("gbrs/") + pathSegment(companyId) + QStringLiteral("/active");
    return sendAndRead(m_client, HttpRequest::get(path), [](const HttpResponse& response) {
        checkListAnswer(response, DispatcherTexts::teamsLoadFailed());
        QList<DispatcherTeam> teams;
        for (const QJsonObject& element : listElements(response)) {
            DispatcherTeam team = DispatcherTeam::fromJson(element);
            // A team without a user id is left out, while the rest of the list still counts.
            if (!team.userId.isEmpty())
                teams.append(std::move(team));
        }
        return teams;
    });
}

QFuture<QList<DispatcherAlarm>> DispatcherApi::fetchUnassignedAlarms(const QString& companyId)
{
    const QString path = kAlarms + QStringLiteral("unassigned/") + pathSegment(companyId);
    return sendAndRead(m_client, HttpRequest::get(path), [](const HttpResponse& response) {
        checkListAnswer(response, DispatcherTexts::queueLoadFailed());
        QList<DispatcherAlarm> alarms;
        // No filter here: an alarm with missing fields still shows in the queue.
        for (const QJsonObject& element : listElements(response))
            alarms.append(DispatcherAlarm::fromJson(element));
        return alarms;
    });
}

QFuture<std::optional<AlarmAssignment>> DispatcherApi::requestAutoAssign(const QString& alarmId)
{
    HttpRequest post =
        HttpRequest::post(kAlarms + pathSegment(alarmId) + QStringLiteral("/auto-assign"));
    post.query.addQueryItem(QStringLiteral("topK"), QStringLiteral("3"));
    post.query.addQueryItem(QStringLiteral("useMatrix"), QStringLiteral("false"));
    return sendAndRead(m_client, std::move(post),
                       [](const HttpResponse& response) -> std::optional<AlarmAssignment> {
                           // The envelope is checked before the body is read, so a refused request
                           // is not taken for an answer without an assignment.
                           checkResponseEnvelope(response, DispatcherTexts::autoAssignFailed());
                           const QJsonValue body = response.json();
                           // A body that is not an object means no assignment. Any object counts
                           // as one, so its ids can still be empty.
                           if (!body.isObject())
                               return std::nullopt;
                           return AlarmAssignment::fromJson(body.toObject());
                       });
}

} // namespace zt
