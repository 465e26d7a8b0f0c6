/*
 * Checks how the text typed into the test event dialog becomes a request, or no request at all.
 * Each row starts from a valid set of fields and changes what it is about, on the typed side and
 * on the expected side alike. An unusable object number or code refuses the whole input, while an
 * unreadable partition or zone becomes 0. The test function passes the typed fields to fromTyped
 * and compares the optional result with the row's.
 */
#include "areas/relay/model/TestEventRequest.h"
#include "support/TestMain.h"

using namespace zt;

namespace test_event_request_test {

// The dialog's fields as typed.
struct Typed
{
    // These defaults have to agree with the initial request in the table below. The first row
    // checks that they do, and the other rows build on it.
    QString objectNumber = QStringLiteral("1234");
    QString code = QStringLiteral("132");
    QString partition = QStringLiteral("1");
    QString zone = QStringLiteral("5");
    bool restore = false;
};

// Applies one change to a fresh set of defaults, so rows cannot affect each other.
Typed typed(const std::function<void(Typed&)>& change)
{
    Typed fields;
    change(fields);
    return fields;
}

} // namespace test_event_request_test

// The macro must stand at global scope, so the type is named with its namespace. It also has to
// come before the table code, because addColumn and QFETCH need the type registered.
Q_DECLARE_METATYPE(test_event_request_test::Typed)
Q_DECLARE_METATYPE(std::optional<zt::TestEventRequest>)

using namespace test_event_request_test;

class TestEventRequestTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsWhatWasTyped_data()
    {
        QTest::addColumn<Typed>("fields");
        QTest::addColumn<std::optional<TestEventRequest>>("request");
        const TestEventRequest initial{"1234", 132, false, 1, 5};
        // Works on a copy, so initial stays the same for the rows that follow. The change is
        // applied at once, before the captured reference could go out of scope.
        auto with = [&](const std::function<void(TestEventRequest&)>& change) {
            TestEventRequest r = initial;
            change(r);
            return std::optional(r);
        };
        // An empty optional is the expected result wherever the input is refused.
        const std::optional<TestEventRequest> none;
        QTest::newRow("the initial values") << Typed{} << std::optional(initial);
        // Codes from 0 to 999 are accepted with both ends included: 999 and 0 pass, 1000 and -1
        // are refused.
        QTest::newRow("code 999") << typed([](Typed& t) { t.code = "999"; })
                                  << with([](TestEventRequest& r) { r.code = 999; });
        QTest::newRow("code 0") << typed([](Typed& t) { t.code = "0"; })
                                << with([](TestEventRequest& r) { r.code = 0; });
        QTest::newRow("code 1000") << typed([](Typed& t) { t.code = "1000"; }) << none;
        QTest::newRow("code -1") << typed([](Typed& t) { t.code = "-1"; }) << none;
        // Blanks and tabs around the code are dropped, but a blank between digits, as in "1 30"
        // below, refuses it.
        QTest::newRow("code with blanks") << typed([](Typed& t) { t.code = " \t602 "; })
                                          << with([](TestEventRequest& r) { r.code = 602; });
        QTest::newRow("code empty") << typed([](Typed& t) { t.code = ""; }) << none;
        QTest::newRow("code not a number") << typed([](Typed& t) { t.code = "E130"; }) << none;
        // Codes are read as decimal, so a hex prefix is refused rather than converted.
        QTest::newRow("code in hex") << typed([](Typed& t) { t.code = "0x82"; }) << none;
        QTest::newRow("code as two numbers") << typed([](Typed& t) { t.code = "1 30"; }) << none;
        // The value does not fit a 32-bit int and must be refused, not wrapped into some other
        // code.
        QTest::newRow("code past int") << typed([](Typed& t) { t.code = "99999999999"; }) << none;
        // What is left after trimming is empty, and a request needs an object number.
        QTest::newRow("object number of blanks")
            << typed([](Typed& t) { t.objectNumber = "  \t "; }) << none;
        QTest::newRow("object number trimmed")
            << typed([](Typed& t) { t.objectNumber = "  77 "; })
            << with([](TestEventRequest& r) { r.objectNumber = "77"; });
        // Apart from the trimming, the object number is free text: letters and inner blanks are
        // kept.
        QTest::newRow("object number as typed otherwise")
            << typed([](Typed& t) { t.objectNumber = "Склад 7"; })
            << with([](TestEventRequest& r) { r.objectNumber = "Склад 7"; });
        // Unlike the code, a partition that is not a number does not refuse the request; it is
        // read as 0. The next row shows the same for an empty zone.
        QTest::newRow("partition not a number")
            << typed([](Typed& t) { t.partition = "first"; })
            << with([](TestEventRequest& r) { r.partition = 0; });
        QTest::newRow("zone empty") << typed([](Typed& t) { t.zone = ""; })
                                    << with([](TestEventRequest& r) { r.zone = 0; });
        // Partition and zone have no range check here: -3 stays negative, and " 123456 " is
        // trimmed and kept whole.
        QTest::newRow("negative and large partition and zone") << typed([](Typed& t) {
            t.partition = "-3";
            t.zone = " 123456 ";
        }) << with([](TestEventRequest& r) {
            r.partition = -3;
            r.zone = 123456;
        });
        QTest::newRow("a restore") << typed([](Typed& t) { t.restore = true; })
                                   << with([](TestEventRequest& r) { r.restore = true; });
    }

    void readsWhatWasTyped()
    {
        QFETCH(Typed, fields);
        QFETCH(std::optional<TestEventRequest>, request);
        // The first four arguments are all strings, so a swapped pair would compile. The defaults
        // differ from one another, which lets the first row expose it.
        QCOMPARE(TestEventRequest::fromTyped(fields.objectNumber, fields.code, fields.partition,
                                             fields.zone, fields.restore),
                 request);
    }
};

ZT_TEST_MAIN(TestEventRequestTest)
#include "TestEventRequestTest.moc"
