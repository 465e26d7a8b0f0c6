/*
 * Checks the state behind a rooms panel: what it reads from a hub's raw JSON, which room and
 * devices it shows, and how it changes when rooms and devices do. Nearly every case starts from
 * synced(), which takes rooms and devices out of the raw map and settles the selection. The
 * with... methods return a changed copy and leave their own state alone, so a test can compare
 * before and after. The selected id and the shown id are separate: the selection may be stale,
 * while the shown room falls back to the first one. Free functions for room names and the space id
 * are covered at the end.
 */
#include "areas/objects/rooms/RoomsPanelState.h"
#include "areas/devices/RoomReading.h"
#include "areas/objects/MonitoredObject.h"
#include "l10n/AppTexts.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

using namespace zt;
using namespace zt::testing;

namespace roomsstate {

// The default id "h-1" is also the expected fallback in theSpaceOfTheRooms.
MonitoredObject hubWith(const QByteArray& raw, const QString& id = QStringLiteral("h-1"))
{
    MonitoredObject object;
    object.id = id;
    object.raw = jsonObject(raw);
    return object;
}

// Mixes good and odd entries on purpose. The second room's id is the number 2, while d2 names its
// room by the text "2", and the two must match. The room of d4 is a text and not a map with an id,
// so d4 counts as free.
const QByteArray kHub = R"({
    "rooms": [{"id": "r1", "name": "Hall", "defaultRoom": true},
              {"id": 2, "name": "Кухня"},
              {"name": "no id"},
              "Attic"],
    "devices": [{"id": "d1", "title": "Door", "room": {"id": "r1"}},
                {"id": "d2", "title": "Motion", "model": "MotionProtect", "room": {"id": "2"}},
                {"id": "d3", "title": "Siren", "room": {"id": "r1"}},
                {"id": "d4", "title": "Leak", "room": "Hall"},
                {"title": "no id"},
                "d5"]
})";

// Serves rooms and devices alike, since both keep their id under "id". A numeric id comes out as
// text: 2 gives "2".
QStringList idsOf(const QList<QJsonObject>& maps)
{
    QStringList ids;
    for (const QJsonObject& map : maps)
        ids.append(roomDeviceId(map));
    return ids;
}

} // namespace roomsstate

using namespace roomsstate;

class RoomsPanelStateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The language is shared state, and some rows search for English fallback labels such as
    // "sensor" and "unnamed", so it must be set before the first test. The cleanup leaves it on
    // Russian.
    void initTestCase() { setCurrentTexts(AppTextsEn); }
    void cleanupTestCase() { setCurrentTexts(AppTextsRu); }

    // Rooms and devices without an id are left out; devices must be maps.
    void theSyncKeepsWhatHasAnId()
    {
        const RoomsPanelState state = RoomsPanelState{}.synced(hubWith(kHub));
        QCOMPARE(idsOf(state.rooms), (QStringList{"r1", "2"}));
        QCOMPARE(idsOf(state.devices), (QStringList{"d1", "d2", "d3", "d4"}));
        // Here r1 is both the first room and the one marked defaultRoom, so this line cannot tell
        // which of them decides; the table below has rooms without the mark and gets the first.
        QCOMPARE(state.selectedRoomId, std::optional<QString>("r1"));
        // d1 and d3 are in r1, d2 is in room 2, and d4 belongs to no room.
        QCOMPARE(state.deviceCountOf(state.rooms.at(0)), 2);
        QCOMPARE(state.deviceCountOf(state.rooms.at(1)), 1);
        QCOMPARE(idsOf(state.freeDevices()), QStringList{"d4"});
        QCOMPARE(idsOf(state.shownDevices()), (QStringList{"d1", "d3"}));
    }

    void theSelectionFollowsTheRooms_data()
    {
        QTest::addColumn<std::optional<QString>>("before");
        QTest::addColumn<QByteArray>("rooms");
        QTest::addColumn<std::optional<QString>>("after");
        const std::optional<QString> none;
        QTest::newRow("kept while the room is there")
            << std::optional<QString>("b") << QByteArray(R"([{"id":"a"},{"id":"b"}])")
            << std::optional<QString>("b");
        QTest::newRow("a gone room gives the first")
            << std::optional<QString>("x") << QByteArray(R"([{"id":"a"},{"id":"b"}])")
            << std::optional<QString>("a");
        // The rooms may also come wrapped in a map, with the list under "data".
        QTest::newRow("none picked gives the first")
            << none << QByteArray(R"({"data":[{"id":"c"}]})") << std::optional<QString>("c");
        // When no room is left, the old selection is cleared and not kept for later.
        QTest::newRow("no rooms, none")
            << std::optional<QString>("a") << QByteArray(R"("Hall")") << none;
        QTest::newRow("rooms as a number") << none << QByteArray("5") << none;
        QTest::newRow("rooms as true") << none << QByteArray("true") << none;
        QTest::newRow("rooms as texts") << none << QByteArray(R"(["a","b"])") << none;
        // A list within the list is skipped like any other entry that is no map; its rooms are not
        // lifted out.
        QTest::newRow("rooms as nested lists") << none << QByteArray(R"([[{"id":"a"}]])") << none;
    }
    void theSelectionFollowsTheRooms()
    {
        QFETCH(std::optional<QString>, before);
        QFETCH(QByteArray, rooms);
        RoomsPanelState state;
        state.selectedRoomId = before;
        const RoomsPanelState next =
            state.synced(hubWith("{\"rooms\":" + (rooms.isEmpty() ? "null" : rooms) + "}"));
        QTEST(next.selectedRoomId, "after");
        // Right after a sync the shown room is the selected one; with no selection it is an empty
        // string.
        QCOMPARE(next.shownRoomId(), next.selectedRoomId.value_or(QString()));
    }

    // A thousand rooms, each with its devices counted.
    void aThousandRooms()
    {
        QJsonArray rooms, devices;
        for (int i = 0; i < 1000; ++i) {
            rooms.append(QJsonObject{{"id", i}, {"name", QStringLiteral("Room %1").arg(i)}});
            // The devices are spread over rooms 0 to 9 by i % 10. Room 3 gets 3, 13 and so on up
            // to 993, which is 100 devices; room 30 gets none. The ids are numbers on both sides.
            devices.append(QJsonObject{{"id", QStringLiteral("d%1").arg(i)},
                                       {"room", QJsonObject{{"id", i % 10}}}});
        }
        MonitoredObject hub;
        hub.raw = QJsonObject{{"rooms", rooms}, {"devices", devices}};
        const RoomsPanelState state = RoomsPanelState{}.synced(hub);
        QCOMPARE(state.rooms.size(), 1000);
        QCOMPARE(state.deviceCountOf(state.rooms.at(3)), 100);
        QCOMPARE(state.deviceCountOf(state.rooms.at(30)), 0);
    }

    // A selected id that is gone shows the first room without changing the selection.
    void aGoneSelectionShowsTheFirstRoom()
    {
        RoomsPanelState state = RoomsPanelState{}.synced(hubWith(kHub));
        state.selectedRoomId = QStringLiteral("gone");
        // Setting selectedRoomId directly skips the repair that synced() does, so the fallback has
        // to happen when the shown room is asked for.
        QCOMPARE(state.shownRoomId(), u"r1");
        QCOMPARE(idsOf(state.shownDevices()), (QStringList{"d1", "d3"}));
    }

    void theSearchFiltersTheShownRoom_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("room");
        QTest::addColumn<QStringList>("devices");
        QTest::newRow("empty") << ""
                               << "r1" << QStringList{"d1", "d3"};
        QTest::newRow("capitals of a name") << "SIREN"
                                            << "r1" << QStringList{"d3"};
        // The title of d2 is only "Motion", so the match comes from the label of its model.
        QTest::newRow("the type label") << "motionprotect"
                                        << "2" << QStringList{"d2"};
        // d1 and d3 have no model; their fallback label contains "sensor", so both are found
        // though neither title has the word.
        QTest::newRow("the fallback type label") << "sensor"
                                                 << "r1" << QStringList{"d1", "d3"};
        // The search stays within the shown room: "motion" would match d2, but d2 is in room 2.
        QTest::newRow("another room's device") << "motion"
                                               << "r1" << QStringList{};
    }
    void theSearchFiltersTheShownRoom()
    {
        QFETCH(QString, search);
        QFETCH(QString, room);
        RoomsPanelState state = RoomsPanelState{}.synced(hubWith(kHub));
        state.search = search;
        state.selectedRoomId = room;
        QTEST(idsOf(state.shownDevices()), "devices");
    }

    void aNewRoomIsTheAnswersOrMadeHere_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("the answer's room") << QByteArray(R"({"id":"r9","name":"Garage"})") << "r9"
                                           << "Garage";
        // Id and name are settled apart: the answer's id is kept, as the text "77" when read, and
        // the typed name fills the gap.
        QTest::newRow("the answer without a name takes the typed one")
            << QByteArray(R"({"id":77})") << "77"
            << "Typed";
        QTest::newRow("no body: made here") << QByteArray("{}") << "1700000000000123"
                                            << "Typed";
        // A map counts as a room only when it has an id. Such an answer does occur, because
        // createRoom hands back the whole body when it finds no map under "data".
        QTest::newRow("an answer without an id: made here")
            << QByteArray(R"({"code":0,"message":"ok"})") << "1700000000000123"
            << "Typed";
    }
    void aNewRoomIsTheAnswersOrMadeHere()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, id);
        QFETCH(QString, name);
        const RoomsPanelState state = RoomsPanelState{}.synced(hubWith(kHub));
        const RoomsPanelState next =
            state.withRoomAdded(jsonObject(answer), "Typed", "1700000000000123");
        // The hub gives two rooms with ids, so the new one is the third. It goes to the end and
        // becomes the selected room; the devices are untouched.
        QCOMPARE(next.rooms.size(), 3);
        QCOMPARE(jsonIdString(next.rooms.last().value("id")), id);
        QCOMPARE(roomDisplayName(next.rooms.last()), name);
        QCOMPARE(next.selectedRoomId, std::optional<QString>(id));
        QCOMPARE(next.devices, state.devices);
    }

    void renameDeleteAttachDetach()
    {
        const RoomsPanelState state = RoomsPanelState{}.synced(hubWith(kHub));
        // The id is given as text although the room stores the number 2, so ids have to be
        // compared in their text form.
        const RoomsPanelState renamed = state.withRoomRenamed("2", "Kitchen");
        QCOMPARE(roomDisplayName(renamed.rooms.at(1)), u"Kitchen");
        QCOMPARE(renamed.rooms.at(0), state.rooms.at(0));

        // Deleting the picked room picks the first one left; the devices keep their room.
        const RoomsPanelState deleted = state.withRoomDeleted("r1");
        QCOMPARE(idsOf(deleted.rooms), QStringList{"2"});
        QCOMPARE(deleted.selectedRoomId, std::optional<QString>("2"));
        QCOMPARE(deleted.devices, state.devices);
        RoomsPanelState other = state;
        other.selectedRoomId = QStringLiteral("2");
        // Deleting a room that is not the picked one leaves the selection alone.
        QCOMPARE(other.withRoomDeleted("r1").selectedRoomId, std::optional<QString>("2"));
        const RoomsPanelState empty = deleted.withRoomDeleted("2");
        QVERIFY(empty.rooms.isEmpty());
        // With the last room gone the selection is empty rather than a stale id.
        QCOMPARE(empty.selectedRoomId, std::nullopt);
        QCOMPARE(empty.shownRoomId(), QString());

        const RoomsPanelState detached = state.withDeviceDetached("d1");
        // Detaching removes the key itself instead of setting it to null. In the free list d1 then
        // comes before d4, in the order of the devices and not of the detaching.
        QVERIFY(!detached.devices.at(0).contains("room"));
        QCOMPARE(idsOf(detached.freeDevices()), (QStringList{"d1", "d4"}));
        const RoomsPanelState attached = state.withDeviceAttached("d4", "2");
        // d4 had the text "Hall" as its room; attaching must replace it with a form that
        // deviceRoomId can read. Room 2 then counts d2 and d4.
        QCOMPARE(deviceRoomId(attached.devices.at(3)), u"2");
        QVERIFY(attached.freeDevices().isEmpty());
        QCOMPARE(attached.deviceCountOf(attached.rooms.at(1)), 2);
    }

    void theNameRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::optional<QString>>("edited");
        // -1 means the name is allowed; other values are a RoomNameRefusal cast to int.
        QTest::addColumn<int>("refusal");
        const std::optional<QString> none;
        QTest::newRow("empty") << "" << none << int(RoomNameRefusal::empty);
        QTest::newRow("blanks") << "   " << none << int(RoomNameRefusal::empty);
        QTest::newRow("another room's name") << "Hall" << none << int(RoomNameRefusal::taken);
        // Blanks around the name and the case of letters are ignored in the comparison, so " hALL
        // " clashes with "Hall".
        QTest::newRow("in other letters") << " hALL " << none << int(RoomNameRefusal::taken);
        // Folding only ASCII letters would let this one through.
        QTest::newRow("Cyrillic capitals") << "КУХНЯ" << none << int(RoomNameRefusal::taken);
        QTest::newRow("Cyrillic lower case")
            << "кухня" << std::optional<QString>("r1") << int(RoomNameRefusal::taken);
        // The edited room is left out of the comparison, so a room may keep its name or change
        // just its case. The row above edits r1 too, but there the name belongs to room 2.
        QTest::newRow("its own name") << "hall" << std::optional<QString>("r1") << -1;
        QTest::newRow("its own Cyrillic name") << "кУХНЯ" << std::optional<QString>("2") << -1;
        QTest::newRow("a new name") << "Garage" << none << -1;
        // Relies on the room r3 with an empty name that the test adds: it is displayed under the
        // English fallback name, and that displayed name is taken as well.
        QTest::newRow("a fallback name is a name")
            << "unnamed" << std::optional<QString>("r1") << int(RoomNameRefusal::taken);
    }
    void theNameRules()
    {
        QFETCH(QString, name);
        QFETCH(std::optional<QString>, edited);
        QFETCH(int, refusal);
        QList<QJsonObject> rooms = RoomsPanelState{}.synced(hubWith(kHub)).rooms;
        rooms.append(QJsonObject{{"id", "r3"}, {"name", ""}});
        const std::optional<RoomNameRefusal> got = roomNameRefusal(rooms, name, edited);
        QCOMPARE(got ? int(*got) : -1, refusal);
    }

    void theSpaceOfTheRooms_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QString>("space");
        QTest::newRow("the space's id") << QByteArray(R"({"space":{"id":"sp-1"}})") << "sp-1";
        QTest::newRow("a numeric space id") << QByteArray(R"({"space":{"id":12}})") << "12";
        QTest::newRow("a space without id") << QByteArray(R"({"space":{"name":"x"}})") << "h-1";
        // An empty id is treated like a missing one, so the hub's own id is used and no empty
        // segment can get into a path.
        QTest::newRow("an empty space id") << QByteArray(R"({"space":{"id":""}})") << "h-1";
        // A text in place of the map is not read as an id, even though it looks like one.
        QTest::newRow("a space as text") << QByteArray(R"({"space":"sp-2"})") << "h-1";
        QTest::newRow("no space") << QByteArray("{}") << "h-1";
    }
    void theSpaceOfTheRooms()
    {
        QFETCH(QByteArray, raw);
        QTEST(roomSpaceId(hubWith(raw)), "space");
    }
};

ZT_TEST_MAIN(RoomsPanelStateTest)
#include "RoomsPanelStateTest.moc"
