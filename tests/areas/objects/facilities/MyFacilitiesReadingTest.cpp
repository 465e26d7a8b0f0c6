/*
 * Checks how the service's JSON becomes MyFacility values. One reader takes a device entry and
 * another a virtual object entry; they agree on trimming texts and on what counts as a number, but
 * differ in the keys they trust. parseMyFacilities runs both over an answer, lends virtual objects
 * the icons of their devices and sorts the result. Nothing here needs a session or a server: each
 * row is a piece of JSON with the value expected from it.
 */
#include "areas/objects/facilities/MyFacilitiesJson.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

namespace facilitiesreading {

// Optional values as the tables write them.
const QString kNone = QStringLiteral("<none>");

// Lets a table hold plain texts. An optional with an empty text stays empty and only an absent one
// becomes the mark, so a row can tell the two apart.
QString shown(const std::optional<QString>& text)
{
    return text.value_or(kNone);
}

QString shown(const std::optional<int>& number)
{
    return number ? QString::number(*number) : kNone;
}

// Typed, so that both sides of a comparison are the same optional type.
std::optional<QString> none()
{
    return std::nullopt;
}

// Decodes UTF-8, as many of the expected texts are Cyrillic.
std::optional<QString> some(const char* text)
{
    return QString::fromUtf8(text);
}

// Untitled facilities appear as their device id in angle brackets, such as "<z>", so their order
// can be checked as well.
QStringList titlesOf(const QList<MyFacility>& facilities)
{
    QStringList titles;
    for (const MyFacility& facility : facilities)
        titles.append(facility.title.value_or(QStringLiteral("<") + facility.deviceId + u'>'));
    return titles;
}

} // namespace facilitiesreading

using namespace facilitiesreading;

class MyFacilitiesReadingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The entry mixes shapes on purpose: a number for the id, a text for the battery, padding
    // around texts, mixed case in the arm state, and rival titles.
    void aDeviceEntryReadsEachField()
    {
        const MyFacility device = myFacilityFromDevice(jsonObject(R"({
            "id": 17, "deviceId": "n-20", "displayName": "  Квартира  ", "alias": "A",
            "title": "T", "address": " Абая 10 ", "city": "", "phoneNumber": "+7701",
            "workSchedule": "24/7", "connectivity": "ONLINE", "armState": "Partly_Armed",
            "statusNameRus": "  Под охраной ", "isOnMonitoring": true, "accessType": "owner",
            "clientAdmin": true, "batteryPercent": "42", "partitionNum": 3,
            "objectNumber": "99", "iconUrl": " /files/a.png "})"));
        QCOMPARE(device.kind, PersonalSpaceKind::device);
        // The id is always kept as text, so the JSON number 17 reads as "17".
        QCOMPARE(device.id, "17");
        QCOMPARE(device.deviceId, "n-20");
        // displayName wins over alias and title, and its padding is trimmed.
        QCOMPARE(device.title, some("Квартира"));
        QCOMPARE(device.address, some("Абая 10"));
        // An empty text reads as absent, not as a present but empty city.
        QCOMPARE(device.city, none());
        QCOMPARE(device.phoneNumber, some("+7701"));
        QCOMPARE(device.workSchedule, some("24/7"));
        QVERIFY(device.online);
        // Arm states are kept in lower case, which gives a device's word the same form as those
        // made from a virtual object's partition code.
        QCOMPARE(device.armState, some("partly_armed"));
        QCOMPARE(device.statusText, some("Под охраной"));
        QVERIFY(device.onMonitoring);
        QCOMPARE(device.access, PersonalSpaceAccess::owner);
        QVERIFY(device.clientAdmin);
        QCOMPARE(device.batteryPercent, std::optional<int>(42));
        // A device has neither a partition nor an object number of its own.
        QCOMPARE(device.partitionNum, std::optional<int>());
        QCOMPARE(device.objectNumber, none());
        QCOMPARE(device.iconUrl, some("/files/a.png"));
        // The raw entry is kept whole, so a key that lost, like this alias, can still be read from
        // it.
        QCOMPARE(device.raw.value("alias").toString(), "A");
    }

    // The entry also carries keys that count for a device, to show that a virtual object ignores
    // them: status text, access type, client admin, battery and icon.
    void aVirtualObjectEntryReadsEachField()
    {
        const MyFacility object = myFacilityFromVirtualObject(jsonObject(R"({
            "id": "vo-1", "nodaDeviceId": "n-20", "deviceId": "other", "title": " Кабинет ",
            "address": "Офис 2", "online": true, "partitionState": 2, "statusNameRus": "X",
            "companyId": "c-100", "accessType": "INVITED", "clientAdmin": true,
            "batteryPercent": 50, "partitionNum": "2", "objectNumber": " 1042 ",
            "iconUrl": "/own.png"})"));
        QCOMPARE(object.kind, PersonalSpaceKind::virtualObject);
        QCOMPARE(object.id, "vo-1");
        // nodaDeviceId names the device it is bound to; a deviceId beside it does not count.
        QCOMPARE(object.deviceId, "n-20");
        QCOMPARE(object.title, some("Кабинет"));
        QVERIFY(object.online);
        // The state comes from partitionState, where code 2 means armed.
        QCOMPARE(object.armState, some("armed"));
        QCOMPARE(object.statusText, none());
        // Follows from the company id, as a virtual object has no flag of its own for this.
        QVERIFY(object.onMonitoring);
        // The entry says INVITED, yet a virtual object is read as the owner's.
        QCOMPARE(object.access, PersonalSpaceAccess::owner);
        QVERIFY(!object.clientAdmin);
        QCOMPARE(object.batteryPercent, std::optional<int>());
        // The text "2" is taken as the number 2, by the same rule as a device's battery.
        QCOMPARE(object.partitionNum, std::optional<int>(2));
        QCOMPARE(object.objectNumber, some("1042"));
        // Only its device lends it a picture.
        QCOMPARE(object.iconUrl, none());
    }

    // A connectivity text decides alone, in any case of letters. Only when it is absent or null
    // does isConnected count, and then only as a JSON true.
    void aDeviceIsOnlineByItsConnectivityElseByItsFlag_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("online");
        QTest::newRow("ONLINE") << R"({"connectivity": "ONLINE"})" << true;
        QTest::newRow("online") << R"({"connectivity": "online"})" << true;
        QTest::newRow("Online") << R"({"connectivity": "Online"})" << true;
        QTest::newRow("offline") << R"({"connectivity": "OFFLINE"})" << false;
        // A stale flag must not make an offline device look online: the connectivity is there, so
        // the flag is not looked at.
        QTest::newRow("connectivity outranks the flag")
            << R"({"connectivity": "offline", "isConnected": true})" << false;
        QTest::newRow("only the flag") << R"({"isConnected": true})" << true;
        // The flag is not converted: the text "true" is no true.
        QTest::newRow("the flag as a text") << R"({"isConnected": "true"})" << false;
        QTest::newRow("a null connectivity, the flag")
            << R"({"connectivity": null, "isConnected": true})" << true;
        QTest::newRow("neither") << R"({})" << false;
        // online belongs to virtual objects; the device reader does not take it for connectivity.
        QTest::newRow("a virtual object's key") << R"({"online": true})" << false;
    }
    void aDeviceIsOnlineByItsConnectivityElseByItsFlag()
    {
        QFETCH(QString, entry);
        QFETCH(bool, online);
        QCOMPARE(myFacilityFromDevice(jsonObject(entry.toUtf8())).online, online);
    }

    // The candidates are tried in the order displayName, alias, title. Blank and null ones are
    // passed over, and the winner is trimmed.
    void aDeviceTitleIsTheFirstThatIsNotBlank_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("title");
        QTest::newRow("display name first") << R"({"displayName": "D", "alias": "A", "title": "T"})"
                                            << "D";
        QTest::newRow("a blank display name, the alias")
            << R"({"displayName": "   ", "alias": "A", "title": "T"})"
            << "A";
        QTest::newRow("a null alias, the title")
            << R"({"displayName": null, "alias": null, "title": " T "})"
            << "T";
        // With nothing but blanks the title is absent rather than empty, which also puts the
        // device among the untitled when sorted.
        QTest::newRow("blanks only")
            << R"({"displayName": " ", "alias": "\t", "title": "\n"})" << kNone;
        QTest::newRow("none") << R"({})" << kNone;
        // A number is accepted as a title and written out as text.
        QTest::newRow("a number") << R"({"title": 42})"
                                  << "42";
    }
    void aDeviceTitleIsTheFirstThatIsNotBlank()
    {
        QFETCH(QString, entry);
        QFETCH(QString, title);
        QCOMPARE(shown(myFacilityFromDevice(jsonObject(entry.toUtf8())).title), title);
    }

    // Each value goes through a device's battery and a virtual object's partition number, so the
    // two fields cannot drift apart in what they accept.
    void numbersAreWholeNumbersOrNone_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("number");
        QTest::newRow("a number") << "85"
                                  << "85";
        QTest::newRow("a text") << R"("85")"
                                << "85";
        QTest::newRow("a text with a sign") << R"("85%")" << kNone;
        // A fraction is refused, not rounded: 85.5 gives neither 85 nor 86.
        QTest::newRow("a fraction") << "85.5" << kNone;
        QTest::newRow("a fraction as text") << R"("2.5")" << kNone;
        // What counts is the value and not its spelling, so 2.0 is the whole number 2.
        QTest::newRow("a whole number written as a fraction") << "2.0"
                                                              << "2";
        QTest::newRow("null") << "null" << kNone;
        // A flag gives no number; true does not become 1.
        QTest::newRow("a flag") << "true" << kNone;
        QTest::newRow("a list") << "[2]" << kNone;
    }
    void numbersAreWholeNumbersOrNone()
    {
        QFETCH(QString, value);
        QFETCH(QString, number);
        // The value is spliced into the JSON as it stands, so the quotes in a row decide whether
        // the reader meets a text or a number.
        const QByteArray json = value.toUtf8();
        QCOMPARE(shown(myFacilityFromDevice(jsonObject("{\"batteryPercent\": " + json + "}"))
                           .batteryPercent),
                 number);
        QCOMPARE(shown(myFacilityFromVirtualObject(jsonObject("{\"partitionNum\": " + json + "}"))
                           .partitionNum),
                 number);
    }

    // The codes have a gap: 0 to 6 and 8 have a state, while 7 has none. The words therefore
    // cannot be taken from a plain list by position without a place kept for 7.
    void aPartitionStateCodeIsItsArmState_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("armState");
        QTest::newRow("0") << "0"
                           << "disarmed";
        QTest::newRow("1") << "1"
                           << "exit_delay";
        QTest::newRow("2") << "2"
                           << "armed";
        QTest::newRow("3") << "3"
                           << "entry_delay";
        QTest::newRow("4") << "4"
                           << "alarm";
        QTest::newRow("5") << "5"
                           << "fire";
        QTest::newRow("6") << "6"
                           << "stay";
        QTest::newRow("7, no such state") << "7" << kNone;
        QTest::newRow("8") << "8"
                           << "partly_armed";
        QTest::newRow("9") << "9" << kNone;
        QTest::newRow("negative") << "-1" << kNone;
        // Codes follow the number rule above, so a numeric text counts and a word does not.
        QTest::newRow("as a text") << R"("6")"
                                   << "stay";
        QTest::newRow("a word") << R"("armed")" << kNone;
        // Cut down to 2 this would read as armed, so a fraction has to give no state at all.
        QTest::newRow("a fraction") << "2.5" << kNone;
        QTest::newRow("null") << "null" << kNone;
    }
    void aPartitionStateCodeIsItsArmState()
    {
        QFETCH(QString, code);
        QFETCH(QString, armState);
        // Checked directly and then through the virtual object reader, which has to give the same
        // word for the same code.
        QCOMPARE(shown(armStateOfPartitionCode(jsonValue(code.toUtf8()))), armState);
        QCOMPARE(shown(myFacilityFromVirtualObject(
                           jsonObject("{\"partitionState\": " + code.toUtf8() + "}"))
                           .armState),
                 armState);
    }

    // Only "owner", in any case of letters, gives the owner's access; an absent type falls back to
    // invited. A virtual object does not follow this rule.
    void theAccessOfADeviceIsOwnerOnlyForOwner_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<PersonalSpaceAccess>("access");
        QTest::newRow("OWNER") << R"({"accessType": "OWNER"})" << PersonalSpaceAccess::owner;
        QTest::newRow("owner") << R"({"accessType": "owner"})" << PersonalSpaceAccess::owner;
        QTest::newRow("INVITED") << R"({"accessType": "INVITED"})" << PersonalSpaceAccess::invited;
        QTest::newRow("absent") << R"({})" << PersonalSpaceAccess::invited;
    }
    void theAccessOfADeviceIsOwnerOnlyForOwner()
    {
        QFETCH(QString, entry);
        QFETCH(PersonalSpaceAccess, access);
        QCOMPARE(myFacilityFromDevice(jsonObject(entry.toUtf8())).access, access);
    }

    // A company id that is not empty is the whole condition. An empty text counts like null, so
    // the key's mere presence is not enough.
    void aVirtualObjectIsOnMonitoringWithACompany_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("onMonitoring");
        QTest::newRow("a company") << R"({"companyId": "c-100"})" << true;
        QTest::newRow("an empty one") << R"({"companyId": ""})" << false;
        QTest::newRow("null") << R"({"companyId": null})" << false;
        QTest::newRow("none") << R"({})" << false;
    }
    void aVirtualObjectIsOnMonitoringWithACompany()
    {
        QFETCH(QString, entry);
        QFETCH(bool, onMonitoring);
        QCOMPARE(myFacilityFromVirtualObject(jsonObject(entry.toUtf8())).onMonitoring,
                 onMonitoring);
    }

    // Both lists are joined, devices first, and then sorted by title without regard to case. The
    // untitled come last and keep the order in which they were joined.
    void theAnswerListsDevicesThenVirtualObjectsSortedByTitle_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QStringList>("titles");
        // Compared by character code, "Gamma" would come before "alpha 2", as capitals have lower
        // codes.
        QTest::newRow("devices and virtual objects, sorted together")
            << R"({"devices": [{"deviceId": "d1", "title": "beta"},
                               {"deviceId": "d2", "title": "Alpha"}],
                   "virtualObjects": [{"nodaDeviceId": "d1", "title": "Gamma"},
                                      {"nodaDeviceId": "d1", "title": "alpha 2"}]})"
            << QStringList{"Alpha", "alpha 2", "beta", "Gamma"};
        // The "<z>" before "<a>" shows that the untitled are not sorted by id, and "<v>" follows
        // them because virtual objects are joined after devices. The blank displayName leaves "a"
        // untitled.
        QTest::newRow("untitled after titled, in the service's order")
            << R"({"devices": [{"deviceId": "z"}, {"deviceId": "d", "title": "Я"},
                               {"deviceId": "a", "displayName": "  "}],
                   "virtualObjects": [{"nodaDeviceId": "v"}, {"nodaDeviceId": "w",
                                       "title": "а"}]})"
            << QStringList{"а", "Я", "<z>", "<a>", "<v>"};
        // By character code the order would be БАНЯ, Дача, анкета; ignoring case puts анкета
        // first.
        QTest::newRow("Cyrillic without regard to case")
            << R"({"devices": [{"title": "Дача"}, {"title": "БАНЯ"}, {"title": "анкета"}]})"
            << QStringList{"анкета", "БАНЯ", "Дача"};
        // A key that holds something other than a list counts as an empty list, and the answer
        // still reads.
        QTest::newRow("lists that are no lists")
            << R"({"devices": {"deviceId": "d"}, "virtualObjects": "none"})" << QStringList{};
        // Elements that are no objects are skipped one by one, without losing the good entries
        // beside them.
        QTest::newRow("elements that are no objects")
            << R"({"devices": [1, "d", null, [], {"title": "ok"}],
                   "virtualObjects": [true, {"title": "vo"}]})"
            << QStringList{"ok", "vo"};
        QTest::newRow("nothing") << R"({})" << QStringList{};
    }
    void theAnswerListsDevicesThenVirtualObjectsSortedByTitle()
    {
        QFETCH(QString, data);
        QFETCH(QStringList, titles);
        QCOMPARE(titlesOf(parseMyFacilities(jsonObject(data.toUtf8()))), titles);
    }

    // The icon is looked up by device id among the devices of the same answer. A blank icon counts
    // as none, and no other device's icon stands in for a missing one.
    void aVirtualObjectTakesTheIconOfItsListedDevice_data()
    {
        QTest::addColumn<QString>("devices");
        QTest::addColumn<QString>("boundTo");
        QTest::addColumn<QString>("icon");
        QTest::newRow("a device with an icon") << R"([{"deviceId": "d1", "iconUrl": "/d1.png"}])"
                                               << "d1"
                                               << "/d1.png";
        QTest::newRow("a device without one")
            << R"([{"deviceId": "d1"}, {"deviceId": "d2", "iconUrl": "/d2.png"}])"
            << "d1" << kNone;
        QTest::newRow("a blank icon") << R"([{"deviceId": "d1", "iconUrl": "  "}])"
                                      << "d1" << kNone;
        QTest::newRow("a device not listed") << R"([{"deviceId": "d1", "iconUrl": "/d1.png"}])"
                                             << "d9" << kNone;
        // With a repeated id the earlier entry wins, so a lookup table filled by overwriting would
        // give "/b.png" here.
        QTest::newRow("the first of two with the same id")
            << R"([{"deviceId": "d1", "iconUrl": "/a.png"}, {"deviceId": "d1",
                   "iconUrl": "/b.png"}])"
            << "d1"
            << "/a.png";
    }
    void aVirtualObjectTakesTheIconOfItsListedDevice()
    {
        QFETCH(QString, devices);
        QFETCH(QString, boundTo);
        QFETCH(QString, icon);
        // The devices come from the row as JSON text; the virtual object is the same each time
        // except for the id it is bound to.
        QJsonObject data{{"devices", jsonValue(devices.toUtf8())},
                         {"virtualObjects",
                          QJsonArray{QJsonObject{{"nodaDeviceId", boundTo}, {"title", "zzz"}}}}};
        const QList<MyFacility> facilities = parseMyFacilities(data);
        // Titled, it leads the untitled devices.
        QVERIFY(!facilities.isEmpty());
        // Guards the check below: if the order changed, the icon compared would be a device's own.
        QCOMPARE(facilities.first().kind, PersonalSpaceKind::virtualObject);
        QCOMPARE(shown(facilities.first().iconUrl), icon);
    }

    void aFacilityIsAValueWithATextForm()
    {
        const MyFacility a = myFacilityFromDevice(jsonObject(R"({"deviceId": "n-1"})"));
        MyFacility b = a;
        QCOMPARE(a, b);
        // The device reader leaves the partition number unset, so setting it makes the copy differ
        // in just this one field.
        b.partitionNum = 1;
        QVERIFY(!(a == b));
        QVERIFY(a.toString().startsWith("MyFacility("));
        QVERIFY(a.toString().contains("deviceId: n-1"));
    }
};

ZT_TEST_MAIN(MyFacilitiesReadingTest)
#include "MyFacilitiesReadingTest.moc"
