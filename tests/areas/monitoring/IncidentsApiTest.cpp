/*
 * Runs the incident calls of a signed-in operator against a test double of the service, and checks
 * both what goes over the wire and what comes back. Without a queued reply the double answers from
 * its own incidents, so a take or completion shows in later reads; with one, a test chooses the
 * exact status and body. Calls return futures, which are awaited before their result or failure is
 * inspected. Small enums let data tables pick a call, and the helpers give each call fixed
 * arguments and a matching path.
 */
#include "areas/monitoring/IncidentsApi.h"
#include "api/session/AuthNotifier.h"
#include "areas/monitoring/IncidentCause.h"
#include "areas/monitoring/IncidentHistoryEntry.h"
#include "areas/monitoring/IncidentPage.h"
#include "base/Failure.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/JsonTesting.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace {

// Needed where a full path is given, as in queuing a reply or comparing a received path. The paths
// handed to requestsTo go without it.
const QString kApi = QStringLiteral("/api/v1/");
const QString kNewPath = QStringLiteral("web/incidents/status/new");

// The operator signed in, and the incident calls on the console's client.
struct IncidentsSession : SignedIn
{
    IncidentsApi& api() { return scope->read(incidentsApiProvider); }
};

QStringList idsOf(const QList<Incident>& incidents)
{
    QStringList ids;
    for (const Incident& incident : incidents)
        ids.append(incident.id);
    return ids;
}

// The type of a failure as its text form names it; empty when the call succeeded.
template <class T> QString failureType(const QFuture<T>& future)
{
    const auto failure = failureOf<Failure>(future);
    // Cuts the text at the first bracket, so a form such as "HttpFailure(...)" gives
    // "HttpFailure". The tables can then name a failure without repeating its details.
    return failure ? failure->toString().section(u'(', 0, 0) : QString();
}

// Each element carries nothing but an id, b0, b1 and so on, so reading it must not require other
// fields. firstIds builds the ids expected from the same numbering.
QJsonArray incidents(int count)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(QJsonObject{{"id", QStringLiteral("b%1").arg(i)}});
    return list;
}

QJsonArray fiveIncidents()
{
    return incidents(5);
}

QStringList firstIds(int count)
{
    QStringList ids;
    for (int i = 0; i < count; ++i)
        ids.append(QStringLiteral("b%1").arg(i));
    return ids;
}

// Names a change in a data row, since the call itself needs the session's api, which exists only
// once the test body runs.
enum class Mutation
{
    take,
    takeAll,
    complete,
    completeAll,
    responder,
};

// The arguments are fixed here and reappear in the paths and bodies of
// changesPostTheirPathAndBody_data, so the two must be edited together. For example, complete
// sends cause "7" for "inc-1".
QFuture<void> mutate(IncidentsApi& api, Mutation mutation)
{
    switch (mutation) {
    case Mutation::take:
        return api.takeIncidentIntoWork("inc-1");
    case Mutation::takeAll:
        return api.takeAllIncidentsIntoWork();
    case Mutation::complete:
        return api.completeIncident("inc-1", "7");
    case Mutation::completeAll:
        return api.completeAllInWork("1");
    case Mutation::responder:
        return api.setResponderStatus("inc-2", "group", "team-1", "arrived");
    }
    // Every enumerator returns above; this only gives the function a value on all paths.
    return {};
}

// Every call that puts an incident's id (or a responder's) into its path.
enum class IdCall
{
    take,
    complete,
    responderOfIncident,
    responderEntity,
    history,
};

// Sends the call with the id in its place; the other id of a responder call is a plain one.
QFuture<void> callWith(IncidentsApi& api, IdCall call, const QString& id)
{
    switch (call) {
    case IdCall::take:
        return api.takeIncidentIntoWork(id);
    case IdCall::complete:
        return api.completeIncident(id, "7");
    case IdCall::responderOfIncident:
        return api.setResponderStatus(id, "group", "team-1", "arrived");
    case IdCall::responderEntity:
        return api.setResponderStatus("inc-2", "contact", id, "arrived");
    case IdCall::history:
        // The continuation drops the list so that history fits the same QFuture<void> as the other
        // calls. A failure passes through it, because then() does not run the function when the
        // future before it holds an exception.
        return api.fetchIncidentHistory(id).then([](const QList<IncidentHistoryEntry>&) {});
    }
    return {};
}

