/*
 * Checks how one page of the objects list is read from JSON: its rows, counters, paging fields and
 * security company links. Rows are flattened by rowLine into one line of text each, so a table row
 * can state all the fields at once. Odd values inside a page are dropped or replaced by defaults,
 * while items of the wrong type make the whole read fail. A page is also cut to the size asked
 * for, with a message in the log.
 */
#include "areas/objects/ObjectListPage.h"
#include "api/envelope/JsonShapeFailure.h"
#include "support/JsonTesting.h"
#include "support/LogRecorder.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

namespace {

// The size the console asked for; no page in this file holds more.
constexpr int kAsked = 50;

// One row as "type id number name techId on|off monitored|unmonitored contract status".
QString rowLine(const MonitoredObject& row)
{
    // An empty text leaves nothing between its bars, so "hub|||||off" is a hub without id, number,
    // name and techId. Adding a field here shifts the expected lines of all rows.
    return QStringList{enumName(row.type),
                       row.id,
                       row.number,
                       row.name,
                       row.techId,
                       row.online ? "on" : "off",
                       row.onMonitoring ? "monitored" : "unmonitored",
                       row.contract,
                       row.statusName}
        .join(u'|');
}

QStringList rowLines(const QString& items)
{
    QStringList out;
    // The loop binds to a member of the temporary page, which keeps the whole page alive until the
    // loop ends.
    for (const MonitoredObject& row : parseObjectListPage(jsonObject(items.toUtf8()), kAsked).items)
        out.append(rowLine(row));
    return out;
}

} // namespace

class ObjectListPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsEachKindOfRow_data()
    {
        QTest::addColumn<QString>("items");
        QTest::addColumn<QStringList>("rows");
        // A hub without hubId takes its id as techId, and the numeric contract 7 becomes text.
        QTest::newRow("a hub")
            << R"({"items":[{"rowType":"HUB","object":{"id":"h-1","hubNumber":"0042",)"
               R"("facilityName":"Bank","contractNumber":7,"connected":true,"statusName":"ARMED"}}]})"
            << QStringList{"hub|h-1|0042|Bank|h-1|on|monitored|7|ARMED"};
        // The row type is matched by exact case, so noda_device is not a device and falls back to
        // hub. The connected flag must be a real boolean: the text "true" leaves the hub off.
        QTest::newRow("no row type and a lower-case one both read as hubs")
            << R"({"items":[{"object":{"id":"a","hubId":"x"}},)"
               R"({"rowType":"noda_device","object":{"id":"b","connected":"true"}}]})"
            << QStringList{"hub|a|||x|off|monitored||", "hub|b|||b|off|monitored||"};
        // An empty string counts as a value, so number is not consulted and the first hub has
        // none. A null counts as missing, and the second hub gets 2.
        QTest::newRow("an empty number wins over the next key, null does not")
            << R"({"items":[{"object":{"hubNumber":"","number":"1"}},)"
               R"({"object":{"hubNumber":null,"number":"2"}}]})"
            << QStringList{"hub|||||off|monitored||", "hub||2|||off|monitored||"};
        // The text "false" and a missing key both leave a hub monitored.
        QTest::newRow("only the boolean false takes a hub off monitoring")
            << R"({"items":[{"object":{"onMonitoring":"false"}},{"object":{"onMonitoring":false}}]})"
            << QStringList{"hub|||||off|monitored||", "hub|||||off|unmonitored||"};
        // An explicit false stays off whatever the status ON says, and ARMED without a flag reads
        // as on. The last column stays empty: a device's status is used for its state and not kept
        // as a status name. The null title of n4 lets its name through.
        QTest::newRow("a device online by its flag or its status")
            << R"({"items":[{"rowType":"NODA_DEVICE","object":{"id":"n","online":false,"status":"ON"}},)"
               R"({"rowType":"NODA_DEVICE","object":{"id":"n2","nodaDeviceId":"d2","status":"Offline_Lost"}},)"
               R"({"rowType":"NODA_DEVICE","object":{"id":"n3","displayName":"Shop","status":"ARMED"}},)"
               R"({"rowType":"NODA_DEVICE","object":{"id":"n4","title":null,"name":"Kiosk"}}]})"
            << QStringList{"noda|n|||n|off|monitored||", "noda|n2|||d2|off|monitored||",
                           "noda|n3||Shop|n3|on|monitored||", "noda|n4||Kiosk|n4|off|monitored||"};
        // Here enabled decides the state. The contract, the status name and onMonitoring are
        // present but not read, which is why the line says monitored despite the false.
        QTest::newRow("a partition object")
            << R"({"items":[{"rowType":"VIRTUAL_OBJECT","object":{"id":"v","objectNumber":"5-1",)"
               R"("title":"Store","deviceId":"d5","enabled":true,"contractNumber":"c",)"
               R"("statusName":"x","onMonitoring":false}}]})"
            << QStringList{"virtual|v|5-1|Store|d5|on|monitored||"};
        // A text, a number and an element without an object key are skipped one by one; they do
        // not spoil the rows around them.
        QTest::newRow("elements without an object are dropped, the order kept")
            << R"({"items":[{"object":{"id":"1"}},{"object":"x"},3,{"id":"y"},{"object":{"id":"2"}}]})"
            << QStringList{"hub|1|||1|off|monitored||", "hub|2|||2|off|monitored||"};
        // Null is taken as an empty list, unlike an object in its place, which fails the read.
        QTest::newRow("no items") << R"({"items":null})" << QStringList{};
    }
    void readsEachKindOfRow()
    {
        QFETCH(QString, items);
        QFETCH(QStringList, rows);
        QCOMPARE(rowLines(items), rows);
    }

    void readsTheCountersLeniently()
    {
        // The counters and the paging fields follow different rules: a number sent as text is
        // dropped from the counters but read for page and totalElements.
        const ObjectListPage page = parseObjectListPage(
            jsonObject(
                R"({"counts":{"ALL":10,"SLEEP":"3","OFFLINE":2.7},)"
                R"("monitoringRequests":{"fromUsers":2,"fromEngineers":"1","other":5},)"
                R"("page":"1","size":50.9,"hasNext":"true","totalPages":"x","totalElements":"15"})"),
            kAsked);
        // SLEEP came as the text "3" and is left out; 2.7 is cut to 2 and not rounded to 3.
        QCOMPARE(page.counts, (QMap<QString, int>{{"ALL", 10}, {"OFFLINE", 2}}));
        // The key fromUsers is stored under REQUEST_USERS. The text for engineers and the unknown
        // key add no entry, not even a zero.
        QCOMPARE(page.requestCounts, (QMap<QString, int>{{"REQUEST_USERS", 2}}));
        QCOMPARE(page.page, 1);
        QCOMPARE(page.size, 50);
        // The text "true" is not a boolean, so it does not promise another page.
        QVERIFY(!page.hasNext);
        QCOMPARE(page.totalPage, 0);
        QCOMPARE(page.totalElements, 15);
        // An empty answer must equal a default page in every field that the comparison covers.
        QCOMPARE(parseObjectListPage({}, kAsked), ObjectListPage{});
    }

    void theElementsLinkWinsOverTheObjects()
    {
        const QList<MonitoredObject> rows =
            parseObjectListPage(
                jsonObject(
                    R"({"items":[)"
                    R"({"monitoring":{"state":"ACTIVE","company":{"name":"Guard",)"
                    R"("pcnPhones":["101","",7]}},"object":{"monitoring":{"state":"NONE"}}},)"
                    R"({"monitoring":"x","object":{"monitoring":{"state":"PENDING_REMOVAL"}}},)"
                    R"({"object":{"monitoring":{}}},{"object":{}}]})"),
                kAsked)
                .items;
        // Comes first because a failed comparison leaves the test, so the fixed positions below
        // are not read from a shorter list.
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows.at(0).monitoring->state, "ACTIVE");
        QCOMPARE(rows.at(0).monitoring->company->name, "Guard");
        // The empty phone is dropped and the number 7 becomes text.
        QCOMPARE(rows.at(0).monitoring->company->pcnPhones, (QStringList{"101", "7"}));
        // The element's own link is a text here and cannot be used, so the one inside the object
        // takes its place.
        QCOMPARE(rows.at(1).monitoring->state, "PENDING_REMOVAL");
        // An empty link still gives a link, with the state NONE and no company. The last row has
        // no link at all, and its monitoring stays empty.
        QCOMPARE(rows.at(2).monitoring->state, "NONE");
        QVERIFY(!rows.at(2).monitoring->company);
        QVERIFY(!rows.at(3).monitoring);
    }

    // A page holds what was asked for, in the order sent, however many rows the service sends.
    void aPageHoldsNoMoreThanWasAsked_data()
    {
        QTest::addColumn<int>("sent");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("kept");
        QTest::newRow("as many as asked") << 50 << 50 << 50;
        QTest::newRow("one more than asked") << 51 << 50 << 50;
        QTest::newRow("100,000 for a page of 20") << 100000 << 20 << 20;
    }
    void aPageHoldsNoMoreThanWasAsked()
    {
        QFETCH(int, sent);
        QFETCH(int, asked);
        QFETCH(int, kept);
        QStringList rows;
        for (int i = 0; i < sent; ++i)
            rows.append(QStringLiteral(R"({"object":{"id":"o%1"}})").arg(i));
        // Must be in place before the page is parsed, or the message about dropped rows would be
        // missed.
        testing::LogRecorder log;
        const ObjectListPage page = parseObjectListPage(
            jsonObject((R"({"items":[)" + rows.join(u',') + "]}").toUtf8()), asked);
        QCOMPARE(page.items.size(), kept);
        // Ids count from 0, so a full page of 50 ends with o49. This shows that the first rows are
        // kept and the surplus is cut from the end.
        QCOMPARE(page.items.last().id, QStringLiteral("o%1").arg(kept - 1));
        // One message covers the whole cut: 99,980 surplus rows must not write 99,980 lines.
        QCOMPARE(log.matching("dropped").size(), sent > kept ? 1 : 0);
    }

    void itemsThatAreNoListFailTheRead()
    {
        try {
            // Reached without an exception, the next line fails the test. Reading a malformed list
            // as empty would look like an account without objects.
            parseObjectListPage(jsonObject(R"({"items":{"object":{}}})"), kAsked);
            QFAIL("the page was read");
        } catch (const JsonShapeFailure& failure) {
            QCOMPARE(failure.key(), "items");
        }
    }
};

ZT_TEST_MAIN(ObjectListPageTest)

#include "ObjectListPageTest.moc"
