/*
 * Checks three steps behind the company hub list that need no server: reading one JSON entry as a
 * row, reading a whole answer as a page, and copying the list state with a changed maintenance
 * filter. Each check is driven by a table: the function ending in _data fills the rows, and Qt
 * Test runs the function of the same name once for each row. Results are compared as whole values,
 * so a wrong text, flag or row order fails the comparison.
 */
#include "areas/company/hubs/CompanyHubListState.h"
#include "areas/company/hubs/CompanyHubRow.h"
#include "areas/company/hubs/CompanyHubsResult.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

// Qt Test keeps table cells by their metatype, so the types used as columns are declared here, at
// global scope and ahead of the addColumn and QFETCH lines that name them.
Q_DECLARE_METATYPE(zt::CompanyHubRow)
Q_DECLARE_METATYPE(zt::CompanyHubsResult)
Q_DECLARE_METATYPE(std::optional<bool>)
Q_DECLARE_METATYPE(std::optional<std::optional<bool>>)

class CompanyHubReadingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Both readers take texts in their text form and set a flag only for the JSON true; each
    // reads its own keys, so a device is never listed under its hub's id.
    void entriesReadByTheirOwnKeys_data()
    {
        QTest::addColumn<bool>("device");
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<CompanyHubRow>("row");
        // A row is written as id, name, number, onMonitoring, underMaintenance.
        QTest::newRow("a hub") << false
                               << QByteArray(R"({"hubId":"h-1","name":"Алатау","hubNumber":"H-7",
                                  "onMonitoring":true,"underMaintenance":true})")
                               << CompanyHubRow{"h-1", "Алатау", "H-7", true, true};
        // The number 1234 becomes the text "1234" and 42.5 keeps its fraction, while the missing
        // name reads as an empty text. The text "true" and the number 1 both leave their flags
        // false.
        QTest::newRow("a number as the id, texts as flags")
            << false << QByteArray(R"({"hubId":1234,"hubNumber":42.5,"onMonitoring":"true",
                             "underMaintenance":1})")
            << CompanyHubRow{"1234", "", "42.5", false, false};
        QTest::newRow("nulls and missing keys")
            << false << QByteArray(R"({"hubId":null,"name":null,"onMonitoring":null})")
            << CompanyHubRow{};
        // An object or a list is not turned into its JSON text; it reads as if the key were
        // missing.
        QTest::newRow("an object and a list as texts")
            << false << QByteArray(R"({"hubId":{"a":1},"name":[1,2]})") << CompanyHubRow{};
        // The one row of this table whose flags differ, so it would catch the two being swapped.
        // The entry also carries a hubId, which must not replace the id taken from deviceId.
        QTest::newRow("a device") << true << QByteArray(R"({"deviceId":"d-1","title":"Датчик",
                                     "nodaNumber":"N-1","hubId":"h-1","onMonitoring":true,
                                     "underMaintenance":false})")
                                  << CompanyHubRow{"d-1", "Датчик", "N-1", true, false};
        QTest::newRow("a device with its hub's id but none of its own")
            << true << QByteArray(R"({"hubId":"h-1","name":"hub name","hubNumber":"H-1"})")
            << CompanyHubRow{};
    }
    void entriesReadByTheirOwnKeys()
    {
        QFETCH(bool, device);
        QFETCH(QByteArray, entry);
        QFETCH(CompanyHubRow, row);
        const QJsonObject object = jsonObject(entry);
        // Both readers return the same row type, so one expected value serves hubs and devices
        // alike.
        QCOMPARE(device ? parseCompanyDeviceRow(object) : parseCompanyHubRow(object), row);
    }

    // The page lists the hubs before the devices; an answer without a page count has one page,
    // and a "data" that is no object is an empty page of one page.
    void thePageOfAnAnswer_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<CompanyHubsResult>("page");
        const CompanyHubRow hub{"h-1", "A", "1", false, false};
        const CompanyHubRow device{"d-1", "B", "2", false, false};
        // The devices stand first in the JSON text, yet the hub leads the page: the order is the
        // reader's, not the answer's.
        QTest::newRow("hubs first")
            << QByteArray(R"({"nodaDevices":[{"deviceId":"d-1","title":"B","nodaNumber":"2"}],
                            "data":[{"hubId":"h-1","name":"A","hubNumber":"1"}],"totalPage":3})")
            << CompanyHubsResult{{hub, device}, 3};
        QTest::newRow("no page count")
            << QByteArray(R"({"data":[{"hubId":"h-1","name":"A","hubNumber":"1"}]})")
            << CompanyHubsResult{{hub}, 1};
        // 2.9 is cut to 2, not rounded to 3.
        QTest::newRow("a fraction and a numeric text")
            << QByteArray(R"({"totalPage":2.9})") << CompanyHubsResult{{}, 2};
        QTest::newRow("a count as text")
            << QByteArray(R"({"totalPage":"4"})") << CompanyHubsResult{{}, 4};
        // A text that is no number falls back to one page, as a missing count does.
        QTest::newRow("a word as the count")
            << QByteArray(R"({"totalPage":"many"})") << CompanyHubsResult{{}, 1};
        // Left as sent: the pager shows nothing for less than two pages.
        QTest::newRow("a negative count")
            << QByteArray(R"({"totalPage":-1})") << CompanyHubsResult{{}, -1};
        // 1e12 does not fit an int, and converting such a double directly is undefined in C++, so
        // the result has to stop at the largest int.
        QTest::newRow("a huge count saturates")
            << QByteArray(R"({"totalPage":1e12})") << CompanyHubsResult{{}, 2147483647};
        // The three odd elements are skipped without ending the loop, so the hub after them is
        // still read. The devices come as an object instead of a list and add no row.
        QTest::newRow("elements that are no objects are left out")
            << QByteArray(R"({"data":[1,"x",null,{"hubId":"h-1","name":"A","hubNumber":"1"}],
                            "nodaDevices":{"deviceId":"d-1"}})")
            << CompanyHubsResult{{hub}, 1};
        QTest::newRow("data as a list")
            << QByteArray(R"([{"hubId":"h-1"}])") << CompanyHubsResult{{}, 1};
        QTest::newRow("data as a text") << QByteArray(R"("none")") << CompanyHubsResult{{}, 1};
        QTest::newRow("no data") << QByteArray() << CompanyHubsResult{{}, 1};
    }
    void thePageOfAnAnswer()
    {
        QFETCH(QByteArray, data);
        QFETCH(CompanyHubsResult, page);
        QCOMPARE(readCompanyHubsResult(jsonValue(data)), page);
    }

    // The maintenance filter goes back to "every unit" when set to none, and stays when left
    // out.
    void theMaintenanceFilterCanBeSetBackToNone_data()
    {
        QTest::addColumn<std::optional<bool>>("before");
        // The outer optional says whether the filter was given at all, the inner one what it was
        // set to. An empty outer value keeps the old filter; a filled one that holds an empty
        // inner value clears it.
        QTest::addColumn<std::optional<std::optional<bool>>>("given");
        QTest::addColumn<std::optional<bool>>("after");
        using Given = std::optional<std::optional<bool>>;
        QTest::newRow("true to none")
            << std::optional<bool>(true) << Given(std::optional<bool>()) << std::optional<bool>();
        QTest::newRow("false to none")
            << std::optional<bool>(false) << Given(std::optional<bool>()) << std::optional<bool>();
        QTest::newRow("none to true")
            << std::optional<bool>() << Given(true) << std::optional<bool>(true);
        QTest::newRow("left out keeps true")
            << std::optional<bool>(true) << Given() << std::optional<bool>(true);
    }
    void theMaintenanceFilterCanBeSetBackToNone()
    {
        QFETCH(std::optional<bool>, before);
        QFETCH(std::optional<std::optional<bool>>, given);
        QFETCH(std::optional<bool>, after);
        CompanyHubListState state;
        state.underMaintenance = before;
        // copyWith is given the filter alone, so these two must come through unchanged. Going back
        // to the first page is therefore not something copyWith does by itself when the filter
        // changes.
        state.search = QStringLiteral("kept");
        state.page = 3;
        const CompanyHubListState next = state.copyWith({.underMaintenance = given});
        QCOMPARE(next.underMaintenance, after);
        QCOMPARE(next.search, QStringLiteral("kept"));
        QCOMPARE(next.page, 3);
    }
};

// The Q_OBJECT class is defined in a .cpp, so the code moc generates for it is included after the
// class, under this file's base name.
ZT_TEST_MAIN(CompanyHubReadingTest)
#include "CompanyHubReadingTest.moc"
