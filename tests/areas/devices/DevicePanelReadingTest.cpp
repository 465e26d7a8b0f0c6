/*
 * Checks what the device, room and group readers make of JSON maps whose values may be missing,
 * null, blank or of another kind than expected. Functions ending in _data fill a table with JSON
 * texts and expected results; Qt Test then runs the function of the same name once per row, which
 * parses the text, calls the readers and compares. The expected wording is English, so the shared
 * current texts are switched before the first test and set to Russian after the last. Much of the
 * table is about fallbacks, which differ from one reader to the next.
 */
#include "areas/devices/DeviceInfoLines.h"
#include "areas/devices/DeviceMapText.h"
#include "areas/devices/DeviceNaming.h"
#include "areas/devices/DeviceRowFields.h"
#include "areas/devices/DeviceStateReading.h"
#include "areas/devices/GroupReading.h"
#include "areas/devices/RoomReading.h"
#include "base/Palette.h"
#include "l10n/AppTexts.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

using namespace zt;
using namespace zt::testing;

namespace {

// Flattens the lines to "label=value" so that one comparison covers texts, order and count. Colour
// and the copyable flag are left out here, which is why infoLinesShowOnlyWhatIsSet checks them
// separately.
QStringList labelsOf(const QList<DeviceInfoLine>& lines)
{
    QStringList out;
    for (const DeviceInfoLine& line : lines)
        out.append(line.label + u'=' + line.value);
    return out;
}

} // namespace

