/*
 * Checks how the hub status dictionary is requested and how its answer is read. Each data row
 * gives a reply, the status names expected from it and whether the load should fail; the one test
 * method installs the reply in the double, makes the call and looks first at the recorded
 * requests, then at the result. Answers below 500 end in a list, possibly empty, while server
 * errors and a dropped connection end in an exception.
 */
#include "api/http/HttpFailure.h"
#include "areas/company/CompanyApi.h"
#include "devserver/DemoCompanyHubs.h"
#include "support/Await.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

// The hub status dictionary over the double: one POST without a body, the object elements of a
// "data" list whatever the status below 500, and a failure handed on to the caller.
class HubStatusesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theDictionaryAsAnswered_data()
    {
        // Held as a QVariant so that a null one can stand for "leave the double's own list in
        // place", which a CannedReply column could not say.
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<bool>("fails");
        // Six elements, two of them objects: the text, the number, the null and the nested list
        // must vanish without disturbing the order of ACTIVE and BLOCKED.
        const QJsonArray mixed{QJsonObject{{"id", 1}, {"name", "ACTIVE"}},
                               "INACTIVE",
                               3,
                               QJsonValue::Null,
                               QJsonArray{},
                               QJsonObject{{"name", "BLOCKED"}}};
        QTest::newRow("the double's list")
            << QVariant()
            << QStringList{"SECURITY_ACTIVE", "SECURITY_DISABLED", "SLEEP_MODE", "STAY_HOME"}
            << false;
        QTest::newRow("elements that are no map are passed over")
            << QVariant::fromValue(CannedReply::envelope(mixed)) << QStringList{"ACTIVE", "BLOCKED"}
            << false;
        QTest::newRow("data that is a map gives none")
            << QVariant::fromValue(CannedReply::envelope(QJsonObject{{"name", "ACTIVE"}}))
            << QStringList{} << false;
        QTest::newRow("data that is a text gives none")
            << QVariant::fromValue(CannedReply::envelope("ACTIVE")) << QStringList{} << false;
        QTest::newRow("null data gives none")
            << QVariant::fromValue(CannedReply::envelope(QJsonValue::Null)) << QStringList{}
            << false;
        QTest::newRow("an answer without data gives none")
            << QVariant::fromValue(CannedReply::json(200, QJsonObject{{"code", 0}}))
            << QStringList{} << false;
        // The element would be a valid status, but without a "data" key around the list it is not
        // looked at.
        QTest::newRow("a bare list is no data")
            << QVariant::fromValue(CannedReply::json(200, QJsonArray{QJsonObject{{"name", "X"}}}))
            << QStringList{} << false;
        QTest::newRow("an answer that is no JSON gives none")
            << QVariant::fromValue(CannedReply::text(200, "<html>")) << QStringList{} << false;
        QTest::newRow("a 403 refusal is read as it stands")
            << QVariant::fromValue(
                   CannedReply::envelope(QJsonValue::Undefined, 403, "Forbidden", 403))
            << QStringList{} << false;
        // Code 0 under HTTP status 404: the list is still read, so the status alone does not empty
        // the result.
        QTest::newRow("a 404 with a list in it")
            << QVariant::fromValue(
                   CannedReply::envelope(QJsonArray{QJsonObject{{"name", "A"}}}, 0, {}, 404))
            << QStringList{"A"} << false;
        // The body has a well-formed data list, which shows that the 500 decides and not the
        // content.
        QTest::newRow("a server error fails")
            << QVariant::fromValue(CannedReply::json(500, QJsonObject{{"data", QJsonArray{}}}))
            << QStringList{} << true;
        QTest::newRow("a 503 fails")
            << QVariant::fromValue(CannedReply::text(503, "busy")) << QStringList{} << true;
        QTest::newRow("a dropped connection fails")
            << QVariant::fromValue(CannedReply::drop()) << QStringList{} << true;
    }
    void theDictionaryAsAnswered()
    {
        QFETCH(QVariant, reply);
        QFETCH(QStringList, codes);
        QFETCH(bool, fails);
        SignedIn session({.login = kDispatcher});
        // An empty optional leaves the double to its own answer; the other rows replace it. This
        // must precede the fetch.
        session.service.service().area<dev::DemoCompanyHubs>().setStatusesReply(
            reply.isNull() ? std::nullopt : std::optional(reply.value<CannedReply>()));
        QFuture<QList<QJsonObject>> asked =
            session.scope->read(companyApiProvider).fetchHubStatuses();
        QVERIFY(await(asked));
        // A dropped connection may be tried again by the network stack; each try is the same.
        const QList<dev::ReceivedRequest> sent = session.service.requestsTo("hub/statuses");
        QVERIFY(!sent.isEmpty());
        // A call that succeeds must not be repeated, so the count is fixed for those rows alone.
        if (!fails)
            QCOMPARE(sent.size(), 1);
        for (const dev::ReceivedRequest& request : sent) {
            QCOMPARE(request.method, "POST");
            QVERIFY(request.body.isEmpty());
            QVERIFY(request.query.isEmpty());
        }
        if (fails) {
            // result() rethrows what the future holds, and the type matters: another exception
            // than HttpFailure does not pass. The return keeps the loop below from throwing again.
            QVERIFY_THROWS_EXCEPTION(HttpFailure, asked.result());
            return;
        }
        // Names are collected in the order received, so the comparison covers order as well as
        // content. A status without a name would add an empty string and show up as a difference.
        QStringList got;
        for (const QJsonObject& status : asked.result())
            got.append(status.value("name").toString());
        QCOMPARE(got, codes);
    }
};

ZT_TEST_MAIN(HubStatusesTest)
#include "HubStatusesTest.moc"
