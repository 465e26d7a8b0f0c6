/*
 * Checks how a facility is shown and opened: its title, status text and colour, whether its state
 * counts as armed, its route, and the object made for its card. Facilities are parsed from small
 * JSON entries, either as a device or as a virtual object, so parsing and display are tested
 * together. Routes are sent through a router and read back as page arguments, which must name the
 * same facility. The current language is global and some checks count on Russian, so a test that
 * changes it has to put it back.
 */
#include "areas/objects/facilities/FacilityLook.h"
#include "areas/objects/ObjectsPageArgs.h"
#include "areas/objects/ObjectsRoutes.h"
#include "areas/objects/facilities/FacilityObject.h"
#include "areas/objects/facilities/MyFacilitiesJson.h"
#include "base/Palette.h"
#include "l10n/AppTexts.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

namespace facilitylook {

// Parses the entry as a device, whose ID is read from deviceId and which has no partition.
MyFacility device(const QByteArray& entry)
{
    return myFacilityFromDevice(jsonObject(entry));
}

// Parses the entry as a virtual object, which takes its device ID from nodaDeviceId and its
// partition from partitionNum.
MyFacility virtualObject(const QByteArray& entry)
{
    return myFacilityFromVirtualObject(jsonObject(entry));
}

// Keeps English for the life of the object and puts Russian back after it, also when a failed
// check leaves the test early.
struct InEnglish
{
    InEnglish() { setCurrentTexts(AppTextsEn); }
    ~InEnglish() { setCurrentTexts(AppTextsRu); }
};

} // namespace facilitylook

using namespace facilitylook;

class FacilityLookTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theTitleIsTheOwnOneElseTheDeviceAndPartition_data()
    {
        QTest::addColumn<MyFacility>("facility");
        QTest::addColumn<QString>("title");
        // Blanks around a title are trimmed off.
        QTest::newRow("a titled device")
            << device(R"({"deviceId": "n-1", "title": " Дача "})") << "Дача";
        QTest::newRow("an untitled device") << device(R"({"deviceId": "n-1"})") << "n-1";
        // Both fields that can carry a name hold only white space, which counts as no title, so
        // the device ID is shown.
        QTest::newRow("a device titled by blanks")
            << device(R"({"deviceId": "n-1", "displayName": "  ", "title": "\t"})") << "n-1";
        QTest::newRow("a titled virtual object")
            << virtualObject(R"({"nodaDeviceId": "n-1", "title": "Кабинет", "partitionNum": 2})")
            << "Кабинет";
        QTest::newRow("an untitled virtual object")
            << virtualObject(R"({"nodaDeviceId": "n-1", "partitionNum": 2})") << "n-1 · 2";
        // The partition comes as the text "3" here and is accepted like the number 2 in the row
        // above.
        QTest::newRow("a virtual object titled by blanks")
            << virtualObject(R"({"nodaDeviceId": "n-1", "title": " ", "partitionNum": "3"})")
            << "n-1 · 3";
        // Without a partition the separator is left out too, so the title is the bare device ID.
        QTest::newRow("an untitled virtual object without a partition")
            << virtualObject(R"({"nodaDeviceId": "n-1"})") << "n-1";
    }
    void theTitleIsTheOwnOneElseTheDeviceAndPartition()
    {
        QFETCH(MyFacility, facility);
        QFETCH(QString, title);
        QCOMPARE(facilityTitle(facility), title);
    }

    void theStatusLineSaysTheServersWordsThenTheStateInItsColour_data()
    {
        QTest::addColumn<MyFacility>("facility");
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("colour");
        // Three colours cover the states: red for alarm and fire, the accent for the armed states
        // including night mode and partly armed, and grey for the rest, unknown states among them.
        const quint32 red = palette::accentRed;
        const quint32 accent = palette::accentBlue;
        const quint32 grey = palette::secondaryText;
        // The upper-case word is understood like a lower-case one, although isArmedState, tested
        // below, takes the lower-case form only.
        QTest::newRow("armed") << device(R"({"armState": "ARMED"})") << "Armed" << accent;
        QTest::newRow("disarmed") << device(R"({"armState": "disarmed"})") << "Disarmed" << grey;
        QTest::newRow("night mode, code 6")
            << virtualObject(R"({"partitionState": 6})") << "Night mode" << accent;
        QTest::newRow("partly armed")
            << virtualObject(R"({"partitionState": 8})") << "Partially armed" << accent;
        QTest::newRow("alarm") << device(R"({"armState": "alarm"})") << "Alarm" << red;
        QTest::newRow("fire") << virtualObject(R"({"partitionState": 5})") << "Fire" << red;
        QTest::newRow("exit delay")
            << virtualObject(R"({"partitionState": 1})") << "Exit delay" << grey;
        QTest::newRow("entry delay")
            << virtualObject(R"({"partitionState": 3})") << "Entry delay" << grey;
        // A code without a known meaning, an unknown word and a missing state all end in the same
        // label and grey, so an unexpected answer still shows something.
        QTest::newRow("code 7 is unknown")
            << virtualObject(R"({"partitionState": 7})") << "Status unknown" << grey;
        QTest::newRow("a state of another word")
            << device(R"({"armState": "sleeping"})") << "Status unknown" << grey;
        QTest::newRow("no state") << device(R"({})") << "Status unknown" << grey;
        // The service's words stand as they are in every language, and the state still colours
        // them.
        QTest::newRow("the server's text first")
            << device(R"({"armState": "alarm", "statusNameRus": "Тревога в зоне 3"})")
            << "Тревога в зоне 3" << red;
        // The text and the colour are decided apart: the words come from the service, but without
        // a state the colour stays grey, whatever the words say.
        QTest::newRow("the server's text without a state")
            << device(R"({"statusNameRus": "Под охраной"})") << "Под охраной" << grey;
        // A text of blanks counts as none, so the label of the state is used.
        QTest::newRow("a blank server text")
            << device(R"({"armState": "armed", "statusNameRus": "  "})") << "Armed" << accent;
    }
    void theStatusLineSaysTheServersWordsThenTheStateInItsColour()
    {
        QFETCH(MyFacility, facility);
        QFETCH(QString, text);
        QFETCH(quint32, colour);
        // Must come before the status text is asked for, since the expected labels are English.
        // The facilities were parsed earlier, in the data function, which does not matter because
        // the label is looked up only when it is needed.
        InEnglish english;
        QCOMPARE(facilityStatusText(facility), text);
        QCOMPARE(facilityStateColour(facility.armState), colour);
    }

    // The same two facilities are asked again after the language changes, which shows that a
    // facility keeps its state and not a translated label. The first checks expect Russian without
    // setting it.
    void theLabelsSpeakTheLanguage()
    {
        const MyFacility stay = virtualObject(R"({"partitionState": 6})");
        const MyFacility unknown = virtualObject(R"({"partitionState": 7})");
        QCOMPARE(facilityStatusText(stay), "Ночной режим");
        QCOMPARE(facilityStatusText(unknown), "Статус неизвестен");
        setCurrentTexts(AppTextsKk);
        QCOMPARE(facilityStatusText(stay), "Түнгі режим");
        QCOMPARE(facilityStatusText(unknown), "Күйі белгісіз");
        setCurrentTexts(AppTextsRu);
        const MyFacility server = device(R"({"armState": "armed", "statusNameRus": "Охрана"})");
        InEnglish english;
        // The service's own text is not translated: it stays Russian while the current language is
        // English.
        QCOMPARE(facilityStatusText(server), "Охрана");
    }

    void onlyTheArmedStatesAreArmed_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("armed");
        QTest::newRow("armed") << "armed" << true;
        QTest::newRow("stay") << "stay" << true;
        QTest::newRow("partly_armed") << "partly_armed" << true;
        QTest::newRow("disarmed") << "disarmed" << false;
        // An alarm does not count as armed, though it has a colour of its own; neither does the
        // exit delay, when arming is not finished.
        QTest::newRow("alarm") << "alarm" << false;
        QTest::newRow("exit_delay") << "exit_delay" << false;
        // The comparison is exact, so the state must already be in lower case when it is passed
        // in.
        QTest::newRow("ARMED, not lower-cased") << "ARMED" << false;
    }
    void onlyTheArmedStatesAreArmed()
    {
        QFETCH(QString, state);
        QFETCH(bool, armed);
        QCOMPARE(isArmedState(state), armed);
    }

    void aTileOpensItsFacilityAndTheAddressReadsBackUnchanged_data()
    {
        QTest::addColumn<MyFacility>("facility");
        QTest::addColumn<QString>("route");
        // Here -1 stands for no partition, because 0 is a real one and must appear in the route.
        QTest::addColumn<int>("partition");
        QTest::newRow("a device") << device(R"({"deviceId": "n-20"})") << "/objects?hubId=n-20"
                                  << -1;
        QTest::newRow("a virtual object")
            << virtualObject(R"({"nodaDeviceId": "n-20", "partitionNum": 2})")
            << "/objects?hubId=n-20&partition=2" << 2;
        // Left as it is, the ampersand would end the value, and the ID would be read back as "a".
        QTest::newRow("an ampersand and a blank")
            << device(R"({"deviceId": "a&b c"})") << "/objects?hubId=a%26b%20c" << -1;
        QTest::newRow("a hash, a question mark, a slash")
            << virtualObject("{\"nodaDeviceId\": \"x#y?z/w\", \"partitionNum\": 0}")
            << "/objects?hubId=x%23y%3Fz%2Fw&partition=0" << 0;
        // A bare plus can be read as a blank and a bare percent sign as the start of an escape, so
        // both are encoded, as is the equals sign.
        QTest::newRow("a plus, an equals sign and a percent")
            << device(R"({"deviceId": "1+1=2%"})") << "/objects?hubId=1%2B1%3D2%25" << -1;
        // Letters outside ASCII are written as the percent-encoded bytes of their UTF-8 form; "Қ"
        // becomes %D2%9A.
        QTest::newRow("Cyrillic and Kazakh letters")
            << device(R"({"deviceId": "Қойма-№3"})")
            << "/objects?hubId=%D2%9A%D0%BE%D0%B9%D0%BC%D0%B0-%E2%84%963" << -1;
        // The ID contains what looks like a second parameter. It must come back whole as the ID,
        // with no partition 9 read from it.
        QTest::newRow("a partition named with &partition=")
            << device(R"({"deviceId": "d&partition=9"})") << "/objects?hubId=d%26partition%3D9"
            << -1;
    }
    void aTileOpensItsFacilityAndTheAddressReadsBackUnchanged()
    {
        QFETCH(MyFacility, facility);
        QFETCH(QString, route);
        QFETCH(int, partition);
        QCOMPARE(facilityRoute(facility), route);
        Router router({{routes::objects, {}}, {routes::engineerDevices, {}}}, {});
        // Goes through the router instead of comparing strings alone, so that the encoding of the
        // route and the decoding of the page arguments are checked against each other.
        router.go(facilityRoute(facility));
        const ObjectsPageArgs args = objectsPageArgs(router.state());
        QCOMPARE(args.hubId.value_or(QString()), facility.deviceId);
        QCOMPARE(args.partition.value_or(-1), partition);
        // The ID is present at this point: each row has a non-empty one, so a missing value would
        // already have failed the comparison with deviceId and ended the test.
        QVERIFY(facilityIsAt(facility, *args.hubId, args.partition));
    }

    // Both the device ID and the partition have to match, and a missing partition matches only a
    // missing one. So a device is not found when a partition is asked for, and a virtual object is
    // not found without its partition.
    void aPlaceNamesOnlyItsOwnFacility_data()
    {
        QTest::addColumn<MyFacility>("facility");
        QTest::addColumn<QString>("hubId");
        QTest::addColumn<int>("partition");
        QTest::addColumn<bool>("at");
        // Both facilities share the device ID "42", so the partition alone tells them apart.
        const MyFacility hub = device(R"({"deviceId": "42"})");
        const MyFacility second = virtualObject(R"({"nodaDeviceId": "42", "partitionNum": 2})");
        QTest::newRow("the device without a partition") << hub << "42" << -1 << true;
        QTest::newRow("the device, a partition asked") << hub << "42" << 2 << false;
        QTest::newRow("the partition") << second << "42" << 2 << true;
        QTest::newRow("another partition") << second << "42" << 3 << false;
        QTest::newRow("the virtual object, no partition asked") << second << "42" << -1 << false;
        QTest::newRow("another device") << hub << "43" << -1 << false;
        // IDs are compared as they are, without trimming, so "42 " is another place.
        QTest::newRow("a device id with a blank") << hub << "42 " << -1 << false;
    }
    void aPlaceNamesOnlyItsOwnFacility()
    {
        QFETCH(MyFacility, facility);
        QFETCH(QString, hubId);
        QFETCH(int, partition);
        QFETCH(bool, at);
        // Turns the -1 of the table back into no partition.
        QCOMPARE(facilityIsAt(facility, hubId,
                              partition < 0 ? std::nullopt : std::optional<int>(partition)),
                 at);
    }

    // A device gives an object of type noda and a virtual object gives one of type virtual_. In
    // both, techId is the ID of the device, so two partitions of one device share it.
    void theCardReadsTheEntryAsItsKindOfRow()
    {
        const MyFacility online = device(R"({"id": "pd-1", "deviceId": "n-20",
            "displayName": "Квартира", "connectivity": "ONLINE", "address": "Абая 10"})");
        const MonitoredObject deviceObject = facilityObject(online);
        QCOMPARE(deviceObject.type, MonitoredObjectType::noda);
        QCOMPARE(deviceObject.techId, "n-20");
        // The device row knows only "online" and "status"; the facility's connection stands.
        QVERIFY(deviceObject.online);
        QCOMPARE(deviceObject.name, "Квартира");
        QCOMPARE(deviceObject.address, "Абая 10");

        const MyFacility partition = virtualObject(
            R"({"id": "vo-2", "nodaDeviceId": "n-20", "partitionNum": 3, "online": false})");
        const MonitoredObject partitionObject = facilityObject(partition);
        QCOMPARE(partitionObject.type, MonitoredObjectType::virtual_);
        QCOMPARE(partitionObject.techId, "n-20");
        QVERIFY(!partitionObject.online);
        // The entry has no title, so the name is the same device and partition text that the title
        // falls back to.
        QCOMPARE(partitionObject.name, "n-20 · 3");
        // The object keeps the original entry in raw, where the partition can still be read
        // although techId does not carry it.
        QCOMPARE(partitionObject.raw.value("partitionNum").toInt(), 3);
    }
};

ZT_TEST_MAIN(FacilityLookTest)
#include "FacilityLookTest.moc"
