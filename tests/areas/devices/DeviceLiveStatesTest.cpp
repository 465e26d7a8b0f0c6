/*
 * Feeds JSON messages to the live-states notifier and checks the per-device maps it builds and the
 * revision that counts its published changes. The main table delivers messages by type, turns one
 * map back into JSON and compares it with the expected text. Other tests call the handlers
 * directly to cover unusable input, the event limit, change notifications and the separation of
 * devices. Each test or row that uses the notifier opens its own ProviderScope, so state starts
 * empty and revisions count from the first message. The last table covers the status rules as
 * plain functions.
 */
#include "api/envelope/JsonValues.h"
#include "app/state/Provider.h"
#include "areas/devices/DeviceLiveStatesNotifier.h"
#include "areas/devices/LiveStatus.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

using namespace zt;
using namespace zt::testing;

namespace {

// Routes a message as the alerts channel does, by its "type".
void deliverLive(DeviceLiveStatesNotifier& notifier, const QJsonObject& message)
{
    // A full state and an update go to the same handler, so both are merged into what is stored.
    // QFAIL marks the row as failed but returns only from this helper, and the caller goes on with
    // the next message.
    const QString type = message.value(QLatin1String("type")).toString();
    if (type == u"NODA_ZONES_STATE" || type == u"NODA_ZONE_STATE_UPDATED")
        notifier.onZonesStateMessage(message);
    else if (type == u"NODA_PARTITIONS_STATE" || type == u"NODA_PARTITION_STATE_UPDATED")
        notifier.onPartitionsStateMessage(message);
    else if (type == u"NODA_DEVICE_STATE" || type == u"NODA_DEVICE_STATUS" ||
             type == u"NODA_DEVICE_STATE_UPDATED")
        notifier.onDeviceStatusReport(DeviceStatusReport::read(message));
    else if (type == u"DEVICE_EVENT_CREATED")
        notifier.onDeviceEventCreated(message);
    else
        QFAIL(qPrintable(QStringLiteral("unrouted type ") + type));
}

// The zones' and partitions' lists, or the events', per device.
template <class PerDevice> QJsonObject numberedJson(const PerDevice& map)
{
    // The order in which devices are visited does not matter, since a JSON object is compared by
    // key. The order inside each array does, and that is what lets rows check sorting and
    // newest-first.
    QJsonObject out;
    for (auto it = map.begin(); it != map.end(); ++it) {
        QJsonArray list;
        for (const QJsonObject& entry : it.value())
            list.append(entry);
        out.insert(it.key(), list);
    }
    return out;
}

// Picks the map named by a row. Any name without a branch falls through to deviceState, so a new
// map needs its own branch above that.
QJsonObject liveField(const DeviceLiveStates& s, const QString& field)
{
    if (field == u"zoneConfig")
        return numberedJson(s.zoneConfig);
    if (field == u"zoneRuntime")
        return numberedJson(s.zoneRuntime);
    if (field == u"partitionConfig")
        return numberedJson(s.partitionConfig);
    if (field == u"partitionRuntime")
        return numberedJson(s.partitionRuntime);
    if (field == u"deviceEvents")
        return numberedJson(s.deviceEvents);
    // Device state is one object per device, not a list, so it is copied without an array around
    // it.
    QJsonObject out;
    for (auto it = s.deviceState.begin(); it != s.deviceState.end(); ++it)
        out.insert(it.key(), it.value());
    return out;
}

// The revision is left out on purpose of the comparison: a message can publish a change and still
// store nothing. A map added to DeviceLiveStates has to be added here too, or leftovers in it go
// unnoticed.
bool nothingStored(const DeviceLiveStates& s)
{
    return s.zoneConfig.isEmpty() && s.zoneRuntime.isEmpty() && s.partitionConfig.isEmpty() &&
           s.partitionRuntime.isEmpty() && s.deviceState.isEmpty() && s.deviceEvents.isEmpty();
}

// Builds the smallest event that has both parts of its identity, the device and the event id.
QJsonObject deviceEvent(const QString& device, int id)
{
    return QJsonObject{{"type", "DEVICE_EVENT_CREATED"},
                       {"payload", QJsonObject{{"deviceId", device}, {"id", id}}}};
}

} // namespace

class DeviceLiveStatesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row delivers its messages in order, then compares one field and the revision.
    void mergesMessages_data()
    {
        // Holds one JSON object or several separated by commas, which jsonList turns into the
        // array to deliver.
        QTest::addColumn<QString>("messages");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<qint64>("revision");
        const auto row = [](const char* name, const QString& messages, const char* field,
                            const QString& expected, qint64 revision) {
            QTest::newRow(name) << messages << QString::fromLatin1(field) << expected << revision;
        };

        // Zones and partitions.
        row("zones payload that is an object", R"({"type":"NODA_ZONES_STATE",
              "payload":{"deviceId":"d1","zoneId":1,"config":{"a":1}}})",
            "zoneConfig", "{}", 0);
        // An empty list publishes nothing and leaves the revision at 0, unlike the next row, whose
        // list has entries.
        row("zones payload that is an empty list", R"({"type":"NODA_ZONES_STATE","payload":[]})",
            "zoneConfig", "{}", 0);
        // The first entry lacks a device id and the second a zone number, so neither is stored.
        // The revision still rises to 1, because a list containing objects is published whether or
        // not they are usable.
        row("zones list without a usable entry", R"({"type":"NODA_ZONES_STATE",
              "payload":[{"zoneId":1,"config":{"a":1}}, {"deviceId":"d1","config":{"a":1}}]})",
            "zoneConfig", "{}", 1);
        // The number comes from the entry around the config and is written into the stored object,
        // where later messages can find it.
        row("zone id 7 numbers a config without one", R"({"type":"NODA_ZONES_STATE",
              "payload":[{"deviceId":"d1","zoneId":7,"config":{"name":"Hall"}}]})",
            "zoneConfig", R"({"d1":[{"name":"Hall","zoneNum":7}]})", 1);
        // Both messages address zone 3, so they meet in one entry: alarm is overwritten with
        // false, while bypass stays because the second runtime does not mention it.
        row("second runtime of zone 3 merges into the first", R"(
              {"type":"NODA_ZONES_STATE",
               "payload":[{"deviceId":"d1","zoneNum":3,"runtime":{"alarm":true,"bypass":false}}]},
              {"type":"NODA_ZONE_STATE_UPDATED",
               "payload":[{"deviceId":"d1","zoneNum":3,"runtime":{"alarm":false}}]})",
            "zoneRuntime", R"({"d1":[{"alarm":false,"bypass":false,"zoneNum":3}]})", 2);
        // Arrival order 5, 2, 9 becomes 2, 5, 9. The id given as the text "2" is read as a number
        // before sorting.
        row("zones sorted by number", R"({"type":"NODA_ZONES_STATE","payload":[
              {"deviceId":"d1","zoneId":5,"config":{}}, {"deviceId":"d1","zoneId":"2","config":{}},
              {"deviceId":"d1","zoneId":9,"config":{}}]})",
            "zoneConfig", R"({"d1":[{"zoneNum":2},{"zoneNum":5},{"zoneNum":9}]})", 1);
        // The second config must find the stored one through zoneNumber. Were only zoneNum looked
        // up, zone 4 could end up in two entries instead of one holding both a and b.
        row("stored number found under zoneNumber", R"(
              {"type":"NODA_ZONES_STATE",
               "payload":[{"deviceId":"d1","zoneId":4,"config":{"zoneNumber":4,"a":1}}]},
              {"type":"NODA_ZONES_STATE",
               "payload":[{"deviceId":"d1","zoneId":4,"config":{"b":2}}]})",
            "zoneConfig", R"({"d1":[{"a":1,"b":2,"zoneNum":4,"zoneNumber":4}]})", 2);
        // When an entry carries both, zoneId decides: the zone is stored as 2, not 8.
        row("zone id before zone number in the message", R"({"type":"NODA_ZONES_STATE",
              "payload":[{"deviceId":"d1","zoneId":2,"zoneNum":8,"config":{}}]})",
            "zoneConfig", R"({"d1":[{"zoneNum":2}]})", 1);
        // A word, a fraction and null are no zone numbers, and each loses only its own entry.
        // Padding is tolerated, so " 6" is stored as 6.
        row("unreadable zone numbers skip their entries", R"({"type":"NODA_ZONES_STATE",
              "payload":[{"deviceId":"d1","zoneId":"x","config":{}},
                         {"deviceId":"d1","zoneId":2.5,"config":{}},
                         {"deviceId":"d1","zoneId":null,"config":{}},
                         {"deviceId":"d1","zoneId":" 6","config":{}}]})",
            "zoneConfig", R"({"d1":[{"zoneNum":6}]})", 1);
        // The device id on the message is only a fallback: zone 1 goes to "own", and zone 2, which
        // names no device, goes to "top".
        row("entry device id before the message's", R"({"type":"NODA_ZONES_STATE",
              "deviceId":"top","payload":[{"deviceId":"own","zoneId":1,"runtime":{}},
                                          {"zoneId":2,"runtime":{}}]})",
            "zoneRuntime", R"({"own":[{"zoneNum":1}],"top":[{"zoneNum":2}]})", 1);
        // Map keys are texts, so the number 42 has to become "42".
        row("numeric device id read as text", R"({"type":"NODA_ZONES_STATE",
              "payload":[{"deviceId":42,"zoneId":1,"runtime":{}}]})",
            "zoneRuntime", R"({"42":[{"zoneNum":1}]})", 1);
        // A config that is a list is ignored without harming the runtime beside it. The scalar
        // items around the entry are passed over, and the message still counts as one change.
        row("non-object items and parts are skipped", R"({"type":"NODA_ZONES_STATE",
              "payload":[1,"x",null,
                         {"deviceId":"d1","zoneId":1,"config":[1],"runtime":{"r":1}}]})",
            "zoneConfig", "{}", 1);
        // Partitions follow the same numbering rule as zones, with partitionNum as the key that is
        // written.
        row("partition id 2 numbers a config without one",
            R"({"type":"NODA_PARTITIONS_STATE",
              "payload":[{"deviceId":"d1","partitionId":2,"config":{"name":"Office"}}]})",
            "partitionConfig", R"({"d1":[{"name":"Office","partitionNum":2}]})", 1);
        // The update names partition 2 by partitionId although it was stored through partitionNum;
        // both lead to the same entry. Its armed flag changes, ready survives, and partition 1
        // sorts first.
        row("partition runtime merges by number", R"(
              {"type":"NODA_PARTITIONS_STATE","payload":[
                {"deviceId":"d1","partitionNum":2,"runtime":{"armed":false,"ready":true}},
                {"deviceId":"d1","partitionNum":1,"runtime":{"armed":true}}]},
              {"type":"NODA_PARTITION_STATE_UPDATED",
               "payload":[{"deviceId":"d1","partitionId":2,"runtime":{"armed":true}}]})",
            "partitionRuntime",
            R"({"d1":[{"armed":true,"partitionNum":1},
                      {"armed":true,"partitionNum":2,"ready":true}]})",
            2);
        // The revision is 1 because the zone config was stored; the partitionId in the same entry
        // must not make the zone handler touch partitions.
        row("zone messages leave partitions alone", R"({"type":"NODA_ZONES_STATE",
              "payload":[{"deviceId":"d1","partitionId":1,"zoneId":1,"config":{}}]})",
            "partitionConfig", "{}", 1);

        // Device state.
        row("particular status kept against a liveness report", R"(
              {"type":"NODA_DEVICE_STATE","payload":{"deviceId":"d1","status":"ARMED","v":1}},
              {"type":"NODA_DEVICE_STATUS","payload":{"deviceId":"d1","status":"online","v":2}})",
            "deviceState", R"({"d1":{"deviceId":"d1","status":"ARMED","v":2}})", 2);
        // "offline" is not protected as ARMED is in the row above. If it were, a device that came
        // back would stay offline in the stored state.
        row("offline device takes the liveness word", R"(
              {"type":"NODA_DEVICE_STATE","payload":{"deviceId":"d1","status":"offline"}},
              {"type":"NODA_DEVICE_STATUS","payload":{"deviceId":"d1","status":"online"}})",
            "deviceState", R"({"d1":{"deviceId":"d1","status":"online"}})", 2);
        // The rule also covers the state key, and the word is compared without padding or case: "
        // Booting " counts as mere liveness and does not displace "Disarmed".
        row("padded liveness word in state keeps the state", R"(
              {"type":"NODA_DEVICE_STATE","payload":{"deviceId":"d1","state":"Disarmed"}},
              {"type":"NODA_DEVICE_STATE_UPDATED",
               "payload":{"deviceId":"d1","state":" Booting "}})",
            "deviceState", R"({"d1":{"deviceId":"d1","state":"Disarmed"}})", 2);
        // Neither word says anything particular, so there is nothing to protect and the latest one
        // wins.
        row("liveness over liveness takes the new word", R"(
              {"type":"NODA_DEVICE_STATE","payload":{"deviceId":"d1","status":"boot"}},
              {"type":"NODA_DEVICE_STATE","payload":{"deviceId":"d1","status":"alive"}})",
            "deviceState", R"({"d1":{"deviceId":"d1","status":"alive"}})", 2);
        // OFFLINE is not treated as a mere liveness word: it replaces ARMED, so the loss of a
        // device is not hidden behind its last status.
        row("particular status replaces a particular one", R"(
              {"type":"NODA_DEVICE_STATE","payload":{"deviceId":"d1","status":"ARMED"}},
              {"type":"NODA_DEVICE_STATE","payload":{"deviceId":"d1","status":"OFFLINE"}})",
            "deviceState", R"({"d1":{"deviceId":"d1","status":"OFFLINE"}})", 2);
        // Reports are merged key by key, so status and v outlive a report that only brings the
        // battery.
        row("a report of fewer keys keeps the others", R"(
              {"type":"NODA_DEVICE_STATE","payload":{"deviceId":"d1","status":"ARMED","v":1}},
              {"type":"NODA_DEVICE_STATUS","payload":{"deviceId":"d1","battery":80}})",
            "deviceState", R"({"d1":{"battery":80,"deviceId":"d1","status":"ARMED","v":1}})", 2);
        // Both objects have two keys, so an equal count must not be taken to mean that the new
        // report covers the old one. v has to survive next to signal.
        row("a report of as many keys but others keeps the others", R"(
              {"type":"NODA_DEVICE_STATE","payload":{"deviceId":"d1","v":1}},
              {"type":"NODA_DEVICE_STATUS","payload":{"deviceId":"d1","signal":3}})",
            "deviceState", R"({"d1":{"deviceId":"d1","signal":3,"v":1}})", 2);
        // With nothing stored for the device there is no status to keep, so the liveness word is
        // taken as it is.
        row("liveness word on a new device", R"(
              {"type":"NODA_DEVICE_STATE","payload":{"deviceId":"d1","status":"online"}})",
            "deviceState", R"({"d1":{"deviceId":"d1","status":"online"}})", 1);
        // The whole message is stored in this case, which is why its type appears in the expected
        // state.
        row("message itself when there is no payload object", R"(
              {"type":"NODA_DEVICE_STATUS","deviceId":"d1","status":"lost"})",
            "deviceState",
            R"({"d1":{"deviceId":"d1","status":"lost","type":"NODA_DEVICE_STATUS"}})", 1);
        // The id from the message serves only as the map key; it is not copied into the stored
        // payload.
        row("payload device id falls back to the message's", R"(
              {"type":"NODA_DEVICE_STATUS","deviceId":"d1","payload":{"status":"ok"}})",
            "deviceState", R"({"d1":{"status":"ok"}})", 1);
        // Without an id there is no key to store under, and the report is dropped without a
        // change. A zone list differs here: it publishes even when its entries are unusable.
        row("device state without a device id", R"(
              {"type":"NODA_DEVICE_STATE","payload":{"status":"ARMED"}})",
            "deviceState", "{}", 0);

        // Device events.
        row("events newest first", R"(
              {"type":"DEVICE_EVENT_CREATED","payload":{"deviceId":"d1","id":1}},
              {"type":"DEVICE_EVENT_CREATED","payload":{"deviceId":"d1","id":2}})",
            "deviceEvents", R"({"d1":[{"deviceId":"d1","id":2},{"deviceId":"d1","id":1}]})", 2);
        // After two entries the list is a(1), b(2). The third finds zone 1 and renumbers it to 2,
        // and the tie leaves a before b. Sorting just once at the end, from the order b, a, would
        // put b first, so the result must equal that of a stable sort after each entry.
        row("one message renumbering a zone it brought keeps arrival order", R"(
              {"type":"NODA_ZONES_STATE","payload":[
               {"deviceId":"d1","zoneId":2,"config":{"n":"b"}},
               {"deviceId":"d1","zoneId":1,"config":{"n":"a"}},
               {"deviceId":"d1","zoneId":1,"config":{"zoneNum":2}}]})",
            "zoneConfig", R"({"d1":[{"n":"a","zoneNum":2},{"n":"b","zoneNum":2}]})", 1);
        // Entries for d2 are interrupted by one for d1, and the last must still merge into zone 3
        // of d2. However many devices and entries it touches, the message is one change.
        row("one message with zones of two devices", R"(
              {"type":"NODA_ZONES_STATE","payload":[
               {"deviceId":"d2","zoneId":3,"runtime":{"a":1}},
               {"deviceId":"d1","zoneId":2,"runtime":{"a":2}},
               {"deviceId":"d2","zoneId":1,"runtime":{"a":3}},
               {"deviceId":"d2","zoneId":3,"runtime":{"b":4}}]})",
            "zoneRuntime",
            R"({"d1":[{"a":2,"zoneNum":2}],"d2":[{"a":3,"zoneNum":1},{"a":1,"b":4,"zoneNum":3}]})",
            1);
        // Ids are compared as text, so 5 and "5" are the same event. The repeat is dropped
        // entirely: n stays 1 and the revision does not move.
        row("listed event id ignored, text or number", R"(
              {"type":"DEVICE_EVENT_CREATED","payload":{"deviceId":"d1","id":5,"n":1}},
              {"type":"DEVICE_EVENT_CREATED","payload":{"deviceId":"d1","id":"5","n":2}})",
            "deviceEvents", R"({"d1":[{"deviceId":"d1","id":5,"n":1}]})", 1);
        // Without an id two events cannot be told to be the same, so even identical ones are both
        // listed.
        row("events without an id are all kept", R"(
              {"type":"DEVICE_EVENT_CREATED","payload":{"deviceId":"d1","n":1}},
              {"type":"DEVICE_EVENT_CREATED","payload":{"deviceId":"d1","n":1}})",
            "deviceEvents", R"({"d1":[{"deviceId":"d1","n":1},{"deviceId":"d1","n":1}]})", 2);
        // Event ids are unique only within a device. The second event gets its device from the
        // message, and its payload is stored without one.
        row("same id on another device is kept", R"(
              {"type":"DEVICE_EVENT_CREATED","payload":{"deviceId":"d1","id":5}},
              {"type":"DEVICE_EVENT_CREATED","deviceId":"d2","payload":{"id":5}})",
            "deviceEvents", R"({"d1":[{"deviceId":"d1","id":5}],"d2":[{"id":5}]})", 2);
        // Unlike a status report, an event is not read from the message itself when the payload is
        // absent.
        row("event without a payload object", R"(
              {"type":"DEVICE_EVENT_CREATED","deviceId":"d1","id":5})",
            "deviceEvents", "{}", 0);
        // An event id alone is not enough, since the list to add it to is found by device.
        row("event without a device id", R"(
              {"type":"DEVICE_EVENT_CREATED","payload":{"id":5}})",
            "deviceEvents", "{}", 0);
    }
    void mergesMessages()
    {
        QFETCH(QString, messages);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        QFETCH(qint64, revision);
        // A new scope per row gives an empty state and revision 0; the references taken below
        // depend on it staying alive.
        ProviderScope scope;
        auto& notifier = scope.notifier(deviceLiveStatesProvider);
        const QJsonArray list = jsonList(messages.toUtf8());
        // An empty list would deliver nothing, and rows expecting "{}" and revision 0 would then
        // pass without testing anything.
        QVERIFY(!list.isEmpty());
        for (const QJsonValue& message : list)
            deliverLive(notifier, message.toObject());
        // Read after the last delivery, so a row sees only the end result of its messages, not the
        // steps between.
        const DeviceLiveStates& state = scope.read(deviceLiveStatesProvider);
        QCOMPARE(liveField(state, field), jsonObject(expected.toUtf8()));
        QCOMPARE(state.revision, revision);
    }

    // Nothing in these can be used: no handler stores anything, crashes or throws.
    void malformedMessagesStoreNothing_data()
    {
        // These messages carry no type, because the test hands each one directly to the handlers.
        QTest::addColumn<QString>("message");
        // Only a list with object items publishes, usable or not: once for zones, once for
        // partitions.
        QTest::addColumn<qint64>("revision");
        QTest::newRow("empty object") << "{}" << qint64(0);
        QTest::newRow("null payload") << R"({"payload":null,"deviceId":null})" << qint64(0);
        QTest::newRow("text payload") << R"({"payload":"d1","deviceId":""})" << qint64(0);
        QTest::newRow("number payload") << R"({"payload":7})" << qint64(0);
        QTest::newRow("list of scalars") << R"({"payload":[1,true,"x",[2]]})" << qint64(0);
        // As an object the payload is no list of zones or partitions, and for status and events
        // its device id is unreadable, so none of the handlers publishes.
        QTest::newRow("device id an object")
            << R"({"payload":{"deviceId":{"id":"d1"},"zoneId":1,"id":3}})" << qint64(0);
        // The list holds an object, so the zone and the partition handler publish once each,
        // giving 2. Status and event find no readable device id and add nothing.
        QTest::newRow("device id a list")
            << R"({"deviceId":["d1"],"payload":[{"zoneId":1,"config":{}}]})" << qint64(2);
        // Here the device id is fine but neither number can be read, so the entry is dropped by
        // both list handlers after they have accepted the list.
        QTest::newRow("entries without numbers")
            << R"({"payload":[{"deviceId":"d1","zoneId":{},"partitionId":[],"config":{}}]})"
            << qint64(2);
    }
    void malformedMessagesStoreNothing()
    {
        QFETCH(QString, message);
        QFETCH(qint64, revision);
        const QJsonObject parsed = jsonObject(message.toUtf8());
        ProviderScope scope;
        auto& notifier = scope.notifier(deviceLiveStatesProvider);
        // The same message passes through the handlers in one scope, so the expected revision is
        // the sum over them.
        notifier.onZonesStateMessage(parsed);
        notifier.onPartitionsStateMessage(parsed);
        notifier.onDeviceStatusReport(DeviceStatusReport::read(parsed));
        notifier.onDeviceEventCreated(parsed);
        const DeviceLiveStates& state = scope.read(deviceLiveStatesProvider);
        // The state's text is attached to the failure, since a bare false would not show which map
        // was filled.
        QVERIFY2(nothingStored(state), qPrintable(state.toString()));
        QCOMPARE(state.revision, revision);
    }

    void eventListKeepsTheNewest200()
    {
        ProviderScope scope;
        auto& notifier = scope.notifier(deviceLiveStatesProvider);
        // One event more than the limit, so exactly the oldest has to go.
        for (int id = 1; id <= 201; ++id)
            notifier.onDeviceEventCreated(deviceEvent("d1", id));
        const QList<QJsonObject> events = scope.read(deviceLiveStatesProvider).deviceEvents["d1"];
        QCOMPARE(events.size(), DeviceLiveStates::maxEventsPerDevice);
        // New events are put at the front: 201 is first, and with 200 kept the last is 2, id 1
        // having been pushed out.
        QCOMPARE(events.first().value("id").toInt(), 201);
        QCOMPARE(events.last().value("id").toInt(), 2);
        // Dropping the oldest event belongs to the same change as adding the newest, so 201 events
        // make 201 revisions.
        QCOMPARE(scope.read(deviceLiveStatesProvider).revision, 201);
        // The event pushed out is no longer listed, so it comes back; a listed one does not.
        notifier.onDeviceEventCreated(deviceEvent("d1", 150));
        // Duplicates are looked up only among the listed events; no record is kept of those pushed
        // out.
        notifier.onDeviceEventCreated(deviceEvent("d1", 1));
        const DeviceLiveStates& after = scope.read(deviceLiveStatesProvider);
        QCOMPARE(after.deviceEvents["d1"].first().value("id").toInt(), 1);
        // Id 1 returns at the front and pushes 2 off the end, which leaves 3 last. Only this event
        // counts, as 150 was still listed: 201 + 1 = 202.
        QCOMPARE(after.deviceEvents["d1"].last().value("id").toInt(), 3);
        QCOMPARE(after.revision, 202);
    }

    // Watchers see one change per published message and none for an ignored one; each new
    // value counts one up and shares the maps the message did not touch.
    void eachPublishedMessageIsOneChange()
    {
        ProviderScope scope;
        QList<qint64> seen;
        Subscription sub =
            scope.listen(deviceLiveStatesProvider,
                         [&](const DeviceLiveStates& before, const DeviceLiveStates& after) {
                             // A failed comparison returns from the callback before the append, so
                             // the revision would also be missing from the list checked at the
                             // end.
                             QCOMPARE(after.revision, before.revision + 1);
                             seen.append(after.revision);
                         });
        auto& notifier = scope.notifier(deviceLiveStatesProvider);
        // One entry fills both the config and the runtime map, yet watchers must see a single step
        // to revision 1.
        notifier.onZonesStateMessage(
            jsonObject(R"({"payload":[{"deviceId":"d1","zoneId":1,"config":{},"runtime":{}}]})"));
        // Taken as a copy, not a reference, so that it keeps the value of revision 1 while later
        // messages replace the state.
        const DeviceLiveStates first = scope.read(deviceLiveStatesProvider);
        notifier.onDeviceEventCreated(deviceEvent("d2", 1));
        // The same event id again: ignored, so no watcher is called.
        notifier.onDeviceEventCreated(deviceEvent("d2", 1));
        // This report names no device and is ignored as well; the next one is stored under d1.
        notifier.onDeviceStatusReport(
            DeviceStatusReport::read(jsonObject(R"({"payload":{"status":"x"}})")));
        notifier.onDeviceStatusReport(
            DeviceStatusReport::read(jsonObject(R"({"deviceId":"d1","status":"ARMED"})")));
        // Of the five messages the zones, the first event and the last report are published, hence
        // 1, 2, 3.
        QCOMPARE(seen, (QList<qint64>{1, 2, 3}));
        const DeviceLiveStates& last = scope.read(deviceLiveStatesProvider);
        // Equal contents would not prove sharing, so the storage itself is compared. A handler
        // that rebuilt or detached a map it had no reason to change would fail here.
        QVERIFY(last.zoneConfig.isSharedWith(first.zoneConfig));
        QVERIFY(last.zoneRuntime.isSharedWith(first.zoneRuntime));
        QCOMPARE(last.zoneConfig, first.zoneConfig);
    }

    // Messages for one device leave what is known of the others as it was.
    void otherDevicesKeepTheirState()
    {
        ProviderScope scope;
        auto& notifier = scope.notifier(deviceLiveStatesProvider);
        notifier.onDeviceStatusReport(
            DeviceStatusReport::read(jsonObject(R"({"deviceId":"d1","status":"ARMED"})")));
        notifier.onZonesStateMessage(
            jsonObject(R"({"payload":[{"deviceId":"d1","zoneId":1,"runtime":{"a":1}}]})"));
        notifier.onDeviceEventCreated(deviceEvent("d1", 1));
        // A copy again, since the messages for d2 below change the state that read returns.
        const DeviceLiveStates before = scope.read(deviceLiveStatesProvider);
        notifier.onDeviceStatusReport(
            DeviceStatusReport::read(jsonObject(R"({"deviceId":"d2","status":"OFFLINE"})")));
        notifier.onZonesStateMessage(
            jsonObject(R"({"payload":[{"deviceId":"d2","zoneId":1,"runtime":{"a":2}}]})"));
        notifier.onDeviceEventCreated(deviceEvent("d2", 1));
        const DeviceLiveStates& after = scope.read(deviceLiveStatesProvider);
        // The comparison is per device because d2 now has entries in the same maps.
        QCOMPARE(after.deviceState["d1"], before.deviceState["d1"]);
        QCOMPARE(after.zoneRuntime["d1"], before.zoneRuntime["d1"]);
        QCOMPARE(after.deviceEvents["d1"], before.deviceEvents["d1"]);
        // Shows that the report for d2 did arrive; otherwise an unchanged d1 would prove nothing.
        QCOMPARE(after.deviceState.size(), 2);
    }

    // The objects list and the device card read the same status differently; the card's
    // column is its flag after the report when it was offline, then when it was online.
    void statusRules_data()
    {
        // Kept as a JSON value, because a text column could not carry an absent status or a
        // number.
        QTest::addColumn<QJsonValue>("status");
        QTest::addColumn<QString>("normalised");
        QTest::addColumn<bool>("objectOnline");
        QTest::addColumn<QList<bool>>("deviceItemOnline");
        const QList<bool> offline{false, false};
        const QList<bool> online{true, true};
        // The flag comes out as it went in: false stays false and true stays true.
        const QList<bool> kept{false, true};
        QTest::newRow("upper-case offline")
            << QJsonValue("OFFLINE") << "offline" << false << offline;
        // The two readers disagree on this word: the objects list still counts the object as
        // online, while the card goes offline.
        QTest::newRow("padded lost") << QJsonValue("  lost ") << "lost" << true << offline;
        // Here both agree on offline, so the objects list must know this word separately from
        // "lost".
        QTest::newRow("offline_lost")
            << QJsonValue("Offline_Lost") << "offline_lost" << false << offline;
        // Absent and blank both normalise to an empty text, but the card tells them apart: without
        // a status it keeps its flag, with a blank one it goes online. The difference has to
        // survive jsonText.
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << "" << true << kept;
        QTest::newRow("blank") << QJsonValue("  ") << "" << true << online;
        QTest::newRow("armed") << QJsonValue("ARMED") << "armed" << true << online;
        // A number is read as its text "3", and a word that does not mean offline counts as
        // online.
        QTest::newRow("number") << QJsonValue(3) << "3" << true << online;
    }
    void statusRules()
    {
        QFETCH(QJsonValue, status);
        QFETCH(QString, normalised);
        QFETCH(bool, objectOnline);
        QFETCH(QList<bool>, deviceItemOnline);
        // Only this call takes the raw JSON value; the two online rules below receive the text
        // from jsonText, before any trimming or lower-casing by this function.
        QCOMPARE(normaliseStatus(status), normalised);
        QCOMPARE(isOnlineStatus(jsonText(status)), objectOnline);
        // The zt:: prefix is needed because the fetched column is a local variable of the same
        // name and hides the function. The flag is tried as false, then as true, matching the
        // order of the expected pair.
        const QList<bool> card{zt::deviceItemOnline(jsonText(status), false),
                               zt::deviceItemOnline(jsonText(status), true)};
        QCOMPARE(card, deviceItemOnline);
    }
};

ZT_TEST_MAIN(DeviceLiveStatesTest)
#include "DeviceLiveStatesTest.moc"
