/*
 * Checks how a hub's daily schedule is read from the raw JSON of its row, how one change is merged
 * into it for sending, and how times and timezone offsets are shown. The data slots supply JSON
 * text or plain values, and hubWith wraps the JSON into the object that the readers take. The
 * sending test runs hubScheduleOf, changedHubSchedule and hubScheduleBody in that order and
 * compares the result as a JSON object, so key order plays no part. No state passes between the
 * slots.
 */
#include "areas/objects/HubSchedule.h"
#include "areas/objects/MonitoredObject.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

#include <QtTest/QTest>

#include <algorithm>
#include <climits>

using namespace zt;
using namespace zt::testing;

namespace hubschedule {

// Only techId and raw are set, so whatever a reader returns comes from the given JSON or from the
// reader's own defaults.
MonitoredObject hubWith(const QJsonObject& raw)
{
    MonitoredObject hub;
    hub.techId = QStringLiteral("HUB-1");
    hub.raw = raw;
    return hub;
}

} // namespace hubschedule

using namespace hubschedule;

// QtTest keeps table cells as QVariant, so both types need a metatype before the first addColumn
// or QFETCH that names them. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(zt::HubSchedule)
Q_DECLARE_METATYPE(zt::HubScheduleChange)

namespace zt {
// The schedule in a failed comparison.
inline char* toString(const HubSchedule& schedule)
{
    // QCOMPARE releases the text with delete[], and the temporary UTF-8 array dies at the end of
    // this statement, so a copy made by qstrdup has to be returned. The function sits in zt so
    // that argument-dependent lookup finds it.
    return qstrdup(schedule.toString().toUtf8().constData());
}
} // namespace zt

