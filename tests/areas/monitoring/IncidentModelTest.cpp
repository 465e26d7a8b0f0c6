/*
 * Reads incidents and their parts from JSON and checks the fields, the values derived from them
 * and the order of incident lists. Most rows take one path: the JSON text goes through
 * Incident::fromJson, incidentReading picks one value and gives it as text, and that is compared.
 * Other tests cover the shapes that make the read throw, history entries and causes, and the two
 * ways a list is put newest first, which have to agree with each other. Tolerance differs by
 * member: some wrong values count as absent, others raise JsonShapeFailure with the key of the
 * place.
 */
#include "api/envelope/JsonShapeFailure.h"
#include "areas/monitoring/Incident.h"
#include "areas/monitoring/IncidentCause.h"
#include "areas/monitoring/IncidentHistoryEntry.h"
#include "areas/monitoring/IncidentObject.h"
#include "base/TextForm.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

#include <functional>

using namespace zt;
using namespace zt::testing;

namespace {

// What one reading of an incident gives, as text, so one table covers every field and derived
// value.
QString incidentReading(const Incident& incident, const QString& what)
{
    // Each reading is a lambda that runs only when it is picked, so a row touches just the value
    // it names. They capture the incident by reference, which holds because the map does not
    // outlive this call.
    const QHash<QString, std::function<QString()>> readings{
        {"status", [&] { return incident.status; }},
        {"address", [&] { return incident.address; }},
        {"objectNumber", [&] { return incident.objectNumber; }},
        {"objectName", [&] { return incident.objectName; }},
        {"phoneNumber", [&] { return incident.phoneNumber; }},
        {"id", [&] { return incident.id; }},
        {"takenIntoWorkAt", [&] { return textValue(incident.takenIntoWorkAt); }},
        {"timeToWorkSeconds", [&] { return textValue(incident.timeToWorkSeconds); }},
        {"hub", [&] { return textValue(incident.hub); }},
        {"responderStatuses", [&] { return textValue(incident.responderStatuses); }},
        {"events", [&] { return textValue(incident.events); }},
        {"notes",
         [&] {
             QStringList texts;
             for (const ObjectNote& note : incident.objectNotes)
                 texts.append(note.text);
             return texts.join(u'|');
         }},
        {"label", [&] { return objectLabel(incident); }},
        {"sourceKind", [&] { return incidentSourceKind(incident); }},
        {"deviceId", [&] { return textValue(incidentDeviceId(incident)); }},
        {"partition", [&] { return textValue(incidentPartitionNumber(incident)); }},
        {"contactsKey", [&] { return textValue(incidentContactsKey(incident)); }},
    };
    // A misspelt name in a row ends the program here and is printed; without this, value() would
    // return an empty function and calling that would throw.
    if (!readings.contains(what))
        qFatal("no reading %s", qPrintable(what));
    return readings.value(what)();
}

} // namespace

class IncidentModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsAnIncident_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("expected");

        // A status object gives its name if present, even an empty one, else its code. Otherwise a
        // non-empty status text is taken, then statusName, then statusCode.
        QTest::newRow("status object: a present name wins even when empty")
            << R"({"status": {"name": "", "code": "NEW"}, "statusName": "X"})"
            << "status"
            << "";
        QTest::newRow("status object without name: its code") << R"({"status": {"code": 5}})"
                                                              << "status"
                                                              << "5";
        QTest::newRow("status empty text: statusName")
            << R"({"status": "", "statusName": "NEW", "statusCode": "C"})"
            << "status"
            << "NEW";
        // The number 3 isn't turned into text here, unlike the code 5 inside a status object
        // above; the search moves on to statusCode.
        QTest::newRow("status a number: statusCode")
            << R"({"status": 3, "statusCode": "TAKE_INTO_WORK"})"
            << "status"
            << "TAKE_INTO_WORK";
        QTest::newRow("status text kept as received")
            << R"({"status": "take_into_work ", "statusName": "NEW"})"
            << "status"
            << "take_into_work ";
        QTest::newRow("numbers read as their text") << R"({"id": 42})"
                                                    << "id"
                                                    << "42";

        // These values are looked for in the source objects, the hub before the noda. The hub's
        // empty address doesn't end the search, so the noda's "Abay 5" is taken.
        QTest::newRow("source fields: hub first, empty values skipped")
            << R"({"hub": {"address": "", "hubNumber": "H1"},
                   "noda": {"address": "Abay 5", "nodaNumber": "N1"}})"
            << "address"
            << "Abay 5";
        QTest::newRow("source fields: each kind has its own key")
            << R"({"noda": {"facilityName": "wrong", "displayName": "Shop"}})"
            << "objectName"
            << "Shop";
        QTest::newRow("source fields: virtual object number")
            << R"({"hub": {"objectNumber": "wrong"}, "virtualObject": {"objectNumber": 77}})"
            << "objectNumber"
            << "77";
        QTest::newRow("a source that is not an object counts as absent")
            << R"({"hub": "H", "noda": {"phoneNumber": "+7 700"}})"
            << "phoneNumber"
            << "+7 700";
        QTest::newRow("no source object: empty hub") << R"({"hub": []})"
                                                     << "hub"
                                                     << "null";

        QTest::newRow("takenIntoWorkAt absent") << R"({"takenIntoWorkAt": null})"
                                                << "takenIntoWorkAt"
                                                << "null";
        // Toward zero means that -12.9 gives -12; rounding down would give -13.
        QTest::newRow("timeToWorkSeconds truncated toward zero")
            << R"({"timeToWorkSeconds": -12.9})"
            << "timeToWorkSeconds"
            << "-12";

        // Kind and entity id together form the map's key, so a group and a contact with the same
        // id stay apart.
        QTest::newRow("responders: kind and status lower-cased, entity id as received")
            << R"({"responderStatuses": [{"kind": "GROUP", "entityId": "Team-A",
                                          "status": "Arrived"}]})"
            << "responderStatuses"
            << "{group:Team-A: arrived}";
        // The 7 is no object and c1 has no status, so both are left out without a failure. c2
        // comes twice under one key, and the second status replaces the first.
        QTest::newRow("responders: incomplete and non-object entries skipped, later wins")
            << R"({"responderStatuses": [7, {"kind": "contact", "entityId": "c1"},
                   {"kind": "contact", "entityId": "c2", "status": "accepted"},
                   {"kind": "contact", "entityId": "c2", "status": "no_answer"}]})"
            << "responderStatuses"
            << "{contact:c2: no_answer}";

        // The first event takes ALARM_FIRE over X, and its empty journalId becomes null. The
        // second uses code and gets an empty occurredAt. The third has no code at all and is
        // dropped, so three entries give two events.
        QTest::newRow("events: eventCode before code, upper-cased, empty dropped")
            << R"({"events": [{"eventCode": "alarm_fire", "code": "X", "occurredAt": "t1",
                               "journalId": ""},
                              {"code": "power_lost", "journalId": 9}, {"occurredAt": "t3"}]})"
            << "events"
            << "[IncidentEvent(code: ALARM_FIRE, occurredAt: t1, journalId: null), "
               "IncidentEvent(code: POWER_LOST, occurredAt: , journalId: 9)]";
        // The first key with usable text wins within a note: "Dog" over "x", and "Gate" after a
        // null text. The note of two blanks vanishes, so four entries give three texts.
        QTest::newRow("notes: text, note, notes in that order; blank ones dropped")
            << R"({"objectNotes": [{"note": "Dog", "notes": "x"}, {"text": "  "},
                                   {"notes": "Key at guard"}, {"text": null, "note": "Gate"}]})"
            << "notes"
            << "Dog|Key at guard|Gate";

        // Number and name win over the description; without them the description is used, and with
        // nothing at all a dash, so even {} gets a label.
        QTest::newRow("label: number and name")
            << R"({"description": "d", "hub": {"hubNumber": "12", "facilityName": "Bank"}})"
            << "label"
            << "12 / Bank";
        QTest::newRow("label: only a description") << R"({"description": "Panic at door"})"
                                                   << "label"
                                                   << "Panic at door";
        QTest::newRow("label: nothing") << R"({})"
                                        << "label"
                                        << "—";

        // A hub together with a noda gives answers that don't all point the same way: the kind
        // says hub, the device id comes from the noda, and there is no contacts key. Code that
        // branches on the kind alone would therefore look for the device in the wrong object.
        QTest::newRow("both hub and noda: kind hub")
            << R"({"hub": {"hubId": "h"}, "noda": {"deviceId": "n-1"}})"
            << "sourceKind"
            << "hub";
        QTest::newRow("both hub and noda: not hub-sourced, device from noda")
            << R"({"hub": {"hubId": "h"}, "noda": {"deviceId": "n-1"}})"
            << "deviceId"
            << "n-1";
        QTest::newRow("both hub and noda: no contacts key")
            << R"({"hub": {"hubId": "h"}, "noda": {"deviceId": "n-1"}})"
            << "contactsKey"
            << "null";
        // Only the first device is asked. Neither d2 nor hubId steps in, since the hub's own ids
        // are used only when the device list gives no first entry.
        QTest::newRow("hub device: first device without id gives none despite hubId")
            << R"({"hub": {"devices": [{"name": "x"}, {"id": "d2"}], "hubId": "h"}})"
            << "deviceId"
            << "null";
        QTest::newRow("hub device: first device's id")
            << R"({"hub": {"devices": [{"id": 31}], "hubId": "h"}})"
            << "deviceId"
            << "31";
        QTest::newRow("hub device: hubId, then id, when devices is empty")
            << R"({"hub": {"devices": [], "id": "h-2"}})"
            << "deviceId"
            << "h-2";
        QTest::newRow("hub: no contacts key") << R"({"hub": {"hubId": "h"}})"
                                              << "contactsKey"
                                              << "null";
        QTest::newRow("noda contacts key")
            << R"({"noda": {"deviceId": "n-1"}})"
            << "contactsKey"
            << "IncidentContactsKey(kind: noda-device, deviceId: n-1, partitionNum: null, "
               "virtualObjectId: null)";
        QTest::newRow("virtual object contacts key")
            << R"({"virtualObject": {"nodaDeviceId": "n-2", "partition": "3", "id": 8}})"
            << "contactsKey"
            << "IncidentContactsKey(kind: virtual-object, deviceId: n-2, partitionNum: 3, "
               "virtualObjectId: 8)";
        // An empty device id counts as none, and the virtual object's own id can't make a key by
        // itself.
        QTest::newRow("virtual object without device: no key")
            << R"({"virtualObject": {"nodaDeviceId": "", "id": 8}})"
            << "contactsKey"
            << "null";
        // partitionNum goes before partition, so the 5 loses; 2.7 is cut to 2, not rounded to 3.
        QTest::newRow("partition: partitionNum truncated")
            << R"({"virtualObject": {"partitionNum": 2.7, "partition": 5}})"
            << "partition"
            << "2";
        QTest::newRow("partition: an unparsable text is absent")
            << R"({"virtualObject": {"partition": "two"}})"
            << "partition"
            << "null";
        QTest::newRow("no source: kind unknown") << R"({})"
                                                 << "sourceKind"
                                                 << "unknown";
    }
    void readsAnIncident()
    {
        QFETCH(QString, json);
        QFETCH(QString, what);
        QFETCH(QString, expected);
        const Incident incident = Incident::fromJson(jsonObject(json.toUtf8()));
        QCOMPARE(incidentReading(incident, what), expected);
    }

    // These members are strict, unlike the entries of responderStatuses, where a bad element is
    // skipped. The key names the exact place, with list indices counted from 0: events[1] is the
    // second element.
    void aMemberOfTheWrongShapeFailsTheRead_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("key");
        QTest::newRow("timeToWorkSeconds as text") << R"({"timeToWorkSeconds": "12"})"
                                                   << "timeToWorkSeconds";
        QTest::newRow("events not a list") << R"({"events": {}})"
                                           << "events";
        QTest::newRow("an event that is no object") << R"({"events": [{}, "E"]})"
                                                    << "events[1]";
        QTest::newRow("a note that is no object") << R"({"objectNotes": [1]})"
                                                  << "objectNotes[0]";
        QTest::newRow("history element") << R"({"historyList": [null]})"
                                         << "historyList[0]";
        QTest::newRow("responders not a list") << R"({"responderStatuses": "x"})"
                                               << "responderStatuses";
    }
    void aMemberOfTheWrongShapeFailsTheRead()
    {
        QFETCH(QString, json);
        QFETCH(QString, key);
        try {
            Incident::fromJson(jsonObject(json.toUtf8()));
            // Reached only when fromJson returned, since a throw goes straight to the handler.
            // Without this line a read that accepts the bad shape would pass.
            QFAIL("read without failing");
        } catch (const JsonShapeFailure& failure) {
            QCOMPARE(failure.key(), key);
        }
    }

    void keepsTheWholeObjectAndItsHistory()
    {
        const QJsonObject json =
            jsonObject(R"({"id": "i1", "historyList": [{"code": "A"}], "extra": [1]})");
        const Incident incident = Incident::fromJson(json);
        // Comparing raw with the whole input, "extra" included, shows that members are kept
        // whether or not a field is read from them.
        QCOMPARE(incident.raw, json);
        QCOMPARE(incident.historyList, QList<QJsonObject>{jsonObject(R"({"code": "A"})")});
    }

    void readsAHistoryEntry_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("expected");
        // Missing members differ in their default: date and label become empty, comment and
        // employee name null, and severity INFO.
        QTest::newRow("defaults") << R"({})"
                                  << "IncidentHistoryEntry(createDate: , label: , severity: INFO, "
                                     "comment: null, employeeName: null)";
        QTest::newRow("upper-cased severity, trimmed comment and name")
            << R"({"createDate": "d", "label": "Taken", "severity": "warn",
                   "comment": "  ok ", "employee": {"name": " Ana "}})"
            << "IncidentHistoryEntry(createDate: d, label: Taken, severity: WARN, comment: ok, "
               "employeeName: Ana)";
        // The comment is trimmed before it is tested, so three blanks count as no comment. An
        // employee given as text is ignored without a failure.
        QTest::newRow("blank comment and an employee that is no object")
            << R"({"comment": "   ", "employee": "Ana"})"
            << "IncidentHistoryEntry(createDate: , label: , severity: INFO, comment: null, "
               "employeeName: null)";
    }
    void readsAHistoryEntry()
    {
        QFETCH(QString, json);
        QFETCH(QString, expected);
        QCOMPARE(IncidentHistoryEntry::fromJson(jsonObject(json.toUtf8())).toString(), expected);
    }

    void readsACause()
    {
        QCOMPARE(IncidentCause::fromJson(jsonObject(R"({"id": 7, "name": "False alarm"})")),
                 (IncidentCause{"7", "False alarm", ""}));
    }

    void sortsNewestFirstWithUnreadableDatesLast()
    {
        const auto make = [](const char* id, const char* date) {
            Incident incident;
            incident.id = id;
            incident.createDate = date;
            return incident;
        };
        // The dates lie months apart, so "mid", which has no zone, sorts the same in whatever zone
        // it is read. "bad" can't be read and goes last.
        const QList<Incident> input{make("old", "2024-01-01T00:00:00Z"), make("bad", "never"),
                                    make("new", "2024-06-01T12:00:00+03:00"),
                                    make("mid", "2024-03-01T00:00:00")};
        QStringList ids;
        for (const Incident& incident : sortIncidentsNewestFirst(input))
            ids.append(incident.id);
        QCOMPARE(ids, (QStringList{"new", "mid", "old", "bad"}));
        QCOMPARE(input.first().id, "old");
    }

    void anInsertedIncidentGoesWhereTheSortWouldPutIt_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("newest") << "2024-07-01T00:00:00Z" << QStringList{"x", "new", "mid", "bad"};
        QTest::newRow("between") << "2024-04-01T00:00:00Z" << QStringList{"new", "x", "mid", "bad"};
        // Equal dates put the new incident behind the one already there, and unreadable dates are
        // treated alike, so in the next row x follows bad.
        QTest::newRow("as new as one, after it")
            << "2024-03-01T00:00:00Z" << QStringList{"new", "mid", "x", "bad"};
        QTest::newRow("unreadable, after the unreadable")
            << "soon" << QStringList{"new", "mid", "bad", "x"};
    }

    void anInsertedIncidentGoesWhereTheSortWouldPutIt()
    {
        QFETCH(QString, date);
        QFETCH(QStringList, ids);
        const auto make = [](const QString& id, const QString& created) {
            Incident incident;
            incident.id = id;
            incident.createDate = created;
            return incident;
        };
        // insertNewestFirst is given a list already in order, with the unreadable date at the end;
        // the place it finds has a meaning only in such a list.
        QList<Incident> sorted{make("new", "2024-06-01T00:00:00Z"),
                               make("mid", "2024-03-01T00:00:00Z"), make("bad", "never")};
        insertNewestFirst(sorted, make("x", date));
        QStringList actual;
        for (const Incident& incident : sorted)
            actual.append(incident.id);
        QCOMPARE(actual, ids);
        // Sorting the result must change nothing. This ties the two functions together: if one
        // came to treat equal or unreadable dates differently from the other, it would show here.
        QCOMPARE(sortIncidentsNewestFirst(sorted), sorted);
    }
};

ZT_TEST_MAIN(IncidentModelTest)

#include "IncidentModelTest.moc"