// How the device, room and group panels read the loosely typed maps the hubs send.
class DevicePanelReadingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once, before the first row. Words such as "Unnamed", "Sensor" and
    // "Status=Offline" come from the current texts, so the tables below match only while the
    // English set is in force.
    void initTestCase() { setCurrentTexts(AppTextsEn); }
    void cleanupTestCase() { setCurrentTexts(AppTextsRu); }

    // The keys are tried in the order the test lists them: type, deviceType, model. Blanks count
    // as nothing when a value is chosen, yet the chosen value is not trimmed: "  " is passed over,
    // while " Hub 2 " comes back with both its blanks. A null is passed over too, and when no key
    // qualifies the result is an empty string.
    void firstNonBlankValueSkipsBlankAndAbsent_data()
    {
        QTest::addColumn<QByteArray>("map");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blank type, then a device type")
            << QByteArray(R"({"type":"  ","deviceType":"MotionProtect"})") << "MotionProtect";
        QTest::newRow("untrimmed value returned as is")
            << QByteArray(R"({"type":" Hub 2 "})") << " Hub 2 ";
        QTest::newRow("number as text") << QByteArray(R"({"deviceType":null,"model":12})") << "12";
        QTest::newRow("none qualifies") << QByteArray(R"({"type":"","model":null})") << "";
        QTest::newRow("map keeps its text form")
            << QByteArray(R"({"type":{"a":1}})") << R"({"a":1})";
    }
    void firstNonBlankValueSkipsBlankAndAbsent()
    {
        QFETCH(QByteArray, map);
        QFETCH(QString, expected);
        QCOMPARE(firstNonBlankValue(jsonObject(map),
                                    {QLatin1StringView("type"), QLatin1StringView("deviceType"),
                                     QLatin1StringView("model")}),
                 expected);
    }

    // Four readers get the same map, because they disagree on what counts as missing. With an
    // empty title and the name "Hall", readTitleOrName moves on to "Hall", but deviceDisplayName
    // stops at the empty title and answers "Unnamed". A null title counts as absent for both. A
    // change to one fallback should therefore not be copied to the other.
    void namesAndSignal_data()
    {
        QTest::addColumn<QByteArray>("map");
        QTest::addColumn<QString>("titleOrName");
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QString>("typeLabel");
        QTest::newRow("title over name, signal number")
            << QByteArray(R"({"title":"Door","name":"D1","signal":2,"model":"DoorProtect"})")
            << "Door" << 2 << "Door"
            << "DoorProtect";
        QTest::newRow("empty title falls to name, signal text")
            << QByteArray(R"({"title":"","name":"Hall","signal":"3","type":{"name":"Motion"}})")
            << "Hall" << 3 << "Unnamed"
            << "Motion";
        QTest::newRow("a null title is not there")
            << QByteArray(R"({"title":null,"name":"Hall","model":null,"deviceType":"Siren"})")
            << "Hall" << 0 << "Hall"
            << "Siren";
        // A type map that has a name decides the label even when that name is empty, so
        // "DoorProtect" is not reached. In the next row the map has no name key at all, and the
        // model is used.
        QTest::newRow("a type with an empty name says nothing")
            << QByteArray(R"({"name":"Door","type":{"name":""},"model":"DoorProtect"})") << "Door"
            << 0 << "Door"
            << "";
        QTest::newRow("a type without a name falls to the model")
            << QByteArray(R"({"name":"Door","type":{"id":4},"model":"DoorProtect"})") << "Door" << 0
            << "Door"
            << "DoorProtect";
        // An empty model still ends the search: "Siren" under deviceType is not looked at, and the
        // label becomes the general "Sensor".
        QTest::newRow("an empty model is the first present: sensor")
            << QByteArray(R"({"model":"","deviceType":"Siren"})") << "—" << 0 << "Unnamed"
            << "Sensor";
        QTest::newRow("nothing: dash, unnamed, sensor")
            << QByteArray(R"({"signal":"high","model":"null","category":""})") << "—" << 0
            << "Unnamed"
            << "Sensor";
        // For a title that is itself a map, readTitleOrName takes the name inside it, while
        // deviceDisplayName gives the map's JSON text. The signal 2.9 is cut to 2, not rounded to
        // 3.
        QTest::newRow("title map gives its name, fraction truncated")
            << QByteArray(R"({"title":{"name":"Kitchen"},"signal":2.9,"deviceType":"Siren"})")
            << "Kitchen" << 2 << R"({"name":"Kitchen"})"
            << "Siren";
        // Once the title is a map, readTitleOrName does not go on to the device's own name:
        // without a name inside the map the answer is the dash, although "Ignored" is there.
        QTest::newRow("title map without a name")
            << QByteArray(R"({"title":{"id":1},"name":"Ignored","displayName":"Shown"})") << "—"
            << 0 << R"({"id":1})"
            << "Sensor";
        // 1e9 is below the 32-bit limit of 2147483647, so the expected signal is the number
        // itself. displayName serves deviceDisplayName but not readTitleOrName, which gives the
        // dash.
        QTest::newRow("huge signal saturates, display name last")
            << QByteArray(R"({"signal":1e9,"displayName":"Keypad","category":"keypads"})") << "—"
            << 1000000000 << "Keypad"
            << "keypads";
        QTest::newRow("signal as a list")
            << QByteArray(R"({"signal":[3]})") << "—" << 0 << "Unnamed"
            << "Sensor";
    }
    void namesAndSignal()
    {
        QFETCH(QByteArray, map);
        const QJsonObject device = jsonObject(map);
        QTEST(readTitleOrName(device), "titleOrName");
        QTEST(readSignalLevel(device), "signal");
        QTEST(deviceDisplayName(device), "displayName");
        QTEST(deviceTypeLabel(device), "typeLabel");
    }

    // The whole reading is compared through toString, so each row pins eight fields at once.
    // Absent values print differently: battery as an empty text, the signal as 0, and temperature,
    // power, volume and duration as null.
    void stateRowsReadTheMapExactly_data()
    {
        QTest::addColumn<QByteArray>("map");
        QTest::addColumn<QString>("expected");
        // temperature, signal, offline, battery, tamper, power, volume, duration
        QTest::newRow("empty map")
            << QByteArray("{}")
            << "DeviceStateReading(temperature: null, signal: 0, "
               "connectionOffline: false, battery: , tamperOpen: false, "
               "externalPower: null, alarmVolume: null, alarmDuration: null)";
        // Upper case matters for one field and not for another: "OFFLINE" counts as offline, but
        // "CLOSED" is not the lower-case "closed" and so reads as an open tamper. A temperature of
        // 0 is a value and must not turn into null.
        QTest::newRow("typical")
            << QByteArray(
                   R"({"temperature":0,"signal":2,"status":"OFFLINE","battery":85,)"
                   R"("caseState":"CLOSED","power":"ON","alarmVolume":"loud","alarmDuration":30})")
            << "DeviceStateReading(temperature: 0, signal: 2, connectionOffline: true, battery: "
               "85, "
               "tamperOpen: true, externalPower: true, alarmVolume: loud, alarmDuration: 30)";
        QTest::newRow("closed, battery power, online")
            << QByteArray(R"({"caseState":"closed","power":"battery","status":"online"})")
            << "DeviceStateReading(temperature: null, signal: 0, connectionOffline: false, "
               "battery: , tamperOpen: false, externalPower: false, alarmVolume: null, "
               "alarmDuration: null)";
        // Values of an unexpected kind are shown as their JSON text where a text is wanted, and a
        // signal that is not a number becomes 0. A case state of 1 is neither empty nor "closed",
        // so the tamper reads as open. An empty power value stays unknown (null) instead of false.
        QTest::newRow("wrong kinds keep their text form")
            << QByteArray(R"({"battery":{"level":80},"temperature":[21,22],"caseState":1,)"
                          R"("power":"","signal":"high","alarmVolume":null})")
            << "DeviceStateReading(temperature: [21,22], signal: 0, connectionOffline: false, "
               "battery: {\"level\":80}, tamperOpen: true, externalPower: null, "
               "alarmVolume: null, alarmDuration: null)";
        QTest::newRow("empty case state is closed")
            << QByteArray(R"({"caseState":"","power":"Connected"})")
            << "DeviceStateReading(temperature: null, signal: 0, connectionOffline: false, "
               "battery: , tamperOpen: false, externalPower: true, alarmVolume: null, "
               "alarmDuration: null)";
    }
    void stateRowsReadTheMapExactly()
    {
        QFETCH(QByteArray, map);
        QTEST(DeviceStateReading::read(jsonObject(map)).toString(), "expected");
    }

    // The battery level is the first run of digits in the value's text: "15 %" gives 15, and "v2:
    // 90" gives 2, not 90, so that row counts as low. In these rows 15 is low and 20 is not. A
    // text without digits counts as full.
    void listRowFields_data()
    {
        QTest::addColumn<QByteArray>("map");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<bool>("lowBattery");
        QTest::addColumn<bool>("tamperOpen");
        QTest::newRow("room map, low battery text")
            << QByteArray(R"({"room":{"name":"Hall"},"battery":"15 %"})") << "Hall" << true
            << false;
        QTest::newRow("room map without name")
            << QByteArray(R"({"room":{"id":4},"battery":20})") << "—" << false << false;
        QTest::newRow("room text, first run of digits")
            << QByteArray(R"({"room":"Office","battery":"v2: 90"})") << "Office" << true << false;
        QTest::newRow("no digits count as full")
            << QByteArray(R"({"room":"","battery":"OK","caseState":"open"})") << "—" << false
            << true;
        // Twenty nines do not fit into 64 bits. Such a run must count as a high charge; a wrapped
        // or zeroed number could raise a false low battery mark.
        QTest::newRow("room as list, long run of digits")
            << QByteArray(R"({"room":[1,2],"battery":"99999999999999999999"})") << "[1,2]" << false
            << false;
        QTest::newRow("leading zeros")
            << QByteArray(R"({"battery":"0005"})") << "—" << true << false;
        // The digits are looked for in the object's JSON text, so {"level":5} yields 5 and is low.
        QTest::newRow("battery as object")
            << QByteArray(R"({"battery":{"level":5}})") << "—" << true << false;
    }
    void listRowFields()
    {
        QFETCH(QByteArray, map);
        const DeviceRowFields fields = DeviceRowFields::read(jsonObject(map));
        QTEST(fields.subtitle, "subtitle");
        QTEST(fields.lowBattery, "lowBattery");
        QTEST(fields.tamperOpen, "tamperOpen");
    }

    // ID, name and status are expected even for a bare device; the other lines appear when their
    // value is there. In the second row the blank type gives way to deviceType, and the numeric
    // ownerId is shown as text.
    void infoLinesShowOnlyWhatIsSet_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("online");
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("bare offline device")
            << "" << false << QByteArray("{}")
            << QStringList{"Device ID=A1", "Name=Hub", "Status=Offline"};
        QTest::newRow("every row, first non-blank keys")
            << "0042" << true
            << QByteArray(R"({"type":" ","deviceType":"Hub 2","battery":"88","ownerId":7,)"
                          R"("lastSynchronization":"2026-12-01 10:00"})")
            << QStringList{"Device ID=A1",
                           "Name=Hub",
                           "Status=Online",
                           "Number=0042",
                           "Type / model=Hub 2",
                           "Charge=88",
                           "Owner=7",
                           "Last sync=2026-12-01 10:00"};
    }
    void infoLinesShowOnlyWhatIsSet()
    {
        QFETCH(QString, number);
        QFETCH(bool, online);
        QFETCH(QByteArray, raw);
        const QList<DeviceInfoLine> lines = deviceInfoLines({.id = "A1",
                                                             .name = "Hub",
                                                             .number = number,
                                                             .online = online,
                                                             .raw = jsonObject(raw)});
        QTEST(labelsOf(lines), "expected");
        // QTEST leaves the function when the lists differ, and both expected lists hold at least
        // three entries, so indexes 0 to 2 exist here. They stand for ID, name and status: the ID
        // can be copied, the name cannot, and the status colour follows the online flag.
        QVERIFY(lines[0].copyable);
        QVERIFY(!lines[1].copyable);
        QCOMPARE(lines[2].valueColour, online ? palette::accentBlue : palette::secondaryText);
    }

    // Values of several shapes go through parseRoomList, and the resulting maps are named by
    // roomDisplayName. A list gives its elements, a map with a list under data gives that list,
    // another non-empty map is one room, and a lone text or number becomes a room of that name.
    // Blank text, null and an absent value give no room.
    void roomsAndGroups_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("list keeps its maps, other elements become names")
            << QByteArray(R"([{"name":"Hall"},3,{"title":"Office"},{},true,"Attic"])")
            << QStringList{"Hall", "3", "Office", "true", "Attic"};
        // A map is dropped when its values are blank texts, but a null value does not make it
        // blank: {"name":null} stays and is shown as "Unnamed".
        QTest::newRow("maps of blank values go, a null name stays")
            << QByteArray(R"([{"name":" "},{"name":"","title":""},{"name":null},""])")
            << QStringList{"Unnamed"};
        QTest::newRow("nested lists are named by their JSON")
            << QByteArray(R"([["a",["b"]],[]])") << QStringList{R"(["a",["b"]])", "[]"};
        // Inside a list a null becomes a room named "null", whereas a null in place of the whole
        // list gives no rooms, as a later row shows.
        QTest::newRow("a null element is named null")
            << QByteArray(R"([null])") << QStringList{"null"};
        QTest::newRow("map with data") << QByteArray(R"({"data":[{"name":"Attic"},"Cellar"]})")
                                       << QStringList{"Attic", "Cellar"};
        QTest::newRow("map whose data is no list is a room")
            << QByteArray(R"({"name":"Garage","data":{"x":1}})") << QStringList{"Garage"};
        QTest::newRow("map itself") << QByteArray(R"({"name":"Garage"})") << QStringList{"Garage"};
        QTest::newRow("empty map") << QByteArray(R"({})") << QStringList{};
        QTest::newRow("text") << QByteArray(R"("Cellar")") << QStringList{"Cellar"};
        QTest::newRow("blank text") << QByteArray(R"("   ")") << QStringList{};
        QTest::newRow("number") << QByteArray("5") << QStringList{"5"};
        QTest::newRow("true") << QByteArray("true") << QStringList{"true"};
        QTest::newRow("null") << QByteArray("null") << QStringList{};
        QTest::newRow("absent") << QByteArray("") << QStringList{};
        // A null name lets the title through, giving "Loft". An empty name does not: that map is
        // kept because its title is not blank, yet it is shown as "Unnamed".
        QTest::newRow("title when the name is null")
            << QByteArray(R"([{"name":null,"title":"Loft"},{"name":"","title":"Loft"}])")
            << QStringList{"Loft", "Unnamed"};
    }
    void roomsAndGroups()
    {
        QFETCH(QByteArray, value);
        QStringList names;
        for (const QJsonObject& room : parseRoomList(jsonValue(value)))
            names.append(roomDisplayName(room));
        QTEST(names, "names");
    }

    // A thousand rooms come through in order.
    void aThousandRoomsAreRead()
    {
        QJsonArray rooms;
        for (int i = 0; i < 1000; ++i)
            rooms.append(QJsonObject{{"id", i}, {"name", QStringLiteral("R%1").arg(i)}});
        const QList<QJsonObject> read = parseRoomList(rooms);
        // Each room carries its index as id and in its name, so looking at positions 500 and 999
        // shows that the order was kept and nothing was dropped or added. The numeric id 999 is
        // read as text.
        QCOMPARE(read.size(), 1000);
        QCOMPARE(jsonIdString(read.last().value("id")), u"999");
        QCOMPARE(roomDisplayName(read.at(500)), u"R500");
    }

    // The id is taken from id, then deviceId, then hubDeviceId, with null passed over and numbers
    // turned into text. A room id comes only from a room map that has one: "room":"Hall" gives no
    // id, although listRowFields shows that such a text does serve as a subtitle.
    void idsAndRooms_data()
    {
        QTest::addColumn<QByteArray>("device");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("roomId");
        QTest::newRow("id over deviceId") << QByteArray(R"({"id":"a","deviceId":"b"})") << "a"
                                          << "";
        QTest::newRow("null id falls to deviceId, numeric room")
            << QByteArray(R"({"id":null,"deviceId":12,"room":{"id":7}})") << "12"
            << "7";
        QTest::newRow("hub device id last")
            << QByteArray(R"({"hubDeviceId":"h1","room":{"id":"r/1"}})") << "h1"
            << "r/1";
        QTest::newRow("a room as text is no room")
            << QByteArray(R"({"id":"a","room":"Hall"})") << "a"
            << "";
        QTest::newRow("a room map without id is no room")
            << QByteArray(R"({"id":"a","room":{"name":"Hall"}})") << "a"
            << "";
        QTest::newRow("nothing") << QByteArray(R"({"title":"x"})") << ""
                                 << "";
    }
    void idsAndRooms()
    {
        QFETCH(QByteArray, device);
        QFETCH(QString, roomId);
        const QJsonObject map = jsonObject(device);
        QTEST(roomDeviceId(map), "id");
        QCOMPARE(deviceRoomId(map), roomId);
        // A device is free exactly when it has no room id, so a device whose room is a bare text
        // or a map without id counts as free too.
        QCOMPARE(isFreeDevice(map), roomId.isEmpty());
    }

    void searchMatchesNameAndType_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("matches");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("blanks") << "   " << true;
        QTest::newRow("capitals of the name") << "KITCHEN" << true;
        QTest::newRow("the type") << "motionprotect" << true;
        // The query is matched against title and type as one text, so "door motion" is found where
        // "Kitchen door" meets "MotionProtect". Searching the two values one by one would lose
        // this match.
        QTest::newRow("across name and type") << "door motion" << true;
        QTest::newRow("trimmed") << "  door  " << true;
        QTest::newRow("Cyrillic capitals") << "ДАТЧИК" << true;
        QTest::newRow("elsewhere") << "siren" << false;
    }
    void searchMatchesNameAndType()
    {
        QFETCH(QString, query);
        const QJsonObject device{{"title", "Kitchen door"}, {"model", "MotionProtect датчик"}};
        QTEST(deviceMatchesRoomSearch(device, query), "matches");
    }

    // Either flag makes a room the default one, even beside a false in the other, but it must be a
    // JSON true: the text "true" does not count. Group details leave out the empty status and join
    // what remains, so "Ground floor" and 12 become "Ground floor · 12".
    void defaultRoomAndGroupTexts()
    {
        QVERIFY(isDefaultRoom(jsonObject(R"({"defaultRoom":true})")));
        QVERIFY(isDefaultRoom(jsonObject(R"({"isDefault":true,"defaultRoom":false})")));
        QVERIFY(!isDefaultRoom(jsonObject(R"({"defaultRoom":"true"})")));
        QCOMPARE(groupDisplayName(jsonObject(R"({"title":"Perimeter","displayName":"x"})")),
                 u"Perimeter");
        QCOMPARE(groupDisplayName(jsonObject(R"({"name":null})")), u"—");
        QCOMPARE(groupDetails(jsonObject(R"({"description":"Ground floor","status":"","id":12})")),
                 u"Ground floor · 12");
        QCOMPARE(groupDetails(jsonObject("{}")), u"");
    }
};

// The test class is declared in a source file, so its moc output is included below, after the
// class. Without that include the meta-object code that Q_OBJECT declares would have no
// definition.
ZT_TEST_MAIN(DevicePanelReadingTest)
#include "DevicePanelReadingTest.moc"
