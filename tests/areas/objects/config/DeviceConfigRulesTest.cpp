/*
 * Checks the rules that decide which notice a device's configuration screen shows, who may edit
 * it, and which device and partition its requests address. A slot ending in `_data` fills a table,
 * and Qt Test runs the slot of the same name once per row, fetching the columns by name. Small
 * builders make an object or a session out of a row's values, and the results of plain function
 * calls are compared with the row. Notice texts also depend on the language chosen with
 * `setCurrentTexts`, which one slot switches and leaves on Russian.
 */
#include "areas/objects/config/DeviceConfigRules.h"
#include "api/session/AuthState.h"
#include "areas/devices/texts/DeviceConfigTexts.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"

using namespace zt;

namespace device_config_rules_test {

// The table names the expected notice by kind, and the test looks up the wording when the row
// runs. `none` means an absent notice, an empty optional, not an empty text.
enum class Notice
{
    none,
    offline,
    unknown,
    armed
};

MonitoredObject objectIn(const QString& status, bool online, bool sleeping = false)
{
    MonitoredObject object;
    object.id = QStringLiteral("o-1");
    object.type = MonitoredObjectType::noda;
    object.techId = QStringLiteral("n-1");
    object.online = online;
    // An empty status leaves the key out altogether, so the "no status" row covers a missing key,
    // not a blank one.
    if (!status.isEmpty())
        object.raw.insert(QStringLiteral("status"), status);
    // Sleep is a key of its own beside the status, so an object can be asleep while its status
    // still reads DISARMED.
    if (sleeping)
        object.raw.insert(QStringLiteral("sleepUntil"), QStringLiteral("2030-01-01T00:00:00Z"));
    return object;
}

// Roles go in exactly as written, with or without a `ROLE_` prefix, and the personal flag is set
// apart from them, so a row can try either one alone.
AuthState signedInAs(const QStringList& roles, bool personal = false)
{
    AuthSession session;
    session.accessToken = QStringLiteral("a");
    session.roles = roles;
    session.personal = personal;
    AuthState state;
    state.session = session;
    return state;
}

} // namespace device_config_rules_test

using namespace device_config_rules_test;

// The macro specialises a Qt template, so it has to stand outside the namespace and spell the
// type's full name.
Q_DECLARE_METATYPE(device_config_rules_test::Notice)

