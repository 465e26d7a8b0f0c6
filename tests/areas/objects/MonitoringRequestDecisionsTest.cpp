/*
 * Checks how answers to monitoring requests are read, how a request is named and dated, and what
 * approving or rejecting one does to the operator's list. The first two groups call the parsing
 * functions directly with JSON. The others build a Requests session, which signs in against a
 * service double and loads the installers' requests, then call the notifier and compare its state,
 * the requests the double received and the log. Counts of loads and of requests are taken before
 * each action, because opening the list already sends requests of its own.
 */
#include "api/envelope/JsonShapeFailure.h"
#include "api/http/HttpResponse.h"
#include "areas/company/MonitoringRequestException.h"
#include "areas/objects/MonitoringRequestResponse.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/texts/MonitoringRequestTexts.h"
#include "support/Await.h"
#include "support/LogRecorder.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

// Needed for the outcome columns, where an empty optional means the decision succeeded and a text
// is the message of its failure.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace requestdecisions {

// The same path serves to count the loads the double received and, behind "/api/v1/", to queue a
// page for the next load.
const QString kRequests = QStringLiteral("monitoring-request/filter");

// An undefined body leaves the response without bytes, which is how the "no body" row is made. A
// value that is not an object is written as an array, so a bare number or text passed here would
// turn into an empty list.
HttpResponse answer(int status, const QJsonValue& body)
{
    HttpResponse response;
    response.status = status;
    if (!body.isUndefined())
        response.body = body.isObject() ? QJsonDocument(body.toObject()).toJson()
                                        : QJsonDocument(body.toArray()).toJson();
    return response;
}

// The outcome of reading an answer: the request's id, or the failure's text form.
QString readingOf(const HttpResponse& response)
{
    // Both failure types are turned into text, so one string column can tell a record, a refusal
    // and a misshapen answer apart by how the text begins. Any other exception leaves this
    // function uncaught.
    try {
        return QStringLiteral("record ") + readMonitoringRequestResponse(response).id;
    } catch (const MonitoringRequestException& refusal) {
        return refusal.toString();
    } catch (const JsonShapeFailure& shape) {
        return shape.toString();
    }
}

// The operator's objects list on the double with the installers' requests shown.
struct Requests : SignedIn
{
    // The wait ends once the category's count is above zero. Without it a test could take its
    // starting counter from a list that is not loaded yet.
    Requests()
    {
        objects();
        await(objects().setObjectsFilter(QStringLiteral("REQUEST_INSTALLERS")));
        QTRY_VERIFY(state().requestCounts.value(QStringLiteral("REQUEST_INSTALLERS")) > 0);
    }
    ObjectsListNotifier& objects() { return scope->notifier(objectsListProvider); }
    // The state is asked for anew at each use, so a check made after waiting sees the current list
    // and counter.
    const ObjectsListState& state() { return scope->read(objectsListProvider); }
    int counter() { return state().requestCounts.value(QStringLiteral("REQUEST_INSTALLERS")); }
    bool lists(const QString& id)
    {
        for (const MonitoringRequest& request : state().requests) {
            if (request.id == id)
                return true;
        }
        return false;
    }
};

// A future that does not finish yields a text that no row expects, so the comparison fails with a
// readable message instead of blocking in result().
std::optional<QString> outcomeOf(QFuture<std::optional<QString>> future)
{
    if (!await(future))
        return QStringLiteral("not finished");
    return future.result();
}

} // namespace requestdecisions

using namespace requestdecisions;

class MonitoringRequestDecisionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Whatever the status: code 0 with a "data" object is the record, anything else a refusal.
    void answersAreReadByTheirCode_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonValue>("body");
        QTest::addColumn<QString>("outcome");
        // The record is a valid one and is also placed beside refusing codes, which shows that its
        // presence alone does not make an answer a success.
        const QJsonObject record{{"id", "mr-1"}, {"status", "APPROVED"}};
        QTest::newRow("code 0 with the record")
            << 200 << QJsonValue(QJsonObject{{"code", 0}, {"data", record}}) << "record mr-1";
        QTest::newRow("no code with the record")
            << 200 << QJsonValue(QJsonObject{{"data", record}}) << "record mr-1";
        // A 403 with code 0 and a record still reads as the record, so the HTTP status plays no
        // part in this function.
        QTest::newRow("the status is not looked at")
            << 403 << QJsonValue(QJsonObject{{"code", 0}, {"data", record}}) << "record mr-1";
        // The text shown is chosen by the code, and the server's own message is only added in
        // brackets. Code 14 outweighs the record that comes with it.
        QTest::newRow("code 14 with a message")
            << 200 << QJsonValue(QJsonObject{{"code", 14}, {"message", "served"}, {"data", record}})
            << QStringLiteral("MonitoringRequestException(14): ") +
                   MonitoringRequestTexts::servedElsewhereRefusal() + " [server: served]";
        // A numeric code is cut to an int, so 12.9 is treated as 12 and gets the text for a
        // missing reason. With no message there is no bracketed part.
        QTest::newRow("code 12 truncated from 12.9")
            << 200 << QJsonValue(QJsonObject{{"code", 12.9}})
            << QStringLiteral("MonitoringRequestException(12): ") +
                   MonitoringRequestTexts::reasonRequired();
        // Code 0 without a "data" object is refused under code 0 with the general text. The next
        // two rows reach the same result with no body and with a list in place of the object.
        QTest::newRow("code 0 with data null")
            << 200 << QJsonValue(QJsonObject{{"code", 0}, {"data", QJsonValue::Null}})
            << QStringLiteral("MonitoringRequestException(0): ") +
                   MonitoringRequestTexts::actionFailed();
        QTest::newRow("no body") << 200 << QJsonValue(QJsonValue::Undefined)
                                 << QStringLiteral("MonitoringRequestException(0): ") +
                                        MonitoringRequestTexts::actionFailed();
        QTest::newRow("a bare list") << 200 << QJsonValue(QJsonArray{record})
                                     << QStringLiteral("MonitoringRequestException(0): ") +
                                            MonitoringRequestTexts::actionFailed();
        // The text "0" is not converted to a number. It raises the shape failure that names the
        // key, and not a refusal.
        QTest::newRow("code as a text is a type failure")
            << 200 << QJsonValue(QJsonObject{{"code", "0"}, {"data", record}})
            << "JsonShapeFailure(code): ";
    }
    void answersAreReadByTheirCode()
    {
        QFETCH(int, status);
        QFETCH(QJsonValue, body);
        QFETCH(QString, outcome);
        // The recorder has to exist before the answer is read, since the refusal is logged during
        // reading. Each refusal is expected to leave exactly one such line.
        LogRecorder log;
        QCOMPARE(readingOf(answer(status, body)), outcome);
        if (outcome.startsWith("MonitoringRequestException"))
            QCOMPARE(log.matching("✗ monitoring-request code=").size(), 1);
    }

    void requestsAreNamedAndDated_data()
    {
        QTest::addColumn<QJsonObject>("map");
        QTest::addColumn<QString>("hubId");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("date");
        // 23:40 UTC is shown as 23:40 whatever the machine's own zone is; a conversion to local
        // time could even move the date.
        QTest::newRow("title, UTC time not moved")
            << QJsonObject{{"hubId", "H1"},
                           {"objectTitle", "Shop"},
                           {"dateOfRequest", "2026-12-01T23:40:00Z"}}
            << "H1"
            << "Shop"
            << "01/12/2026 23:40";
        // 01:10 at +05:00 is 20:10 UTC on the day before, so the date changes from the 2nd to the
        // 1st. Without a title the hub id serves as the name.
        QTest::newRow("an offset gives the UTC clock")
            << QJsonObject{{"hubId", "H1"}, {"dateOfRequest", "2026-12-02T01:10:00+05:00"}} << "H1"
            << "H1"
            << "01/12/2026 20:10";
        // With no zone in the text the clock is shown as written, with the seconds dropped. The
        // device id names the request but is not copied into hubId.
        QTest::newRow("no zone: the clock it carries")
            << QJsonObject{{"nodaDeviceId", "N7"}, {"dateOfRequest", "2026-12-01T08:05:09"}} << ""
            << "N7"
            << "01/12/2026 08:05";
        // The nested id stands in for a missing hubId, and a date that cannot be parsed becomes a
        // dash instead of raising an error.
        QTest::newRow("hub id from hubResponse's id")
            << QJsonObject{{"hubResponse", QJsonObject{{"id", "R1"}}}, {"dateOfRequest", "x"}}
            << "R1"
            << "R1"
            << "—";
        // Null counts as missing. Inside hubResponse the key "hubId" wins over "id", so R2 is
        // taken and not R1.
        QTest::newRow("a null hubId takes hubResponse's hubId first")
            << QJsonObject{{"hubId", QJsonValue::Null},
                           {"hubResponse", QJsonObject{{"id", "R1"}, {"hubId", "R2"}}}}
            << "R2"
            << "R2"
            << "—";
        // A numeric id is no help in naming: title, hub id and device id are all missing, so the
        // name is a dash.
        QTest::newRow("nothing to name it") << QJsonObject{{"id", 5}} << ""
                                            << "—"
                                            << "—";
    }
    void requestsAreNamedAndDated()
    {
        QFETCH(QJsonObject, map);
        QFETCH(QString, hubId);
        QFETCH(QString, name);
        QFETCH(QString, date);
        const MonitoringRequest request = parseMonitoringRequest(map);
        QCOMPARE(request.hubId, hubId);
        QCOMPARE(monitoringRequestDisplayName(request), name);
        QCOMPARE(monitoringRequestDateCell(request), date);
    }

    // A decision taken drops its request and the counter once; a refusal reloads the category.
    void decisionsOnTheDouble_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("approve");
        QTest::addColumn<std::optional<QString>>("outcome");
        // "taken" says whether the decision took effect on the service, "reloaded" whether the
        // list is fetched again. They are separate because a decision can take effect and still be
        // reported as failed.
        QTest::addColumn<bool>("taken");
        QTest::addColumn<bool>("reloaded");
        QTest::newRow("approved") << "mr-2" << true << std::optional<QString>() << true << false;
        QTest::newRow("rejected with a reason")
            << "mr-1" << false << std::optional<QString>() << true << false;
        QTest::newRow("served by another company")
            << "mr-3" << true << std::optional<QString>(MonitoringRequestTexts::servedElsewhere())
            << false << true;
        // The decision takes effect but the answer brings no record, so the operator sees the
        // failure text while the reload shows the request gone.
        QTest::newRow("taken without a record")
            << "mr-4" << true << std::optional<QString>(MonitoringRequestTexts::approveFailed())
            << true << true;
        // This id is not among the listed requests, which is why the check on the list below
        // leaves it out.
        QTest::newRow("a rejection of a decided one")
            << "mr-999" << false << std::optional<QString>(MonitoringRequestTexts::rejectFailed())
            << false << true;
    }
    void decisionsOnTheDouble()
    {
        QFETCH(QString, id);
        QFETCH(bool, approve);
        QFETCH(std::optional<QString>, outcome);
        QFETCH(bool, taken);
        QFETCH(bool, reloaded);
        Requests session;
        LogRecorder log;
        const int before = session.counter();
        // Taken after the session is ready, so that the loads made while opening the category are
        // not mistaken for a reload.
        const qsizetype loads = session.service.requestsTo(kRequests).size();
        QCOMPARE(outcomeOf(approve ? session.objects().approveRequest(id)
                                   : session.objects().rejectRequest(id, "Not ours")),
                 outcome);
        // There is no waiting here: a reload has to have reached the double by the time the
        // decision's future finishes.
        QCOMPARE(session.service.requestsTo(kRequests).size() > loads, reloaded);
        // On success the notifier removes the row and lowers the counter itself, so both are
        // checked at once, without a new load.
        if (!reloaded) {
            QCOMPARE(session.counter(), before - 1);
            QVERIFY(!session.lists(id));
        }
        if (reloaded) {
            // The reloaded page may arrive after the decision's future ends, hence the retrying
            // comparison. For mr-4 the counter falls by one in total, not once for the decision
            // and again for the reload.
            QTRY_COMPARE(session.counter(), taken ? before - 1 : before);
            // After the reload mr-3 is still listed because it was not taken, while mr-4 has gone.
            QCOMPARE(session.lists(id), !taken && id != "mr-999");
            QCOMPARE(log.matching(QStringLiteral("Заявка ") + id).size(), 1);
        }
        if (!approve && outcome == std::nullopt) {
            const dev::ReceivedRequest sent =
                session.service.requestsTo("monitoring-request/" + id + "/reject").last();
            // The whole body is compared, so the reason has to be the only key sent.
            QCOMPARE(sent.json().toObject(), (QJsonObject{{"reason", "Not ours"}}));
        }
    }

    // A failure on the way or in reading the answer is the operation's text, with no reload.
    void failuresOutsideTheEnvelopeReloadNothing_data()
    {
        QTest::addColumn<CannedReply>("reply");
        // One reply fails by its HTTP status, the other arrives with 200 but cannot be read
        // because its code is a text. Both have to end in the same message.
        QTest::newRow("500") << CannedReply::text(500, "down");
        QTest::newRow("code as a text")
            << CannedReply::json(200, QJsonObject{{"code", "14"}, {"data", QJsonObject{}}});
    }
    void failuresOutsideTheEnvelopeReloadNothing()
    {
        QFETCH(CannedReply, reply);
        Requests session;
        const qsizetype loads = session.service.requestsTo(kRequests).size();
        const int before = session.counter();
        // The queued reply has to be in place before the call. Without it mr-2 would be approved,
        // as the first row of the decisions table shows.
        session.service.server().enqueue("POST", "/api/v1/monitoring-request/mr-2/approve", reply);
        QCOMPARE(outcomeOf(session.objects().approveRequest("mr-2")),
                 std::optional<QString>(MonitoringRequestTexts::approveFailed()));
        // A load that must not happen cannot be waited for, so the test allows 50 ms for a stray
        // one to reach the double before counting.
        QTest::qWait(50);
        QCOMPARE(session.service.requestsTo(kRequests).size(), loads);
        QCOMPARE(session.counter(), before);
        QVERIFY(session.lists("mr-2"));
    }

    // The id is one segment of the path.
    void theIdIsOneSegment()
    {
        Requests session;
        QCOMPARE(outcomeOf(session.objects().approveRequest("a/b?c#d")),
                 std::optional<QString>(MonitoringRequestTexts::approveFailed()));
        // Requests are looked up by the decoded path, while rawPath holds what was sent.
        // Unescaped, the slash would split the id into two segments, and "?" and "#" would start a
        // query and a fragment.
        const QList<dev::ReceivedRequest> sent =
            session.service.requestsTo("monitoring-request/a/b?c#d/approve");
        QCOMPARE(sent.size(), 1);
        QVERIFY(sent.first().rawPath.contains("a%2Fb%3Fc%23d/approve"));
    }

    // A page holding an element that is not an object fails the load: the rows stay.
    void aMisshapenPageKeepsTheRows()
    {
        Requests session;
        const qsizetype listed = session.state().requests.size();
        // With an empty list the later comparison of sizes would hold even if the rows had been
        // cleared.
        QVERIFY(listed > 0);
        // The first element is a proper request and the second is the number 5. The page is
        // refused as a whole, so the good element must not replace the rows either.
        session.service.server().enqueue(
            "POST", "/api/v1/" + kRequests,
            CannedReply::envelope(QJsonObject{{"data", QJsonArray{QJsonObject{{"id", "x"}}, 5}}}));
        LogRecorder log;
        // This only proves that the load finished. That it failed shows in the unchanged rows and
        // in the log line naming data[1], the index of the bad element.
        QVERIFY(await(session.objects().loadMonitoringRequests()));
        QCOMPARE(session.state().requests.size(), listed);
        // The loading flag has to be cleared on the failing path too, or the list would keep
        // showing a load in progress.
        QVERIFY(!session.state().loading);
        QCOMPARE(log.matching("data[1]").size(), 1);
    }
};

ZT_TEST_MAIN(MonitoringRequestDecisionsTest)
#include "MonitoringRequestDecisionsTest.moc"