// How a hub's daily automation reads from its list row, what one change of the card sends,
// and which offsets the card offers.
class HubScheduleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theRowReads_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<HubSchedule>("schedule");
        // An empty row shows all the defaults at once: off, 20:00, 08:00 and offset 5. The rows
        // below fall back to these same values.
        QTest::newRow("no key at all")
            << QByteArray("{}") << HubSchedule{false, "20:00", "08:00", 5};
        QTest::newRow("as the service stores it")
            << QByteArray(R"({"isScheduleEnabled": true, "armTime": "21:30",
                              "disarmTime": "07:05", "timezoneOffset": 6})")
            << HubSchedule{true, "21:30", "07:05", 6};
        QTest::newRow("seconds are kept")
            << QByteArray(R"({"armTime": "20:00:00", "disarmTime": "08:00:00"})")
            << HubSchedule{false, "20:00:00", "08:00:00", 5};
        // Only the JSON value true switches the schedule on; neither the text "true" here nor the
        // number 1 in the next row is converted.
        QTest::newRow("the flag only for true") << QByteArray(R"({"isScheduleEnabled": "true"})")
                                                << HubSchedule{false, "20:00", "08:00", 5};
        QTest::newRow("a flag of 1 is no true")
            << QByteArray(R"({"isScheduleEnabled": 1})") << HubSchedule{false, "20:00", "08:00", 5};
        QTest::newRow("null times are the defaults")
            << QByteArray(R"({"armTime": null, "disarmTime": null})")
            << HubSchedule{false, "20:00", "08:00", 5};
        // Times are not checked when read: "8" and "25:99" come through as they stand, and it is
        // not the default that replaces them.
        QTest::newRow("odd times as text")
            << QByteArray(R"({"armTime": "8", "disarmTime": "25:99"})")
            << HubSchedule{false, "8", "25:99", 5};
        // Empty differs from null: a null time gives way to the default, while an empty text
        // counts as a stored value.
        QTest::newRow("an empty time stays empty")
            << QByteArray(R"({"armTime": ""})") << HubSchedule{false, "", "08:00", 5};
        QTest::newRow("a number for a time as its digits")
            << QByteArray(R"({"armTime": 2000})") << HubSchedule{false, "2000", "08:00", 5};
        QTest::newRow("an offset as a text")
            << QByteArray(R"({"timezoneOffset": "6"})") << HubSchedule{false, "20:00", "08:00", 6};
        QTest::newRow("an offset of 4.0")
            << QByteArray(R"({"timezoneOffset": 4.0})") << HubSchedule{false, "20:00", "08:00", 4};
        // A text counts as an offset only if it is a whole number: "6" gives 6, while "abc" and
        // "5.5" give the default 5. A JSON number with a fraction is cut instead, so -3.7 becomes
        // -3 and not -4.
        QTest::newRow("an offset that is a word") << QByteArray(R"({"timezoneOffset": "abc"})")
                                                  << HubSchedule{false, "20:00", "08:00", 5};
        QTest::newRow("a fraction in a text") << QByteArray(R"({"timezoneOffset": "5.5"})")
                                              << HubSchedule{false, "20:00", "08:00", 5};
        QTest::newRow("a negative fraction is cut towards zero")
            << QByteArray(R"({"timezoneOffset": -3.7})")
            << HubSchedule{false, "20:00", "08:00", -3};
        // 1e20 does not fit an int, and converting such a double directly is undefined in C++, so
        // the reader has to limit the value before the cast.
        QTest::newRow("a huge offset is held to the int range")
            << QByteArray(R"({"timezoneOffset": 1e20})")
            << HubSchedule{false, "20:00", "08:00", INT_MAX};
        QTest::newRow("a null offset")
            << QByteArray(R"({"timezoneOffset": null})") << HubSchedule{false, "20:00", "08:00", 5};
        QTest::newRow("an offset outside the offered ones")
            << QByteArray(R"({"timezoneOffset": 7})") << HubSchedule{false, "20:00", "08:00", 7};
    }
    void theRowReads()
    {
        QFETCH(QByteArray, row);
        QFETCH(HubSchedule, schedule);
        const MonitoredObject hub = hubWith(jsonObject(row));
        // The whole schedule and the four single readers are held to the same expectation, so a
        // rule changed in one but not in the other fails here.
        QCOMPARE(hubScheduleOf(hub), schedule);
        QCOMPARE(hubScheduleEnabled(hub), schedule.enabled);
        QCOMPARE(hubArmTime(hub), schedule.armTime);
        QCOMPARE(hubDisarmTime(hub), schedule.disarmTime);
        QCOMPARE(hubTimezoneOffset(hub), schedule.timezoneOffset);
    }

    void aLongTimeDoesNotHoldTheReaders()
    {
        // The reader returns all 10000 characters; only the shown form is cut, to the first five.
        const QString longTime(10000, u'9');
        const MonitoredObject hub = hubWith(QJsonObject{{"armTime", longTime}});
        QCOMPARE(hubArmTime(hub), longTime);
        QCOMPARE(shownTimeOfDay(hubArmTime(hub)), "99999");
    }

    void oneChangeKeepsTheRest_data()
    {
        QTest::addColumn<HubScheduleChange>("change");
        QTest::addColumn<QByteArray>("body");
        // This is the tail of a JSON object without its opening part; the first row puts the hub
        // id and the flag before it and closes the brace. The other rows each alter a value in
        // this tail and so write the body out.
        const QByteArray rest =
            R"("armTime": "20:00:00", "disarmTime": "08:00", "timezoneOffset": 6)";
        // Fields not named in the initializer stay unset and keep what is stored. The arm time
        // goes out as "20:00:00", since the body takes the stored text and not the shown one.
        QTest::newRow("the switch on, the stored times uncut")
            << HubScheduleChange{.enabled = true}
            << QByteArray(R"({"hubId": "a/b ?..", "isScheduleEnabled": true, )") + rest + "}";
        QTest::newRow("a disarm time")
            << HubScheduleChange{.disarmTime = QStringLiteral("07:05")}
            << QByteArray(R"({"hubId": "a/b ?..", "isScheduleEnabled": false, "armTime": "20:00:00",
                             "disarmTime": "07:05", "timezoneOffset": 6})");
        QTest::newRow("an arm time")
            << HubScheduleChange{.armTime = QStringLiteral("21:00")}
            << QByteArray(R"({"hubId": "a/b ?..", "isScheduleEnabled": false, "armTime": "21:00",
                             "disarmTime": "08:00", "timezoneOffset": 6})");
        QTest::newRow("an offset")
            << HubScheduleChange{.timezoneOffset = 3}
            << QByteArray(R"({"hubId": "a/b ?..", "isScheduleEnabled": false, "armTime": "20:00:00",
                             "disarmTime": "08:00", "timezoneOffset": 3})");
    }
    void oneChangeKeepsTheRest()
    {
        QFETCH(HubScheduleChange, change);
        QFETCH(QByteArray, body);
        // The row has neither a flag nor a disarm time, so false and "08:00" in the bodies come
        // from the reader's defaults. The offset is stored as the text "6" but is sent as the
        // number 6.
        MonitoredObject hub =
            hubWith(jsonObject(R"({"armTime": "20:00:00", "timezoneOffset": "6"})"));
        // A slash, a space and a question mark in the id show that it goes into the body as it is,
        // without path escaping.
        hub.techId = QStringLiteral("a/b ?..");
        const HubSchedule changed = changedHubSchedule(hubScheduleOf(hub), change);
        QCOMPARE(hubScheduleBody(hub.techId, changed), jsonObject(body));
    }

    void theShownTime_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // At most five characters are kept, so "20:00:00" becomes "20:00", while shorter texts
        // pass without padding or failure.
        QTest::newRow("seconds cut") << "20:00:00"
                                     << "20:00";
        QTest::newRow("as it stands") << "07:05"
                                      << "07:05";
        QTest::newRow("short") << "8"
                               << "8";
        QTest::newRow("empty") << ""
                               << "";
    }
    void theShownTime()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QCOMPARE(shownTimeOfDay(stored), shown);
    }

    void theOfferedOffsets_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<QStringList>("labels");
        // These four are offered whatever the hub holds; a stored offset outside them is added as
        // a fifth, in its numeric place.
        const QStringList four{"+3 (Moscow)", "+4", "+5 (Almaty/Astana)", "+6 (Bishkek)"};
        QTest::newRow("one of them") << 5 << four;
        QTest::newRow("the first") << 3 << four;
        QTest::newRow("after them") << 7 << (four + QStringList{"+7"});
        // The sign is U+2212, the typographic minus, not the ASCII hyphen, so a label built by
        // plain number formatting would not match.
        QTest::newRow("before them") << -2 << (QStringList{"\u22122"} + four);
        QTest::newRow("zero") << 0 << (QStringList{"+0"} + four);
        // INT_MIN has no positive counterpart in int, so a label made by negating the value in
        // that type would overflow; all ten digits are expected after the sign.
        QTest::newRow("the int range's end") << INT_MIN << (QStringList{"\u22122147483648"} + four);
    }
    void theOfferedOffsets()
    {
        QFETCH(int, shown);
        QFETCH(QStringList, labels);
        QStringList got;
        QList<int> offsets;
        for (const HubTimezoneChoice& choice : hubTimezoneChoices(shown)) {
            got << choice.label;
            offsets << choice.offset;
        }
        QCOMPARE(got, labels);
        // The current offset has to appear exactly once, whether it is one of the four, such as 5,
        // or an added one, such as 7.
        QCOMPARE(offsets.count(shown), 1);
        QVERIFY(std::is_sorted(offsets.begin(), offsets.end()));
    }
};

ZT_TEST_MAIN(HubScheduleTest)

#include "HubScheduleTest.moc"
