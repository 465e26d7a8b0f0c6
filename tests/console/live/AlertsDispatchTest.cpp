#include "console/live/AlertsDispatch.h"
#include "api/access/Privileges.h"
#include "api/live/AlertsProviders.h"
#include "api/session/AuthNotifier.h"
#include "app/banners/BannerNotifier.h"
#include "areas/devices/DeviceCardNotifier.h"
#include "areas/devices/DeviceListItem.h"
#include "areas/devices/DeviceLiveStatesNotifier.h"
#include "areas/devices/ObjectsSubscriptionNotifier.h"
#include "areas/journal/JournalFilterNotifier.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/relay/RelayController.h"
#include "console/live/ConsoleAlertsHooks.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/FakeDesktop.h"
#include "support/LogRecorder.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

using namespace zt;
using namespace zt::testing;

namespace alerts_dispatch_test {

// The forwarding engine as a record of what reached it.
class RecordingRelay : public RelayController
{
public:
    void onConfigChanged(const std::optional<QString>& machineId) override
    {
        configChanges.append(machineId);
    }
    void routeEvent(const QJsonObject& payload) override { routed.append(payload); }

    QList<std::optional<QString>> configChanges;
    QList<QJsonObject> routed;
};

QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// A console signed in as the operator on the service double, with the console's own channel
// hooks and a recording forwarding engine.
struct DispatchFixture
{
    DispatchFixture()
    {
        QList<ProviderOverride> overrides = desktop.overrides();
        overrides << consoleAlertsHooksOverride()
                  << relayControllerProvider.overrideWith([this] { return relay; });
        scope = service.start(overrides);
        service.signIn(*scope, kOperator);
    }

    void dispatch(const QJsonObject& message, const QString& key = QStringLiteral("1-0"))
    {
        dispatchAlertsMessage(*scope, message, key);
    }

    QList<AppBanner> banners() const { return scope->read(bannerProvider).items; }

    ServiceDouble service;
    FakeDesktop desktop;
    std::shared_ptr<RecordingRelay> relay = std::make_shared<RecordingRelay>();
    std::unique_ptr<ProviderScope> scope;
};

} // namespace alerts_dispatch_test

using namespace alerts_dispatch_test;

class AlertsDispatchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void connectedAgainRestartsTheOneBannersSixSeconds()
    {
        DispatchFixture f;
        f.dispatch(json("{\"type\":\"CONNECTED\"}"));
        f.desktop.time->advanceMs(4000);
        f.dispatch(json("{\"type\":\"CONNECTED\"}"));
        QCOMPARE(f.banners().size(), 1);
        QCOMPARE(f.banners().first().title, u"Connected");
        f.desktop.time->advanceMs(5999);
        QCOMPARE(f.banners().size(), 1);
        f.desktop.time->advanceMs(1);
        QVERIFY(f.banners().isEmpty());
    }

    void everyServerErrorGetsAModalBannerOfItsOwnForTenSeconds()
    {
        DispatchFixture f;
        f.dispatch(json("{\"type\":\"ERROR\",\"message\":\"internal details\"}"), "1-0");
        f.dispatch(json("{\"type\":\"ERROR\"}"), "1-1");
        const QList<AppBanner> shown = f.banners();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0].id, u"1-0");
        QCOMPARE(shown[1].id, u"1-1");
        QCOMPARE(shown[0].variant, WsToastVariant::modal);
        QCOMPARE(shown[0].title, u"Server error");
        QCOMPARE(shown[0].text, u"Reload the page or reconnect.");
        QCOMPARE(shown[0].actions.size(), 1);
        QCOMPARE(shown[0].actions.first().label, u"Close");
        f.desktop.time->advanceMs(serverErrorBannerMs);
        QVERIFY(f.banners().isEmpty());
    }

    void deviceErrorsNameTheDeviceAndCode_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("logged");
        const QString sentence =
            QStringLiteral("The device did not complete the request. Try again later.");
        QTest::newRow("device and code")
            << "{\"type\":\"NODA_ERROR\",\"deviceId\":\"D-7\",\"code\":42,\"message\":\"busy\"}"
            << "D-7 · " + sentence + " · code: 42"
            << "NODA-ошибка устройства D-7 code=42: busy";
        QTest::newRow("no code") << "{\"type\":\"NODA_ERROR\",\"deviceId\":\"D-7\"}"
                                 << "D-7 · " + sentence << "NODA-ошибка устройства D-7 code=: ";
        QTest::newRow("neither") << "{\"type\":\"NODA_ERROR\",\"message\":\"x\"}" << sentence
                                 << "NODA-ошибка устройства  code=: x";
    }

    void deviceErrorsNameTheDeviceAndCode()
    {
        QFETCH(QString, message);
        QFETCH(QString, text);
        QFETCH(QString, logged);
        DispatchFixture f;
        LogRecorder log;
        f.dispatch(QJsonDocument::fromJson(message.toUtf8()).object(), "5-3");
        QCOMPARE(f.banners().size(), 1);
        const AppBanner banner = f.banners().first();
        QCOMPARE(banner.id, u"5-3");
        QCOMPARE(banner.title, u"Device error");
        QCOMPARE(banner.text, text);
        QCOMPARE(banner.variant, WsToastVariant::quiet);
        QCOMPARE(banner.color, std::optional<quint32>(0xFF60A5FA));
        QCOMPARE(log.matching(QStringLiteral("NODA-")), QStringList{logged});
        f.desktop.time->advanceMs(deviceErrorBannerMs);
        QVERIFY(f.banners().isEmpty());
    }

    void aDeviceErrorIsDroppedWhileQuietBannersAreMuted()
    {
        DispatchFixture f;
        f.scope->notifier(bannerProvider).setQuietMuted(true);
        f.dispatch(json("{\"type\":\"NODA_ERROR\",\"deviceId\":\"D-7\"}"));
        QVERIFY(f.banners().isEmpty());
    }

    void sessionRevokedSignsOutWithItsReason()
    {
        DispatchFixture f;
        setCurrentTexts(AppTextsRu);
        f.dispatch(json("{\"type\":\"SESSION_REVOKED\"}"));
        QTRY_VERIFY(!f.scope->read(authProvider).session);
        QCOMPARE(f.scope->read(authProvider).error,
                 std::optional<QString>(u"Сеанс завершён администратором. Войдите снова."_qs));
    }

    void privilegesChangedReloadsThem()
    {
        DispatchFixture f;
        f.scope->read(privilegesProvider);
        QTRY_COMPARE(f.service.requestsTo("privileges/me").size(), 1);
        f.dispatch(json("{\"type\":\"PRIVILEGES_CHANGED\"}"));
        QTRY_COMPARE(f.service.requestsTo("privileges/me").size(), 2);
    }

    void relayConfigChangesNameTheirWorkstationAsText_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QVariant>("machineId");
        QTest::newRow("a text") << "{\"type\":\"CMS_RELAY_CONFIG_CHANGED\",\"machineId\":\"ws-1\"}"
                                << QVariant(u"ws-1"_qs);
        QTest::newRow("a number") << "{\"type\":\"CMS_RELAY_CONFIG_CHANGED\",\"machineId\":7}"
                                  << QVariant(u"7"_qs);
        QTest::newRow("absent") << "{\"type\":\"CMS_RELAY_CONFIG_CHANGED\"}" << QVariant();
    }

    void relayConfigChangesNameTheirWorkstationAsText()
    {
        QFETCH(QString, message);
        QFETCH(QVariant, machineId);
        DispatchFixture f;
        f.dispatch(QJsonDocument::fromJson(message.toUtf8()).object());
        const std::optional<QString> expected =
            machineId.isValid() ? std::optional<QString>(machineId.toString()) : std::nullopt;
        QCOMPARE(f.relay->configChanges, QList<std::optional<QString>>{expected});
    }

    void sleepModeEntriesAreToldByTheirCode_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("sleepMode");
        QTest::newRow("event code") << "{\"payload\":{\"eventCode\":\"SLEEP_MODE_ON\"}}" << true;
        QTest::newRow("lower case") << "{\"payload\":{\"eventCode\":\"sleep_mode_off\"}}" << true;
        QTest::newRow("code when no event code")
            << "{\"payload\":{\"code\":\"SLEEP_MODE\"}}" << true;
        QTest::newRow("event code wins")
            << "{\"payload\":{\"eventCode\":\"ALARM\",\"code\":\"SLEEP_MODE\"}}" << false;
        QTest::newRow("elsewhere in the code")
            << "{\"payload\":{\"eventCode\":\"NO_SLEEP_MODE\"}}" << false;
        QTest::newRow("no payload object") << "{\"payload\":\"SLEEP_MODE\"}" << false;
    }

    void sleepModeEntriesAreToldByTheirCode()
    {
        QFETCH(QString, message);
        QFETCH(bool, sleepMode);
        QCOMPARE(isSleepModeJournalEntry(QJsonDocument::fromJson(message.toUtf8()).object()),
                 sleepMode);
    }

    void journalEntriesReachTheJournalUnlessRelayOnlyAndAlwaysTheRelay_data()
    {
        QTest::addColumn<QString>("relayOnly");
        QTest::addColumn<int>("inJournal");
        QTest::newRow("ordinary") << "false" << 1;
        QTest::newRow("relay only") << "true" << 0;
        QTest::newRow("relay only as a text") << "\"true\"" << 1;
    }

    void journalEntriesReachTheJournalUnlessRelayOnlyAndAlwaysTheRelay()
    {
        QFETCH(QString, relayOnly);
        QFETCH(int, inJournal);
        DispatchFixture f;
        const QJsonObject message =
            QJsonDocument::fromJson(
                QStringLiteral("{\"type\":\"JOURNAL_ENTRY_CREATED\",\"payload\":{\"id\":\"j-1\","
                               "\"eventCode\":\"ALARM_FIRE\",\"relayOnly\":%1}}")
                    .arg(relayOnly)
                    .toUtf8())
                .object();
        f.dispatch(message);
        QCOMPARE(f.scope->read(journalFilterProvider).events.size(), inJournal);
        QCOMPARE(f.relay->routed, QList<QJsonObject>{message.value(u"payload").toObject()});
    }

    void deviceMessagesReachEveryHolderOfDeviceState()
    {
        DispatchFixture f;
        ObjectsListNotifier& objects = f.scope->notifier(objectsListProvider);
        QVERIFY(await(objects.loadObjectsList()));
        QVERIFY(!f.scope->read(objectsListProvider).items.isEmpty());
        DeviceListItem item;
        item.id = QStringLiteral("n-20");
        item.online = true;
        f.scope->notifier(deviceCardProvider).setItems({item});

        f.dispatch(json("{\"type\":\"NODA_ZONES_STATE\",\"payload\":[{\"deviceId\":\"n-20\","
                        "\"zoneId\":3,\"runtime\":{\"alarm\":true}}]}"));
        f.dispatch(json("{\"type\":\"NODA_PARTITIONS_STATE\",\"deviceId\":\"n-20\","
                        "\"payload\":[{\"partitionId\":1,\"config\":{\"name\":\"P\"}}]}"));
        f.dispatch(json("{\"type\":\"DEVICE_EVENT_CREATED\",\"payload\":{\"deviceId\":\"n-20\","
                        "\"id\":\"e-1\"}}"));
        f.dispatch(json("{\"type\":\"NODA_DEVICE_STATUS\",\"payload\":{\"deviceId\":\"n-20\","
                        "\"status\":\"OFFLINE\"}}"));

        const DeviceLiveStates& live = f.scope->read(deviceLiveStatesProvider);
        QCOMPARE(live.revision, qint64(4));
        QCOMPARE(live.zoneRuntime.value(u"n-20"_qs).size(), 1);
        QCOMPARE(live.partitionConfig.value(u"n-20"_qs).size(), 1);
        QCOMPARE(live.deviceEvents.value(u"n-20"_qs).size(), 1);
        QCOMPARE(live.deviceState.value(u"n-20"_qs).value(u"status").toString(), u"OFFLINE");
        QVERIFY(!f.scope->read(deviceCardProvider).items.first().online);
        int matched = 0;
        for (const MonitoredObject& object : f.scope->read(objectsListProvider).items) {
            if (object.techId == u"n-20" || object.id == u"n-20") {
                ++matched;
                QVERIFY2(!object.online, qPrintable(object.id));
            }
        }
        QVERIFY(matched > 0);
    }

    void theObjectsSubscriptionIsConfirmedByTheServer()
    {
        DispatchFixture f;
        f.dispatch(json("{\"type\":\"OBJECTS_CHANGED_SUBSCRIBED\"}"));
        QVERIFY(f.scope->read(objectsSubscriptionProvider));
    }

    void objectsChangedReloadsAnActiveObjectsList()
    {
        DispatchFixture f;
        f.scope->notifier(objectsListProvider).setActive(true);
        f.dispatch(json("{\"type\":\"OBJECTS_CHANGED\"}"));
        QTRY_COMPARE(f.service.requestsTo("hub/getObjects/unified").size(), 1);
    }

    void theConsolesChannelOpensForTheLoadedCompanyAndDispatchesWhatArrives()
    {
        DispatchFixture f;
        dev::AlertsChannel& channel = f.service.service().alerts();
        f.scope->read(alertsSocketProvider).connectAlertsIfAllowed();
        QTRY_COMPARE(channel.openCount(), 1);
        QCOMPARE(channel.handshakes().first().query.queryItemValue(QStringLiteral("companyId")),
                 u"c-100");

        channel.push(QStringLiteral("{\"type\":\"OBJECTS_CHANGED_SUBSCRIBED\"}"));
        channel.push(
            QStringLiteral("{\"type\":\"JOURNAL_ENTRY_CREATED\",\"payload\":{\"id\":\"j-9\"}}"));
        QTRY_COMPARE(f.scope->read(journalFilterProvider).events.size(), 1);
        QVERIFY(f.scope->read(objectsSubscriptionProvider));

        // A broken stream ends the server's subscription until it confirms it again.
        channel.dropAll();
        QTRY_VERIFY(!f.scope->read(objectsSubscriptionProvider));
    }

    void unknownAndMalformedMessagesChangeNothing_data()
    {
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown type") << "{\"type\":\"SOMETHING_NEW\",\"payload\":{}}";
        QTest::newRow("type in lower case") << "{\"type\":\"connected\"}";
        QTest::newRow("no type") << "{\"payload\":{\"deviceId\":\"D-1\"}}";
        QTest::newRow("type not a text") << "{\"type\":7}";
        QTest::newRow("zones without a list") << "{\"type\":\"NODA_ZONES_STATE\",\"payload\":{}}";
        QTest::newRow("device state without a device") << "{\"type\":\"NODA_DEVICE_STATUS\"}";
        QTest::newRow("journal entry without payload") << "{\"type\":\"JOURNAL_ENTRY_CREATED\"}";
        QTest::newRow("device event of a list") << "{\"type\":\"DEVICE_EVENT_CREATED\","
                                                   "\"payload\":[1]}";
    }

    void unknownAndMalformedMessagesChangeNothing()
    {
        QFETCH(QString, message);
        DispatchFixture f;
        const auto before = f.scope->read(deviceLiveStatesProvider);
        f.dispatch(QJsonDocument::fromJson(message.toUtf8()).object());
        QCOMPARE(f.scope->read(deviceLiveStatesProvider).revision, before.revision);
        QVERIFY(f.banners().isEmpty());
        QVERIFY(f.relay->routed.isEmpty());
        QVERIFY(f.relay->configChanges.isEmpty());
        QVERIFY(f.scope->read(authProvider).session);
    }
};

ZT_TEST_MAIN(AlertsDispatchTest)
#include "AlertsDispatchTest.moc"
