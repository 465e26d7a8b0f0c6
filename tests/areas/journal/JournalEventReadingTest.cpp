/*
 * Reads small JSON texts into journal entries and checks three things: the fields that come out,
 * the key named when a text cannot be read, and the values worked out from an entry afterwards.
 * Most slots take their rows from the table slot named after them with _data, and the JSON of each
 * row goes through readEntry. Expected entries start from a default entry and are edited field by
 * field, so a row also checks that fields it does not mention keep their defaults.
 */
#include "api/envelope/JsonShapeFailure.h"
#include "areas/journal/JournalEvent.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

#include <functional>

using namespace zt;
using namespace zt::testing;

// The table columns carry entries inside a QVariant, which needs the type declared as a metatype.
// The macro has to stand outside any namespace and ahead of the first addColumn or QFETCH of the
// type.
Q_DECLARE_METATYPE(JournalEvent)

namespace zt {
// Lets QCOMPARE print an entry that differs.
char* toString(const JournalEvent& entry)
{
    // QCOMPARE finds this overload by argument-dependent lookup, so it has to live in the
    // namespace of JournalEvent. The array returned is allocated on the heap and QTest frees it.
    return QTest::toString(entry.toString());
}
} // namespace zt

namespace {

JournalEvent readEntry(const QString& json)
{
    return JournalEvent::fromJson(jsonObject(json.toUtf8()));
}

JournalEvent entryWith(const std::function<void(JournalEvent&)>& edit)
{
    JournalEvent entry;
    edit(entry);
    return entry;
}

} // namespace

class JournalEventReadingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsLeniently_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<JournalEvent>("expected");
        QTest::newRow("nothing") << "{}" << JournalEvent{};
        // Text keeps its outer blanks here, unlike the codes further down. The seven-digit number
        // guards the number format: QString::number on a double would by default give "1e+06"
        // instead of "1000000".
        QTest::newRow("texts as they stand, numbers in their text form")
            << R"({"id":42,"event":" Alarm ","hubNumber":1000000,"hubId":"h-1","user":true})"
            << entryWith([](JournalEvent& e) {
                   e.id = "42";
                   e.event = " Alarm ";
                   e.hubNumber = "1000000";
                   e.hubId = "h-1";
                   e.user = "true";
               });
        QTest::newRow("a type text")
            << R"({"type":"ALARM"})" << entryWith([](JournalEvent& e) { e.typeName = "ALARM"; });
        QTest::newRow("a type object") << R"({"type":{"name":"ALARM","description":"Тревога"}})"
                                       << entryWith([](JournalEvent& e) {
                                              e.typeName = "ALARM";
                                              e.typeDescription = QStringLiteral("Тревога");
                                          });
        // A type that is neither text nor object is passed over without failing the entry, whereas
        // a number inside a type object makes the reading throw.
        QTest::newRow("a type number") << R"({"type":7})" << JournalEvent{};
        // The blank eventCode must compare equal to one that was never given, so it is left out of
        // the expected entry.
        QTest::newRow("blank codes are none, others trimmed")
            << R"({"eventCode":"   ","severity":" CRITICAL ","incidentId":"inc-1"})"
            << entryWith([](JournalEvent& e) {
                   e.severity = "CRITICAL";
                   e.incidentId = "inc-1";
               });
        // The leading blank survives: this value is taken as it stands, while severity is trimmed.
        QTest::newRow("the alarm level stands in for the alarm type")
            << R"({"alarmLevel":" HIGH"})"
            << entryWith([](JournalEvent& e) { e.alarmType = " HIGH"; });
        // Each coordinate is read on its own, so "east" leaves the longitude unset without costing
        // the entry its latitude.
        QTest::newRow("coordinates from numbers and texts")
            << R"({"latitude":"43.25","longitude":"east"})"
            << entryWith([](JournalEvent& e) { e.latitude = 43.25; });
        // Not finite: no place at all, so no map is offered for it.
        QTest::newRow("coordinates that are no finite number")
            << R"({"latitude":"NaN","longitude":"inf"})" << JournalEvent{};
        // A double ends near 1.8e308, so 1e999 cannot be held. It has to end as no coordinate, not
        // as infinity.
        QTest::newRow("a coordinate past the double's range")
            << R"({"latitude":"1e999","longitude":"-1e999"})" << JournalEvent{};
        QTest::newRow("coordinates beyond the globe stay for the map to bound")
            << R"({"latitude":95.5,"longitude":"-200"})" << entryWith([](JournalEvent& e) {
                   e.latitude = 95.5;
                   e.longitude = -200;
               });
        // A null eventDate counts as missing, so eventTime fills the field, trimmed of its blanks.
        QTest::newRow("the event date falls back past nulls")
            << R"({"eventDate":null,"eventTime":" 2024-05-01T10:00:00 "})"
            << entryWith([](JournalEvent& e) { e.eventDate = "2024-05-01T10:00:00"; });
    }
    void readsLeniently()
    {
        QFETCH(QString, json);
        QFETCH(JournalEvent, expected);
        QCOMPARE(readEntry(json), expected);
    }

    void aTypeObjectOfTheWrongShapeIsUnreadable_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("key");
        // The expected key is the dotted path from the root of the entry, so a failure tells which
        // nested value was wrong.
        QTest::newRow("a numeric name") << R"({"type":{"name":5}})"
                                        << "type.name";
        QTest::newRow("a description object") << R"({"type":{"name":"ALARM","description":{}}})"
                                              << "type.description";
    }
    void aTypeObjectOfTheWrongShapeIsUnreadable()
    {
        QFETCH(QString, json);
        QFETCH(QString, key);
        try {
            // Reading has to throw here. If it returns, QFAIL records the failure and leaves the
            // slot, so the key comparison in the handler is not reached.
            readEntry(json);
            QFAIL("the entry was read");
        } catch (const JsonShapeFailure& failure) {
            QCOMPARE(failure.key(), key);
        }
    }

    void derivedValues_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("severityKey");
        QTest::addColumn<bool>("knownCode");
        // As "yyyy-MM-ddTHH:mm:ss", or empty for none.
        QTest::addColumn<QString>("eventAt");
        QTest::newRow("the event date first")
            << R"({"severity":"warning","eventCode":"ARMED","eventDate":"2024-05-02T08:00:00",)"
               R"("createDate":"2024-05-01T10:15:00"})"
            << "WARNING" << true << "2024-05-02T08:00:00";
        // Text that is present but is no date must not block the fallback: "soon" fails to parse
        // and the creation date is used.
        QTest::newRow("an unreadable event date falls back to the creation")
            << R"({"eventDate":"soon","createDate":"2024-05-01T10:15:00"})"
            << "" << false << "2024-05-01T10:15:00";
        QTest::newRow("neither reads") << R"({"eventTime":"x","createDate":"y"})"
                                       << "" << false << "";
        // The code is present, yet it counts as unknown whatever its case.
        QTest::newRow("unknown in lower case is no known code") << R"({"eventCode":"unknown"})"
                                                                << "" << false << "";
        QTest::newRow("a blank code") << R"({"eventCode":"  "})"
                                      << "" << false << "";
    }
    void derivedValues()
    {
        QFETCH(QString, json);
        QFETCH(QString, severityKey);
        QFETCH(bool, knownCode);
        QFETCH(QString, eventAt);
        const JournalEvent entry = readEntry(json);
        QCOMPARE(entry.severityKey(), severityKey);
        QCOMPARE(entry.hasKnownCode(), knownCode);
        const std::optional<QDateTime> at = entry.eventAt();
        // Without a moment this gives a null QString, which compares equal to the empty text in
        // the table.
        QCOMPARE(at ? at->toString(Qt::ISODate) : QString(), eventAt);
    }

    void derivedKeys()
    {
        const JournalEvent entry = readEntry(
            R"({"type":"alarm","eventCode":"device_lost","createDate":"2024-05-01T10:15:00"})");
        QCOMPARE(entry.typeKey(), "ALARM");
        QCOMPARE(entry.codeKey(), "DEVICE_LOST");
        // The QDateTime built here is in local time, so a date text without a zone must be read as
        // local too.
        QCOMPARE(entry.createdAt(), QDateTime(QDate(2024, 5, 1), QTime(10, 15)));
        // A date in another notation gives no value at all, not an invalid QDateTime.
        QVERIFY(!readEntry(R"({"createDate":"01.05.2024"})").createdAt());
    }
};

// A Q_OBJECT class declared in a .cpp needs the .moc include below, or its meta-object code is
// missing at link time.
ZT_TEST_MAIN(JournalEventReadingTest)

#include "JournalEventReadingTest.moc"
