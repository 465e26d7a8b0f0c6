/*
 * Checks how one answer of the incident list service becomes an IncidentPage with items, a
 * next-page flag and a total. An answer may be a bare list or an object holding the list under
 * data or content, and its counts may come under several names or not at all. Data tables cover
 * the order in which keys are preferred, the limits of the counts and the cut at 20 incidents. A
 * wrong shape inside an answer throws JsonShapeFailure with the offending key, while a value that
 * is neither list nor object gives the empty page.
 */
#include "areas/monitoring/IncidentPage.h"
#include "api/envelope/JsonShapeFailure.h"
#include "support/JsonTesting.h"
#include "support/LogRecorder.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

#include <climits>

using namespace zt;
using namespace zt::testing;

namespace {

// The ids run from i0 to i(count − 1) in list order, so a test can tell from the first and last id
// which part of the list was kept. A count of 0 gives "[]".
QString incidentsJson(int count)
{
    QStringList items;
    for (int i = 0; i < count; ++i)
        items.append(QStringLiteral(R"({"id": "i%1"})").arg(i));
    return u'[' + items.join(u',') + u']';
}

} // namespace

class IncidentPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsAPage_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("items");
        QTest::addColumn<bool>("hasNext");
        QTest::addColumn<int>("total");

        QTest::newRow("a bare list: no next page, its length as total")
            << incidentsJson(5) << 0 << 5 << false << 5;
        QTest::newRow("absent: empty page") << "" << 0 << 0 << false << 0;
        // With no counts to go by, a list of 20 is taken as a full page with more behind it, and
        // one of 19 as the last. The total then falls back to the number of items.
        QTest::newRow("a full page without counts has a next one")
            << R"({"content": )" + incidentsJson(20) + "}" << 0 << 20 << true << 20;
        QTest::newRow("19 without counts is the last")
            << R"({"content": )" + incidentsJson(19) + "}" << 0 << 19 << false << 19;
        // Both lists begin with i0, so it is the length, 2 and not 3, that shows which one was
        // read.
        QTest::newRow("data before content")
            << R"({"data": )" + incidentsJson(2) + R"(, "content": )" + incidentsJson(3) + "}" << 0
            << 2 << false << 2;
        // Pages are counted from 0: page 1 is the second of 3, so one more follows. The total is
        // cut from 41.9 to 41.
        QTest::newRow("page count with the requested page: more to come")
            << R"({"data": [], "totalPages": 3, "elementsSize": 41.9})" << 1 << 0 << true << 41;
        // The answer says page 2, the third of 3, so nothing follows; the requested page 0 would
        // have promised more. The page count is read from totalPage as well as totalPages.
        QTest::newRow("page count: the page number read from the answer wins")
            << R"({"data": [], "totalPage": 3, "number": 2, "totalElements": 50})" << 0 << 0
            << false << 50;
        // By the counts page 0 of 1 would be the last; the explicit flag overrides that.
        QTest::newRow("hasNext given wins over the counts")
            << R"({"content": [], "hasNext": true, "totalPage": 1, "total": 9})" << 0 << 0 << true
            << 9;
        QTest::newRow("elementsSize before totalElements and total")
            << R"({"data": [], "elementsSize": 4, "totalElements": 5, "total": 6})" << 0 << 0
            << false << 4;
        // Counts past the int range are held at its ends, never converted out of range.
        QTest::newRow("counts past every int: more to come, the largest total")
            << R"({"data": [], "totalPage": 1e300, "elementsSize": 1e300})" << 0 << 0 << true
            << INT_MAX;
        // A page count held at INT_MIN is of no use, so the page is judged by its items, and an
        // empty list has no next page.
        QTest::newRow("counts below every int: no page count, the smallest total")
            << R"({"data": [], "totalPages": -1e300, "total": -1e300})" << 0 << 0 << false
            << INT_MIN;
        // Page number and page count are both held at INT_MAX. Adding 1 to such a page number in
        // int would overflow, so the comparison has to work without that.
        QTest::newRow("the last int page of an endless list has no next")
            << R"({"data": [], "totalPage": 1e300, "page": 1e300})" << 0 << 0 << false << 0;
        // 2.7 pages become 2 and page 1.9 becomes 1, the last of the two. Rounding would make the
        // total 13 instead of 12.
        QTest::newRow("a fraction is cut towards zero")
            << R"({"data": [], "totalPage": 2.7, "number": 1.9, "elementsSize": 12.7})" << 0 << 0
            << false << 12;
    }
    void readsAPage()
    {
        QFETCH(QString, data);
        QFETCH(int, requested);
        QFETCH(int, items);
        QFETCH(bool, hasNext);
        QFETCH(int, total);
        const IncidentPage page = parseIncidentPage(jsonValue(data.toUtf8()), requested);
        QCOMPARE(page.items.size(), items);
        QCOMPARE(page.hasNext, hasNext);
        QCOMPARE(page.total, total);
        // The first item is read only when one is expected, since first() must not be called on an
        // empty list.
        if (items > 0)
            QCOMPARE(page.items.first().id, "i0");
    }

    void aPageOfTheWrongShapeFailsAsAWhole_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("key");
        QTest::newRow("content not a list") << R"({"content": {}})"
                                            << "content";
        // In a bare list the failing element is named by its index from 0, with data standing in
        // for the key the list does not have.
        QTest::newRow("an element that is no object") << R"([{"id": 1}, 2])"
                                                      << "data[1]";
        QTest::newRow("hasNext as text") << R"({"data": [], "hasNext": "true"})"
                                         << "hasNext";
        // The answer has no list at all, yet the failure names the count: a missing list alone is
        // accepted, a count of the wrong type is not.
        QTest::newRow("page count as text") << R"({"totalPages": "2"})"
                                            << "totalPages";
        QTest::newRow("total as text") << R"({"total": "2"})"
                                       << "total";
        QTest::newRow("a count in digits as text") << R"({"elementsSize": "12"})"
                                                   << "elementsSize";
        QTest::newRow("NaN as text") << R"({"data": [], "totalPage": "NaN"})"
                                     << "totalPage";
        // The failure from the inner incident comes through with its own key. One broken incident
        // fails the page instead of being left out of it.
        QTest::newRow("a broken incident inside") << R"({"data": [{"events": 1}]})"
                                                  << "events";
    }
    void aPageOfTheWrongShapeFailsAsAWhole()
    {
        QFETCH(QString, data);
        QFETCH(QString, key);
        try {
            // QFAIL returns from the test, so a parse that accepts the data cannot pass unnoticed.
            // Only JsonShapeFailure is caught, and any other exception fails the test as well.
            parseIncidentPage(jsonValue(data.toUtf8()), 0);
            QFAIL("read without failing");
        } catch (const JsonShapeFailure& failure) {
            QCOMPARE(failure.key(), key);
        }
    }

    // JSON text cannot spell a NaN, but a value built in code can; no count can be read from it.
    void aNaNCountFailsThePage_data()
    {
        QTest::addColumn<QString>("key");
        // One key for each kind of number: the page count, the page number and the total.
        for (const char* key : {"totalPage", "page", "elementsSize"})
            QTest::newRow(key) << QString::fromLatin1(key);
    }
    void aNaNCountFailsThePage()
    {
        QFETCH(QString, key);
        // The object goes to the parser directly, because writing it out as JSON text would lose
        // the NaN.
        const QJsonObject page{{"data", QJsonArray{}}, {key, qQNaN()}};
        try {
            parseIncidentPage(page, 0);
            QFAIL("read without failing");
        } catch (const JsonShapeFailure& failure) {
            QCOMPARE(failure.key(), key);
        }
    }

    // The service may send far more than a page; the console keeps the page it asked for.
    void aPageHoldsNoMoreThanWasAsked_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<int>("sent");
        QTest::addColumn<int>("kept");
        QTest::addColumn<int>("total");
        QTest::newRow("a bare list as long as a page") << "bare" << 20 << 20 << 20;
        // The total of a bare list is that of the kept items, 20 and not 21; the next case has a
        // total of its own, which outlives the cut.
        QTest::newRow("a bare list one longer") << "bare" << 21 << 20 << 20;
        QTest::newRow("100,000 in the content of a page of 20")
            << "content" << 100000 << 20 << 100000;
    }
    void aPageHoldsNoMoreThanWasAsked()
    {
        QFETCH(QString, shape);
        QFETCH(int, sent);
        QFETCH(int, kept);
        QFETCH(int, total);
        const QString list = incidentsJson(sent);
        const QString data =
            shape == "bare"
                ? list
                : R"({"content": )" + list + QStringLiteral(R"(, "totalElements": %1})").arg(sent);
        // The recorder is set up before the parse so that it is there when the message is logged.
        testing::LogRecorder log;
        const IncidentPage page = parseIncidentPage(jsonValue(data.toUtf8()), 0);
        QCOMPARE(page.items.size(), kept);
        QCOMPARE(page.items.first().id, "i0");
        // The cut takes the tail: 20 kept items end with i19.
        QCOMPARE(page.items.last().id, QStringLiteral("i%1").arg(kept - 1));
        QCOMPARE(page.total, total);
        // One message for a cut page, however much is dropped: 1 for 21 incidents as for 100,000,
        // and none for exactly 20.
        QCOMPARE(log.matching("dropped").size(), sent > kept ? 1 : 0);
    }

    void anythingElseIsTheEmptyPage()
    {
        // The requested page 2 leaves no trace either; the result equals a default page.
        QCOMPARE(parseIncidentPage(QJsonValue("x"), 2), IncidentPage{});
        QCOMPARE(parseIncidentPage(QJsonValue::Null, 2), IncidentPage{});
    }
};

ZT_TEST_MAIN(IncidentPageTest)

#include "IncidentPageTest.moc"