// The path the call must reach, with the id's segment as given (encoded or decoded).
QString pathOf(IdCall call, const QString& segment)
{
    // Must mirror the arguments in callWith: "team-1" and "inc-2" are the plain ids used there.
    // One function serves both forms of the path, so the encoded and decoded expectations differ
    // only in the segment.
    switch (call) {
    case IdCall::take:
        return "web/incidents/" + segment + "/take/work";
    case IdCall::complete:
        return "web/incidents/" + segment + "/processing/complete";
    case IdCall::responderOfIncident:
        return "web/incidents/" + segment + "/responders/group/team-1/status";
    case IdCall::responderEntity:
        return "web/incidents/inc-2/responders/contact/" + segment + "/status";
    case IdCall::history:
        return "web/incidents/" + segment + "/history";
    }
    return {};
}

} // namespace

class IncidentsApiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsAPageOfNewIncidents_data()
    {
        // An invalid QVariant means that no reply is queued and the double answers from its own
        // incidents.
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<bool>("hasNext");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("failure");

        QTest::newRow("the double's queue")
            << QVariant() << 0 << QStringList{"inc-1", "inc-2"} << false << 2 << "";
        // The page is empty, but the total still counts the two incidents waiting.
        QTest::newRow("a page past the end")
            << QVariant() << 3 << QStringList{} << false << 2 << "";
        // A list directly under the envelope has no total of its own, so its length, 5, becomes
        // the total and no next page is reported.
        QTest::newRow("a bare list of five")
            << QVariant::fromValue(CannedReply::envelope(fiveIncidents())) << 0
            << QStringList{"b0", "b1", "b2", "b3", "b4"} << false << 5 << "";
        // The reply ignores the requested size. Only b0 to b19 are kept, while the total stays at
        // the reported 100000, which is why a next page is expected.
        QTest::newRow("100,000 for a page of 20: the 20 asked for")
            << QVariant::fromValue(CannedReply::envelope(
                   QJsonObject{{"content", incidents(100000)}, {"totalElements", 100000}}))
            << 0 << firstIds(20) << true << 100000 << "";
        QTest::newRow("no data: the empty page")
            << QVariant::fromValue(CannedReply::json(200, QJsonObject{{"code", 0}})) << 0
            << QStringList{} << false << 0 << "";
        // This 403 reads as an empty page, whereas the 503 below fails. The same reply to a change
        // is a failure, as aChangeFailsWhenRefusedOrBroken shows.
        QTest::newRow("a refusal without data: the empty page")
            << QVariant::fromValue(CannedReply::envelope(QJsonValue::Undefined, 403, "No", 403))
            << 0 << QStringList{} << false << 0 << "";
        QTest::newRow("server error fails with the client's error")
            << QVariant::fromValue(CannedReply::text(503, "busy")) << 0 << QStringList{} << false
            << 0 << "HttpFailure";
        // The five incidents are the whole body here, with no envelope around them. The same list
        // inside an envelope is accepted above.
        QTest::newRow("a body that is no object")
            << QVariant::fromValue(CannedReply::json(200, fiveIncidents())) << 0 << QStringList{}
            << false << 0 << "JsonShapeFailure";
        // The first element is valid and the second is the number 3. The read must fail as a whole
        // instead of returning the one good incident.
        QTest::newRow("data of the wrong shape: no partial page")
            << QVariant::fromValue(CannedReply::envelope(
                   QJsonObject{{"data", QJsonArray{QJsonObject{{"id", "ok"}}, 3}}}))
            << 0 << QStringList{} << false << 0 << "JsonShapeFailure";
    }
    void readsAPageOfNewIncidents()
    {
        QFETCH(QVariant, reply);
        QFETCH(int, page);
        QFETCH(QStringList, ids);
        QFETCH(bool, hasNext);
        QFETCH(int, total);
        QFETCH(QString, failure);
        IncidentsSession session;
        // The reply has to be queued before the call is made, or the double would answer from its
        // own incidents.
        if (reply.isValid())
            session.service.server().enqueue("GET", kApi + kNewPath, reply.value<CannedReply>());

        const QFuture<IncidentPage> future = session.api().fetchNewIncidentsPage(page);
        // True here means only that the future finished, which a failed call does too. The outcome
        // is read separately through failureType.
        QVERIFY(await(future));
        QCOMPARE(failureType(future), failure);
        // Exactly one request is expected in the failing cases as well, so a failed read is not
        // repeated by itself.
        const auto requests = session.service.requestsTo(kNewPath);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().query.queryItemValue("page"), QString::number(page));
        QCOMPARE(requests.first().query.queryItemValue("size"), "20");
        // There is no page to look at after a failure, and result() would throw the stored
        // exception.
        if (!failure.isEmpty())
            return;
        QCOMPARE(idsOf(future.result().items), ids);
        QCOMPARE(future.result().hasNext, hasNext);
        QCOMPARE(future.result().total, total);
    }

    void aTakenIncidentMovesToTheInWorkList()
    {
        IncidentsSession session;
        // No reply is queued in this test: the double has to move the incident between its own
        // lists for the reads below to see it.
        QVERIFY(await(session.api().takeIncidentIntoWork("inc-2")));

        const auto inWork = session.api().fetchInWorkIncidentsPage(0);
        QVERIFY(await(inWork));
        QCOMPARE(idsOf(inWork.result().items), QStringList{"inc-2"});
        QCOMPARE(inWork.result().items.first().status, "TAKE_INTO_WORK");
        QVERIFY(inWork.result().items.first().takenIntoWorkAt);
        const auto requests = session.service.requestsTo("web/incidents/status/work");
        QCOMPARE(requests.first().query.queryItemValue("page"), "0");
        QCOMPARE(requests.first().query.queryItemValue("size"), "20");

        // The other incident must be untouched, so a take that moved both would fail here.
        const auto waiting = session.api().fetchNewIncidentsPage(0);
        QVERIFY(await(waiting));
        QCOMPARE(idsOf(waiting.result().items), QStringList{"inc-1"});
        QCOMPARE(waiting.result().items.first().status, "NEW");
    }

    void changesPostTheirPathAndBody_data()
    {
        QTest::addColumn<Mutation>("mutation");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        // An empty body in the table means that the request must carry none at all, not an empty
        // JSON object.
        QTest::newRow("take") << Mutation::take << "web/incidents/inc-1/take/work" << QByteArray();
        QTest::newRow("take all") << Mutation::takeAll << "web/incidents/bulk-take/work"
                                  << QByteArray();
        QTest::newRow("complete with a cause")
            << Mutation::complete << "web/incidents/inc-1/processing/complete"
            << QByteArray(R"({"incidentCauseId":"7"})");
        QTest::newRow("complete all")
            << Mutation::completeAll << "web/incidents/bulk-processing/complete"
            << QByteArray(R"({"incidentCauseId":"1"})");
        QTest::newRow("a response team's status")
            << Mutation::responder << "web/incidents/inc-2/responders/group/team-1/status"
            << QByteArray(R"({"status":"arrived"})");
    }
    void changesPostTheirPathAndBody()
    {
        QFETCH(Mutation, mutation);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        IncidentsSession session;
        // What is completed has to be in work first; what is taken has to wait still.
        if (mutation != Mutation::take && mutation != Mutation::takeAll) {
            // Puts the double's incidents in work, then forgets that request so the checks below
            // see only the change under test.
            QVERIFY(await(session.api().takeAllIncidentsIntoWork()));
            session.service.server().clearReceived();
        }

        const QFuture<void> future = mutate(session.api(), mutation);
        QVERIFY(await(future));
        QCOMPARE(failureType(future), "");
        const auto requests = session.service.requestsTo(path);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().method, "POST");
        // A body that is present is compared as parsed JSON, so spacing and key order do not
        // matter.
        if (body.isEmpty())
            QVERIFY(requests.first().body.isEmpty());
        else
            QCOMPARE(requests.first().json(), jsonObject(body));
    }

    // An id from the service names one incident and nothing else: whatever it holds, it stays
    // one segment of the call's own path, or the call is not sent at all.
    void hostileIdsStayOneSegmentOfTheirOwnCall_data()
    {
        QTest::addColumn<IdCall>("call");
        QTest::addColumn<QString>("id");
        // As the double reads it off the wire; empty when nothing may be sent.
        QTest::addColumn<QString>("encoded");
        const std::pair<const char*, IdCall> calls[] = {
            {"take", IdCall::take},
            {"complete", IdCall::complete},
            {"responder of", IdCall::responderOfIncident},
            {"responder", IdCall::responderEntity},
            {"history", IdCall::history},
        };
        // Each id is paired with its percent-encoded form. In "a%2Fb" the percent sign itself is
        // encoded, giving "a%252Fb", so it decodes back to the same id and not to "a/b". The dots
        // of "../status/new" can stay because its slashes are encoded, but "." and ".." alone have
        // nothing to encode and would still act as path steps, so they must not be sent.
        const std::pair<QString, QString> ids[] = {
            {"inc-1", "inc-1"},
            {"inc-1/processing/complete#", "inc-1%2Fprocessing%2Fcomplete%23"},
            {"inc-2/processing/complete?x=", "inc-2%2Fprocessing%2Fcomplete%3Fx%3D"},
            {"inc-1/history", "inc-1%2Fhistory"},
            {"../status/new", "..%2Fstatus%2Fnew"},
            {"a%2Fb", "a%252Fb"},
            {"ид-1", "%D0%B8%D0%B4-1"},
            {"inc 1", "inc%201"},
            {"..", ""},
            {".", ""},
            {"inc-1\r\nX-Injected: 1", ""},
            {" ", ""},
        };
        // Crosses the five calls with the twelve ids, giving 60 rows, so each call is tried with
        // each id.
        for (const auto& [name, call] : calls) {
            for (const auto& [id, encoded] : ids) {
                // A line break in the id would split the row's label in the test output. Only the
                // label is changed; the id passed on keeps its CR LF.
                const QString label = QString(id).replace("\r\n", "<CR LF>");
                // The id goes in as an argument of the format and not as part of it, so its
                // percent signs are printed as they are.
                QTest::addRow("%s %s", name, qPrintable(label)) << call << id << encoded;
            }
        }
    }
    void hostileIdsStayOneSegmentOfTheirOwnCall()
    {
        QFETCH(IdCall, call);
        QFETCH(QString, id);
        QFETCH(QString, encoded);
        IncidentsSession session;

        // The future must finish even when the call is not sent, or a caller would wait for ever.
        QVERIFY(await(callWith(session.api(), call, id)));
        // Gives a request that should not have gone out time to arrive, so that a count of 0 means
        // something.
        QTest::qWait(50);
        // Counts everything received and not just one path, so a request that strayed to another
        // call's path is caught too.
        const auto& received = session.service.server().received();
        if (encoded.isEmpty()) {
            QCOMPARE(received.size(), 0);
            return;
        }
        QCOMPARE(received.size(), 1);
        // Checks both forms. For take with "inc-1/history" the raw path holds
        // "inc-1%2Fhistory/take/work", and the decoded one reads "inc-1/history/take/work". The
        // raw form proves that the id stayed one segment, and the decoded form that it arrived
        // unchanged.
        QCOMPARE(received.first().rawPath, (kApi + pathOf(call, encoded)).toUtf8());
        QCOMPARE(received.first().path, kApi + pathOf(call, id));
        // A question mark in the id must not start a query, as "?x=" would if sent unencoded.
        QVERIFY(received.first().query.isEmpty());
    }

    void aChangeFailsWhenRefusedOrBroken_data()
    {
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<QString>("failure");
        QTest::newRow("403") << QVariant::fromValue(
                                    CannedReply::envelope(QJsonValue::Undefined, 403, "No", 403))
                             << "HttpFailure";
        QTest::newRow("404") << QVariant::fromValue(CannedReply::text(404, "gone"))
                             << "HttpFailure";
        // Only the status decides: the service's other clients read a 200 the same way.
        QTest::newRow("a refusal inside a 200")
            << QVariant::fromValue(CannedReply::envelope(QJsonValue::Null, 5, "Taken already"))
            << "";
        QTest::newRow("500") << QVariant::fromValue(CannedReply::text(500, "down"))
                             << "HttpFailure";
    }
    void aChangeFailsWhenRefusedOrBroken()
    {
        QFETCH(QVariant, reply);
        QFETCH(QString, failure);
        IncidentsSession session;
        // The queued reply answers this one path and method, so the outcome depends on the reply
        // and not on the state of inc-1.
        session.service.server().enqueue("POST", kApi + "web/incidents/inc-1/take/work",
                                         reply.value<CannedReply>());
        const QFuture<void> future = session.api().takeIncidentIntoWork("inc-1");
        QVERIFY(await(future));
        QCOMPARE(failureType(future), failure);
    }

    // A completion the service refused leaves the incident in work, so it must not read as done:
    // a refusal inside a 200 counts as one too, unlike a take.
    void aRefusedCompletionFailsWithItsText_data()
    {
        QTest::addColumn<bool>("bulk");
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<QString>("failure");
        // Sent with HTTP status 200 and code 5, so only the envelope tells it from the stored
        // reply below. A completion has to look at that code.
        const auto refusedInside =
            QVariant::fromValue(CannedReply::envelope(QJsonValue::Null, 5, "Completed already"));
        const auto forbidden =
            QVariant::fromValue(CannedReply::envelope(QJsonValue::Undefined, 403, "No", 403));
        const auto stored = QVariant::fromValue(CannedReply::envelope(QJsonValue::Null));
        QTest::newRow("one: stored") << false << stored << "";
        QTest::newRow("one: 403") << false << forbidden << "Failed to finish processing.";
        QTest::newRow("one: refused inside a 200")
            << false << refusedInside << "Failed to finish processing.";
        QTest::newRow("all: stored") << true << stored << "";
        // The bulk call has a text of its own, so the same refusal gives a different message than
        // for a single incident.
        QTest::newRow("all: refused inside a 200")
            << true << refusedInside
            << "Could not finish (no reasons available, or an error occurred).";
    }
    void aRefusedCompletionFailsWithItsText()
    {
        QFETCH(bool, bulk);
        QFETCH(QVariant, reply);
        QFETCH(QString, failure);
        IncidentsSession session;
        // The expected messages are English, so the texts must be switched before the call that
        // may create the failure.
        setCurrentTexts(AppTextsEn);
        session.service.server().enqueue("POST",
                                         kApi + (bulk ? "web/incidents/bulk-processing/complete"
                                                      : "web/incidents/inc-1/processing/complete"),
                                         reply.value<CannedReply>());
        // Nothing is taken into work first, because the queued reply decides the answer for either
        // call.
        const QFuture<void> sent = bulk ? session.api().completeAllInWork("7")
                                        : session.api().completeIncident("inc-1", "7");
        QVERIFY(await(sent));
        const auto refused = failureOf<Failure>(sent);
        // Switched before the comparison, since a failed QCOMPARE leaves the function at once and
        // later tests would run with English texts. The message is read after the switch and still
        // expected in English, so a failure must keep the text it was made with.
        setCurrentTexts(AppTextsRu);
        QCOMPARE(refused ? refused->message() : QString(), failure);
    }

    void readsTheHistoryAndTheCauses()
    {
        IncidentsSession session;
        // The two changes give the history its second and third entries. They must run in this
        // order, since only an incident in work can be completed.
        QVERIFY(await(session.api().takeIncidentIntoWork("inc-1")));
        QVERIFY(await(session.api().completeIncident("inc-1", "7")));

        const auto history = session.api().fetchIncidentHistory("inc-1");
        QVERIFY(await(history));
        QStringList labels;
        for (const IncidentHistoryEntry& entry : history.result())
            labels.append(entry.label);
        // Oldest first, which is why last() below is the completion. The extra brackets keep the
        // macro from splitting the list at its commas.
        QCOMPARE(labels, (QStringList{"Created", "Taken into work", "Completed"}));
        // The completion's comment is the cause id that was passed to completeIncident, not the
        // cause's name.
        QCOMPARE(history.result().last().comment, "7");
        QCOMPARE(history.result().last().severity, "INFO");
        QCOMPARE(history.result().last().employeeName, "Operator");

        const auto causes = session.api().fetchIncidentCauses();
        QVERIFY(await(causes));
        QCOMPARE(causes.result().size(), 2);
        QCOMPARE(causes.result().at(1), (IncidentCause{"7", "Real alarm", "Team sent"}));
    }

    void aDictionaryWithoutDataIsEmptyAndOneOfTheWrongShapeFails_data()
    {
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("failure");
        // Missing data counts as an empty dictionary, while data of another shape is an error. An
        // empty list therefore does not hide a malformed reply.
        QTest::newRow("no data") << QVariant::fromValue(CannedReply::json(200, QJsonObject{})) << 0
                                 << "";
        QTest::newRow("data not a list")
            << QVariant::fromValue(CannedReply::envelope(QJsonObject{{"id", "1"}})) << 0
            << "JsonShapeFailure";
        // The first element is an object and the second a string; one bad element fails the whole
        // dictionary.
        QTest::newRow("an element that is no object")
            << QVariant::fromValue(CannedReply::envelope(QJsonArray{QJsonObject{}, "x"})) << 0
            << "JsonShapeFailure";
    }
    void aDictionaryWithoutDataIsEmptyAndOneOfTheWrongShapeFails()
    {
        QFETCH(QVariant, reply);
        QFETCH(int, count);
        QFETCH(QString, failure);
        IncidentsSession session;
        session.service.server().enqueue("GET", kApi + "web/incidents/dictionary/causes",
                                         reply.value<CannedReply>());
        const auto causes = session.api().fetchIncidentCauses();
        QVERIFY(await(causes));
        QCOMPARE(failureType(causes), failure);
        // The count matters only after a success; the failing rows hold 0 merely to fill the
        // column.
        if (failure.isEmpty())
            QCOMPARE(causes.result().size(), count);
    }
};

ZT_TEST_MAIN(IncidentsApiTest)

#include "IncidentsApiTest.moc"