// Who may change a device's configuration, when, and which device and path the screen uses.
class DeviceConfigRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void noticeFollowsTheSecurityState_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("sleeping");
        QTest::addColumn<Notice>("notice");
        QTest::addColumn<bool>("offline");
        // The one combination that leaves the configuration open: disarmed, online and awake.
        // Every other row expects a notice.
        QTest::newRow("disarmed") << "DISARMED" << true << false << Notice::none << false;
        // Either sign is enough for offline: here the flag overrules a DISARMED status, and in the
        // next two rows the status word overrules a true flag.
        QTest::newRow("disarmed, online flag false")
            << "DISARMED" << false << false << Notice::offline << true;
        QTest::newRow("offline state") << "OFFLINE" << true << false << Notice::offline << true;
        QTest::newRow("lost") << "LOST" << true << false << Notice::offline << true;
        // ONLINE does not tell armed from disarmed, so it blocks changes like an unknown word
        // does, yet the device does not count as offline.
        QTest::newRow("online alone") << "ONLINE" << true << false << Notice::unknown << false;
        QTest::newRow("unknown word") << "WHATEVER" << true << false << Notice::unknown << false;
        QTest::newRow("no status") << "" << true << false << Notice::unknown << false;
        QTest::newRow("sleep state") << "SLEEP" << true << false << Notice::unknown << false;
        // The `sleepUntil` key outweighs DISARMED: the same row without it would expect no notice.
        QTest::newRow("asleep while disarmed")
            << "DISARMED" << true << true << Notice::unknown << false;
        // Offline is decided before sleep: with both signs present the offline notice wins.
        QTest::newRow("asleep and offline flag")
            << "DISARMED" << false << true << Notice::offline << true;
        QTest::newRow("armed") << "ARMED" << true << false << Notice::armed << false;
        QTest::newRow("night mode") << "STAY" << true << false << Notice::armed << false;
        QTest::newRow("partly armed") << "PARTLY_ARMED" << true << false << Notice::armed << false;
        QTest::newRow("exit delay") << "EXIT_DELAY" << true << false << Notice::armed << false;
        QTest::newRow("entry delay") << "ENTRY_DELAY" << true << false << Notice::armed << false;
        // The word begins with DISARMED but still counts as armed, so statuses have to be matched
        // whole and not by their beginning.
        QTest::newRow("disarm delay")
            << "DISARMED_DELAY" << true << false << Notice::armed << false;
        QTest::newRow("alarm") << "ALARM" << true << false << Notice::armed << false;
        QTest::newRow("fire") << "FIRE" << true << false << Notice::armed << false;
    }
    void noticeFollowsTheSecurityState()
    {
        QFETCH(QString, status);
        QFETCH(bool, online);
        QFETCH(bool, sleeping);
        QFETCH(Notice, notice);
        QFETCH(bool, offline);
        const MonitoredObject object = objectIn(status, online, sleeping);
        // The wording is fetched here, just before the call under test, so both sides use the same
        // current language.
        const std::optional<QString> expected =
            notice == Notice::none      ? std::nullopt
            : notice == Notice::offline ? std::optional(DeviceConfigTexts::offlineNotice())
            : notice == Notice::unknown ? std::optional(DeviceConfigTexts::unknownStateNotice())
                                        : std::optional(DeviceConfigTexts::armedNotice());
        QCOMPARE(deviceConfigNotice(object), expected);
        // `deviceOffline` is a separate function that must agree with the notice: in this table it
        // is true exactly where the offline notice is expected.
        QCOMPARE(deviceOffline(object), offline);
    }

    void noticeIsInTheCurrentLanguage()
    {
        setCurrentTexts(AppTextsEn);
        const auto english = deviceConfigNotice(objectIn("ARMED", true));
        setCurrentTexts(AppTextsKk);
        const auto kazakh = deviceConfigNotice(objectIn("ARMED", true));
        // Russian is set before the comparisons because a failing QCOMPARE leaves the slot at
        // once, and the slots after it would then run with Kazakh texts.
        setCurrentTexts(AppTextsRu);
        QCOMPARE(english, "This object is armed. Configuration changes are unavailable until it is "
                          "disarmed.");
        QCOMPARE(kazakh, "Нысан күзетте. Күзеттен алынғанша конфигурацияны өзгерту қолжетімсіз.");
    }

    void editorsAreInstallersOwnersAndPersonalAccounts_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QStringList>("roles");
        QTest::addColumn<bool>("personal");
        QTest::addColumn<bool>("may");
        QTest::newRow("no session") << false << QStringList() << false << false;
        // The role carries the `ROLE_` prefix here and lacks it in the last row; both spellings
        // must be accepted.
        QTest::newRow("installation engineer")
            << true << QStringList{"ROLE_INSTALLATION_ENGINEER"} << false << true;
        QTest::newRow("head of installation")
            << true << QStringList{"HEAD_OF_INSTALLATION"} << false << true;
        QTest::newRow("owner") << true << QStringList{"OWNER"} << false << true;
        QTest::newRow("personal user role")
            << true << QStringList{"PERSONAL_USER"} << false << true;
        // The personal flag is enough by itself, with an empty role list.
        QTest::newRow("personal session without roles") << true << QStringList() << true << true;
        QTest::newRow("operator") << true << QStringList{"OPERATOR"} << false << false;
        QTest::newRow("head of the monitoring station")
            << true << QStringList{"HEAD_OF_PCN"} << false << false;
        // One permitted role in the list is enough; OPERATOR, refused when alone, does not take
        // the right away.
        QTest::newRow("operator among installers")
            << true << QStringList{"OPERATOR", "INSTALLATION_ENGINEER"} << false << true;
    }
    void editorsAreInstallersOwnersAndPersonalAccounts()
    {
        QFETCH(bool, signedIn);
        QFETCH(QStringList, roles);
        QFETCH(bool, personal);
        QFETCH(bool, may);
        const AuthState auth = signedIn ? signedInAs(roles, personal) : AuthState::signedOut();
        QCOMPARE(mayEditDeviceConfig(auth), may);
    }

    void sourceFollowsTheObjectsKind_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<std::optional<QString>>("selected");
        QTest::addColumn<QJsonObject>("raw");
        QTest::addColumn<DeviceConfigSource>("source");
        // The empty optional needs its full type, since the type of a streamed value must match
        // the column's, and a bare `std::nullopt` would not.
        const auto none = std::optional<QString>();
        // The braces give the device id, a flag that is false only in the hub rows, a flag that is
        // true only in the virtual rows, and the partition. The selection `d-9` is ignored here: a
        // noda object keeps its own `t-1`.
        QTest::newRow("noda: its own device")
            << int(MonitoredObjectType::noda) << std::optional<QString>("d-9") << QJsonObject()
            << DeviceConfigSource{"t-1", true, false, std::nullopt};
        QTest::newRow("hub: the selected device on the command back end")
            << int(MonitoredObjectType::hub) << std::optional<QString>("d-9") << QJsonObject()
            << DeviceConfigSource{"d-9", false, false, std::nullopt};
        QTest::newRow("hub without a selection: its own device")
            << int(MonitoredObjectType::hub) << none << QJsonObject()
            << DeviceConfigSource{"t-1", false, false, std::nullopt};
        // The partition arrives as the text "3" and must come out as the number 3.
        QTest::newRow("virtual: its partition")
            << int(MonitoredObjectType::virtual_) << none << QJsonObject{{"partitionNum", "3"}}
            << DeviceConfigSource{"t-1", true, true, 3};
        QTest::newRow("virtual without a partition")
            << int(MonitoredObjectType::virtual_) << none << QJsonObject()
            << DeviceConfigSource{"t-1", true, true, std::nullopt};
    }
    void sourceFollowsTheObjectsKind()
    {
        QFETCH(int, type);
        QFETCH(std::optional<QString>, selected);
        QFETCH(QJsonObject, raw);
        QFETCH(DeviceConfigSource, source);
        MonitoredObject object;
        object.type = MonitoredObjectType(type);
        object.techId = QStringLiteral("t-1");
        object.raw = raw;
        DeviceCardState card;
        card.selectedId = selected;
        QCOMPARE(deviceConfigSource(object, card), source);
        // The screen's device id is worked out by a second function, so it is held to the same
        // row: for the hub with a selection both must say `d-9`.
        QCOMPARE(configScreenDeviceId(object, card), source.deviceId);
    }

    // The single-device panel's object is always offline, so its zones show the offline notice.
    void singleDeviceObjectIsAnOfflineDevice_data()
    {
        QTest::addColumn<bool>("virtualObject");
        QTest::addColumn<std::optional<int>>("partition");
        QTest::addColumn<DeviceConfigSource>("source");
        // A partition of 2 is passed but must not appear in the source, because the object is not
        // virtual.
        QTest::newRow("noda") << false << std::optional<int>(2)
                              << DeviceConfigSource{"n-5", true, false, std::nullopt};
        QTest::newRow("virtual with its partition")
            << true << std::optional<int>(2) << DeviceConfigSource{"n-5", true, true, 2};
        QTest::newRow("virtual without one")
            << true << std::optional<int>() << DeviceConfigSource{"n-5", true, true, std::nullopt};
    }
    void singleDeviceObjectIsAnOfflineDevice()
    {
        QFETCH(bool, virtualObject);
        QFETCH(std::optional<int>, partition);
        QFETCH(DeviceConfigSource, source);
        const MonitoredObject object = singleDeviceObject("n-5", virtualObject, partition);
        QCOMPARE(object.id, "n-5");
        QVERIFY(object.onMonitoring);
        // Reading the built object back through `deviceConfigSource` proves that the id and
        // partition were put where that function looks for them.
        QCOMPARE(deviceConfigSource(object, DeviceCardState{}), source);
        QCOMPARE(deviceConfigNotice(object), DeviceConfigTexts::offlineNotice());
        QVERIFY(object.name.isEmpty() && object.number.isEmpty());
    }
};

// The class with Q_OBJECT is defined in a .cpp, so moc's output has to be included by hand, after
// the class.
ZT_TEST_MAIN(DeviceConfigRulesTest)
#include "DeviceConfigRulesTest.moc"
