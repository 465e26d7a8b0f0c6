/*
 * Checks what monitoring derives from the events and object maps of one incident: the source its
 * event feed is read from, the rows made for events the journal does not hold, and the set of
 * journal ids. Each case starts as JSON text, becomes an Incident through Incident::fromJson, goes
 * to a single function and is compared as a whole value, so a surplus key or a changed order fails
 * too. The expected labels are English, which is why the current texts are switched before each
 * test and put back after it.
 */
#include "areas/monitoring/IncidentObjectEvents.h"
#include "areas/monitoring/Incident.h"
#include "l10n/AppTexts.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

// Qt Test carries column values from a data function to its test inside a QVariant, and this makes
// the optional known to the meta-type system for that.
Q_DECLARE_METATYPE(std::optional<zt::EventFeedSource>)

namespace incident_object_events {

Incident eventsIncidentOf(QByteArrayView json)
{
    return Incident::fromJson(jsonObject(json));
}

// The five keys are the whole row: QJsonObject compares every key, so a sixth one in the result
// would fail. The id stays empty because the event has no journal entry to name.
QJsonObject expectedSyntheticRow(const char* at, const char* label, const char* code)
{
    return {{"id", ""},
            {"createDate", at},
            {"event", label},
            {"__incidentEventCode", code},
            {"__incidentSynthetic", true}};
}

} // namespace incident_object_events

using namespace incident_object_events;

class IncidentObjectEventsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init before every data row, not just once for the class, and cleanup after it
    // even when the row failed, so the locale never leaks from one row into the next.
    void init() { setCurrentTexts(appTextsFor(AppLocale::en)); }
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // The first object map present decides; a map of another shape is no object at all.
    void theSourceIsTheFirstObjectPresent_data()
    {
        using Source = std::optional<EventFeedSource>;
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<Source>("source");
        // Where both keys are filled, id wins over hubId.
        QTest::newRow("hub by its id") << QByteArray(R"({"hub": {"id": "h-1", "hubId": "h-2"}})")
                                       << Source(EventFeedSource{"hub", "h-1", {}});
        QTest::newRow("hub with hubId and no id") << QByteArray(R"({"hub": {"hubId": "h-2"}})")
                                                  << Source(EventFeedSource{"hub", "h-2", {}});
        QTest::newRow("hub with a blank id falls to hubId")
            << QByteArray(R"({"hub": {"id": "", "hubId": "h-2"}})")
            << Source(EventFeedSource{"hub", "h-2", {}});
        // A number is accepted as an id and turned into text, 42 into "42".
        QTest::newRow("hub with a numeric id")
            << QByteArray(R"({"hub": {"id": 42}})") << Source(EventFeedSource{"hub", "42", {}});
        // The hub is an object, so the search ends there even though it yields no id; falling
        // through to the noda would give n-1, the feed of another object.
        QTest::newRow("hub without an id, though a device follows")
            << QByteArray(R"({"hub": {"devices": [{"id": "d-1"}]}, "noda": {"deviceId": "n-1"}})")
            << Source();
        // A list is not an object map, so here the hub does not end the search and the noda is
        // read instead.
        QTest::newRow("hub as a list: the device decides")
            << QByteArray(R"({"hub": [{"id": "h-1"}], "noda": {"deviceId": "n-1"}})")
            << Source(EventFeedSource{"noda-device", "n-1", {}});
        QTest::newRow("hub as a list alone")
            << QByteArray(R"({"hub": [{"id": "h-1"}]})") << Source();
        QTest::newRow("device") << QByteArray(R"({"noda": {"deviceId": "n-1"}})")
                                << Source(EventFeedSource{"noda-device", "n-1", {}});
        // A noda is identified by deviceId alone; its own id is not a fallback, unlike the two
        // keys of a hub.
        QTest::newRow("device without its id")
            << QByteArray(R"({"noda": {"id": "n-1"}})") << Source();
        QTest::newRow("virtual object with its partition")
            << QByteArray(R"({"virtualObject": {"nodaDeviceId": "n-1", "partitionNum": 2}})")
            << Source(EventFeedSource{"virtual-object", "n-1", 2});
        // The partition may come as digits in a text: "3" gives the number 3.
        QTest::newRow("virtual object with its partition as text")
            << QByteArray(R"({"virtualObject": {"nodaDeviceId": "n-1", "partitionNum": "3"}})")
            << Source(EventFeedSource{"virtual-object", "n-1", 3});
        // A missing partition leaves only that field empty, while a missing nodaDeviceId in the
        // next case costs the whole source.
        QTest::newRow("virtual object without a partition")
            << QByteArray(R"({"virtualObject": {"nodaDeviceId": "n-1"}})")
            << Source(EventFeedSource{"virtual-object", "n-1", {}});
        QTest::newRow("virtual object without its device")
            << QByteArray(R"({"virtualObject": {"id": "vo-1", "partitionNum": 2}})") << Source();
        QTest::newRow("no object") << QByteArray(R"({"id": "i-1"})") << Source();
    }
    void theSourceIsTheFirstObjectPresent()
    {
        QFETCH(QByteArray, json);
        QFETCH(std::optional<EventFeedSource>, source);
        QCOMPARE(incidentEventSource(eventsIncidentOf(json)), source);
    }

    // Only the events the journal does not list make rows, in their order, with exactly these
    // keys; a code without a look of its own reads as the unknown one.
    void syntheticRowsAreTheEventsWithoutAJournalId_data()
    {
        QTest::addColumn<QByteArray>("events");
        QTest::addColumn<QList<QJsonObject>>("rows");
        QTest::newRow("none") << QByteArray("[]") << QList<QJsonObject>{};
        // The code is taken from eventCode or from code, and alarm_fire comes out in upper case
        // both for the label and in the row.
        QTest::newRow("two without a journal id")
            << QByteArray(R"([{"eventCode": "alarm_fire", "occurredAt": "2026-12-01T08:00:00Z"},
                              {"code": "TAMPER_OPEN", "occurredAt": "2026-12-01T08:01:00Z"}])")
            << QList<QJsonObject>{
                   expectedSyntheticRow("2026-12-01T08:00:00Z", "Fire", "ALARM_FIRE"),
                   expectedSyntheticRow("2026-12-01T08:01:00Z", "Tamper", "TAMPER_OPEN")};
        // Of four events two remain. The text j-1 and the number 7 both count as journal ids, so
        // t1 and t4 make no row, while an empty or blank id counts as none and t2 and t3 do.
        QTest::newRow("one in the journal is left to the feed")
            << QByteArray(R"([{"eventCode": "ALARM_PANIC", "occurredAt": "t1", "journalId": "j-1"},
                              {"eventCode": "ALARM_FIRE", "occurredAt": "t2", "journalId": ""},
                              {"eventCode": "TAMPER_OPEN", "occurredAt": "t3", "journalId": " "},
                              {"eventCode": "POWER_LOST", "occurredAt": "t4", "journalId": 7}])")
            << QList<QJsonObject>{expectedSyntheticRow("t2", "Fire", "ALARM_FIRE"),
                                  expectedSyntheticRow("t3", "Tamper", "TAMPER_OPEN")};
        // Only the label falls back; the code itself is kept in the row, so the event can still be
        // told apart.
        QTest::newRow("a code the table lacks")
            << QByteArray(R"([{"eventCode": "SHELF_WEIGHT_CHANGED", "occurredAt": "t1"}])")
            << QList<QJsonObject>{
                   expectedSyntheticRow("t1", "Event without a code", "SHELF_WEIGHT_CHANGED")};
        // The date is passed on as text without parsing, and an event with no occurredAt still
        // makes a row, with an empty date.
        QTest::newRow("a date that does not read is kept as sent")
            << QByteArray(R"([{"eventCode": "ALARM_FIRE", "occurredAt": "yesterday"},
                              {"eventCode": "ALARM_FIRE"}])")
            << QList<QJsonObject>{expectedSyntheticRow("yesterday", "Fire", "ALARM_FIRE"),
                                  expectedSyntheticRow("", "Fire", "ALARM_FIRE")};
    }
    void syntheticRowsAreTheEventsWithoutAJournalId()
    {
        QFETCH(QByteArray, events);
        QFETCH(QList<QJsonObject>, rows);
        const Incident incident = eventsIncidentOf("{\"events\": " + events + "}");
        QCOMPARE(incidentSyntheticEvents(incident), rows);
    }

    // Six events give two ids: blank, empty and absent ones add nothing, and j-1, carried by two
    // events, is held once by the set.
    void journalIdsAreTheEventsNonEmptyOnes()
    {
        const Incident incident = eventsIncidentOf(R"({"events": [
            {"eventCode": "ALARM_PANIC", "journalId": "j-1"},
            {"eventCode": "ALARM_FIRE", "journalId": "  "},
            {"eventCode": "ALARM_FIRE", "journalId": ""},
            {"eventCode": "ALARM_FIRE"},
            {"eventCode": "TAMPER_OPEN", "journalId": "j-1"},
            {"eventCode": "TAMPER_OPEN", "journalId": "j-2"}]})");
        QCOMPARE(incidentJournalIds(incident), (QSet<QString>{"j-1", "j-2"}));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it
// to supply its meta-object.
ZT_TEST_MAIN(IncidentObjectEventsTest)
#include "IncidentObjectEventsTest.moc"
