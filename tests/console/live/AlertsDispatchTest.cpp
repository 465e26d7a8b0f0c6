/*
 * Checks the table that hands live messages to the parts of the console. The first tests build
 * small tables from short texts and look at two rules: a type may not be claimed twice at one
 * rank, and its handlers run from the lowest rank up. The rest use the console's own table: one
 * compares its claims with a written list, others dispatch into a signed-in scope and read the
 * outcome from its providers and a recording relay. One test goes through the service double's
 * channel, so connecting and losing the stream are covered too.
 */
#include "console/live/AlertsDispatch.h"
#include "api/live/AlertsProviders.h"
#include "api/session/AuthNotifier.h"
#include "app/banners/BannerNotifier.h"
#include "areas/devices/DeviceCardNotifier.h"
#include "areas/devices/DeviceListItem.h"
#include "areas/devices/DeviceLiveStatesNotifier.h"
#include "areas/devices/ObjectsSubscriptionNotifier.h"
#include "areas/journal/JournalFilterNotifier.h"
#include "areas/monitoring/IncidentQueueNotifiers.h"
#include "areas/monitoring/NewIncidentsNotifier.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/relay/RelayController.h"
#include "console/live/ConsoleAlertsHooks.h"
#include "console/shell/MonitoringHooks.h"
#include "console/widgets/ConsoleAreas.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/FakeDesktop.h"
#include "support/JsonTesting.h"
#include "support/LogRecorder.h"
#include "support/ServiceDouble.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

#include <map>
#include <stdexcept>

using namespace zt;
using namespace zt::testing;

namespace alerts_dispatch_test {

// The forwarding engine as a record of what reached it.
class RecordingRelay : public RelayController
{
public:
    void onConfigChanged(const std::optional<QString>& machineId) override
    {
        // A change that names no machine is kept as an absent value, distinct from an empty text.
        configChanges.append(machineId);
    }
    // Keeps the payload and forwards nothing, so the list shows how often and with what the relay
    // was called.
    void routeEvent(const QJsonObject& payload) override { routed.append(payload); }

    QList<std::optional<QString>> configChanges;
    QList<QJsonObject> routed;
};

// A console signed in as the operator on the service double, with the console's own channel
// hooks and a recording forwarding engine. Messages go through the console's whole table.
struct DispatchFixture
{
    void dispatch(const QJsonObject& message, const QString& key = QStringLiteral("1-0"))
    {
        consoleAlertsDispatch().dispatch(*scope, message, key);
    }

    QList<AppBanner> banners() const { return signedIn.banners(); }

    // Members are built in the order they are declared. The desktop and the relay must stay above
    // signedIn, whose initialiser uses both.
    FakeDesktop desktop;
    std::shared_ptr<RecordingRelay> relay = std::make_shared<RecordingRelay>();
    // The override captures a copy of the shared pointer, so the console works with the very relay
    // that the tests inspect.
    SignedIn signedIn{
        {.overrides = desktop.overrides()
                      << consoleAlertsHooksOverride(consoleAlertsDispatch())
                      << relayControllerProvider.overrideWith([relay = relay] { return relay; })}};
    // This and scope refer into signedIn and have to come after it. scope refers to the unique_ptr
    // and not to what it holds, so it follows a scope that is replaced.
    ServiceDouble& service = signedIn.service;
    std::unique_ptr<ProviderScope>& scope = signedIn.scope;
};

// Contributions written as "owner:TYPE:rank", one list of them per contribution; each handler
// notes its owner in calls when it runs.
QList<QList<LiveHandler>> contributions(const QList<QStringList>& written,
                                        std::shared_ptr<QStringList> calls)
{
    QList<QList<LiveHandler>> all;
    for (const QStringList& contribution : written) {
        QList<LiveHandler> handlers;
        for (const QString& entry : contribution) {
            // "b:X_CHANGED:-1" gives owner b, type X_CHANGED and rank -1. All three parts must be
            // there, and a rank that is no number would silently become 0.
            const QStringList parts = entry.split(u':');
            // The handler outlives this loop, so it takes its own copy of the owner and a share in
            // the list of calls.
            handlers.append(
                {.type = parts.at(1),
                 .rank = parts.at(2).toInt(),
                 .handle = [calls, owner = parts.at(0)](ProviderScope&, const QJsonObject&,
                                                        const QString&) { calls->append(owner); }});
        }
        all.append(handlers);
    }
    return all;
}

// Gives the text of the refusal, or an empty text when the table could be built; rows that expect
// "" are therefore claims that must be accepted.
QString refusalOf(const QList<QStringList>& written)
{
    try {
        AlertsDispatch table(contributions(written, std::make_shared<QStringList>()));
        return {};
    } catch (const std::logic_error& refusal) {
        return QString::fromUtf8(refusal.what());
    }
}

} // namespace alerts_dispatch_test

using namespace alerts_dispatch_test;

class AlertsDispatchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void aTypeClaimedTwiceAtOneRankIsRefused_data()
    {
        QTest::addColumn<QList<QStringList>>("written");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("two areas, one rank")
            << QList<QStringList>{{"a:X_CHANGED:0"}, {"b:X_CHANGED:0"}}
            << "The live message type \"X_CHANGED\" is claimed twice at rank 0";
        QTest::newRow("one area, twice")
            << QList<QStringList>{{"a:X_CHANGED:2", "a:X_CHANGED:2"}}
            << "The live message type \"X_CHANGED\" is claimed twice at rank 2";
        // The clash lies between the second and the third claim. The first one, at rank 0, must
        // neither hide it nor be named in the text.
        QTest::newRow("a third claim beside two ranks")
            << QList<QStringList>{{"a:X_CHANGED:0"}, {"b:X_CHANGED:1"}, {"c:X_CHANGED:1"}}
            << "The live message type \"X_CHANGED\" is claimed twice at rank 1";
        QTest::newRow("one type at two ranks")
            << QList<QStringList>{{"a:X_CHANGED:0"}, {"b:X_CHANGED:1"}} << "";
        QTest::newRow("two types at one rank")
            << QList<QStringList>{{"a:X_CHANGED:0"}, {"b:Y_CHANGED:0"}} << "";
        // Types are compared exactly, so these two do not clash.
        QTest::newRow("a type in another case is another type")
            << QList<QStringList>{{"a:X_CHANGED:0"}, {"b:x_changed:0"}} << "";
    }

    void aTypeClaimedTwiceAtOneRankIsRefused()
    {
        QFETCH(QList<QStringList>, written);
        QFETCH(QString, refusal);
        QCOMPARE(refusalOf(written), refusal);
    }

    void theHandlersOfATypeRunInRankOrder_data()
    {
        QTest::addColumn<QList<QStringList>>("written");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("ranks as listed")
            << QList<QStringList>{{"a:X_CHANGED:0"}, {"b:X_CHANGED:1"}} << QStringList{"a", "b"};
        // Sorted by number, -1, 2 and 5 give b, c, a. Ranks may be negative, and the order of the
        // contributions does not matter.
        QTest::newRow("ranks against the list")
            << QList<QStringList>{{"a:X_CHANGED:5"}, {"b:X_CHANGED:-1"}, {"c:X_CHANGED:2"}}
            << QStringList{"b", "c", "a"};
        // The message sent is of type X_CHANGED, so neither handler of Y_CHANGED may run, not even
        // the one from the same contribution.
        QTest::newRow("only those of the type")
            << QList<QStringList>{{"a:X_CHANGED:0", "a:Y_CHANGED:1"}, {"b:Y_CHANGED:0"}}
            << QStringList{"a"};
    }

    void theHandlersOfATypeRunInRankOrder()
    {
        QFETCH(QList<QStringList>, written);
        QFETCH(QStringList, calls);
        // Each handler appends to this one list, so it holds the order in which they ran.
        const auto called = std::make_shared<QStringList>();
        const AlertsDispatch table(contributions(written, called));
        // The handlers ignore their scope, so a bare one will do.
        ProviderScope scope;
        table.dispatch(scope, jsonObject("{\"type\":\"X_CHANGED\"}"), "1-0");
        QCOMPARE(*called, calls);
    }

    // Which part of the console claims which message, and in what order the shared ones run.
    void theConsolesTableClaimsEveryTypeOnceAtEachRank()
    {
        const std::map<QString, QList<int>> expected{
            {"CONNECTED", {0}},
            {"ERROR", {0}},
            {"SESSION_REVOKED", {0}},
            {"PRIVILEGES_CHANGED", {0}},
            {"INCIDENT_CREATED", {0}},
            {"INCIDENT_UPDATED", {0}},
            {"INCIDENT_EVENT_ADDED", {0}},
            {"MOTION_CAM_SERIES", {0}},
            {"INCIDENT_SNAPSHOTS", {0}},
            {"SNAPSHOT_SERIES", {0}},
            {"MOTION_CAM", {0}},
            {"NODA_ZONES_STATE", {0}},
            {"NODA_ZONE_STATE_UPDATED", {0}},
            {"NODA_PARTITIONS_STATE", {0}},
            {"NODA_PARTITION_STATE_UPDATED", {0}},
            // The devices' state and card, then the objects list.
            {"NODA_DEVICE_STATE", {0, 1}},
            {"NODA_DEVICE_STATUS", {0, 1}},
            {"NODA_DEVICE_STATE_UPDATED", {0, 1}},
            {"OBJECTS_CHANGED_SUBSCRIBED", {0}},
            {"DEVICE_EVENT_CREATED", {0}},
            {"NODA_ERROR", {0}},
            {"OBJECTS_CHANGED", {0}},
            // The journal, then the forwarding engine, then the sleeping objects.
            {"JOURNAL_ENTRY_CREATED", {0, 1, 2}},
            {"CMS_RELAY_CONFIG_CHANGED", {0}},
        };
        const AlertsDispatch& table = consoleAlertsDispatch();
        QStringList types = table.types();
        // The map walks its keys in sorted order, so the table's types must be sorted too before
        // the two lists can be compared.
        types.sort();
        QStringList expectedTypes;
        for (const auto& [type, ranks] : expected) {
            expectedTypes.append(type);
            // A type that is missing or has other ranks fails here; a type the list does not know
            // fails in the comparison after the loop.
            QCOMPARE(table.ranksOf(type), ranks);
        }
        QCOMPARE(types, expectedTypes);
    }

    // The incident reaches the queue through the console's table, and the shell's accent
    // follows the queue. (An update: a new one would also open the queue, on routes this
    // console has not put in place.)
    void aLiveIncidentLightsTheShellsAccent()
    {
        DispatchFixture f;
        f.dispatch(jsonObject("{\"type\":\"INCIDENT_UPDATED\",\"payload\":{\"id\":\"i-1\","
                              "\"status\":\"NEW\"}}"));
        QCOMPARE(f.scope->read(incidentQueueProvider).items.size(), 1);
        QVERIFY(f.scope->read(newIncidentsWaitingProvider));
    }

    void journalEntriesReachTheJournalUnlessRelayOnlyAndAlwaysTheRelay_data()
    {
        // Pasted into the message as raw JSON. "true" with its quotes becomes a JSON text and not
        // a boolean, and such an entry must still reach the journal.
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
        const QJsonObject message = jsonObject(
            QStringLiteral("{\"type\":\"JOURNAL_ENTRY_CREATED\",\"payload\":{\"id\":\"j-1\","
                           "\"eventCode\":\"ALARM_FIRE\",\"relayOnly\":%1}}")
                .arg(relayOnly)
                .toUtf8());
        f.dispatch(message);
        QCOMPARE(f.scope->read(journalFilterProvider).events.size(), inJournal);
        // The relay gets the payload without its envelope, exactly once, whether or not the
        // journal took the entry.
        QCOMPARE(f.relay->routed, QList<QJsonObject>{message.value(u"payload").toObject()});
    }

    void deviceMessagesReachEveryHolderOfDeviceState()
    {
        DispatchFixture f;
        ObjectsListNotifier& objects = f.scope->notifier(objectsListProvider);
        // The list has to be loaded before the messages are sent, or there would be no object for
        // the last one to turn offline.
        QVERIFY(await(objects.loadObjectsList()));
        QVERIFY(!f.scope->read(objectsListProvider).items.isEmpty());
        DeviceListItem item;
        item.id = QStringLiteral("n-20");
        // Starts online, so that finding the card offline at the end proves a change.
        item.online = true;
        f.scope->notifier(deviceCardProvider).setItems({item});

        f.dispatch(jsonObject("{\"type\":\"NODA_ZONES_STATE\",\"payload\":[{\"deviceId\":\"n-20\","
                              "\"zoneId\":3,\"runtime\":{\"alarm\":true}}]}"));
        // Here the device id stands beside the payload; in the zones message above it stands
        // inside the payload's entries.
        f.dispatch(jsonObject("{\"type\":\"NODA_PARTITIONS_STATE\",\"deviceId\":\"n-20\","
                              "\"payload\":[{\"partitionId\":1,\"config\":{\"name\":\"P\"}}]}"));
        f.dispatch(
            jsonObject("{\"type\":\"DEVICE_EVENT_CREATED\",\"payload\":{\"deviceId\":\"n-20\","
                       "\"id\":\"e-1\"}}"));
        f.dispatch(jsonObject("{\"type\":\"NODA_DEVICE_STATUS\",\"payload\":{\"deviceId\":\"n-20\","
                              "\"status\":\"OFFLINE\"}}"));

        const DeviceLiveStates& live = f.scope->read(deviceLiveStatesProvider);
        // One step for each of the four messages sent above.
        QCOMPARE(live.revision, qint64(4));
        QCOMPARE(live.zoneRuntime.value(u"n-20"_qs).size(), 1);
        QCOMPARE(live.partitionConfig.value(u"n-20"_qs).size(), 1);
        QCOMPARE(live.deviceEvents.value(u"n-20"_qs).size(), 1);
        QCOMPARE(live.deviceState.value(u"n-20"_qs).value(u"status").toString(), u"OFFLINE");
        QVERIFY(!f.scope->read(deviceCardProvider).items.first().online);
        // Counts the objects that belong to the device. Without the count the loop would also pass
        // if none did.
        int matched = 0;
        for (const MonitoredObject& object : f.scope->read(objectsListProvider).items) {
            if (object.techId == u"n-20" || object.id == u"n-20") {
                ++matched;
                QVERIFY2(!object.online, qPrintable(object.id));
            }
        }
        QVERIFY(matched > 0);
    }

    void theConsolesChannelOpensForTheLoadedCompanyAndDispatchesWhatArrives()
    {
        DispatchFixture f;
        dev::AlertsChannel& channel = f.service.service().alerts();
        // Returns before the connection stands, hence the retrying check on the next line.
        f.scope->read(alertsSocketProvider).connectAlertsIfAllowed();
        QTRY_COMPARE(channel.openCount(), 1);
        // The company of the operator who is signed in.
        QCOMPARE(channel.handshakes().first().query.queryItemValue(QStringLiteral("companyId")),
                 u"c-100");

        channel.push(QStringLiteral("{\"type\":\"OBJECTS_CHANGED_SUBSCRIBED\"}"));
        channel.push(
            QStringLiteral("{\"type\":\"JOURNAL_ENTRY_CREATED\",\"payload\":{\"id\":\"j-9\"}}"));
        QTRY_COMPARE(f.scope->read(journalFilterProvider).events.size(), 1);
        // Needs no retry: the confirmation was pushed ahead of the journal entry, which has
        // already arrived.
        QVERIFY(f.scope->read(objectsSubscriptionProvider));

        // A broken stream ends the server's subscription until it confirms it again.
        channel.dropAll();
        QTRY_VERIFY(!f.scope->read(objectsSubscriptionProvider));
    }

    void unknownAndMalformedMessagesChangeNothing_data()
    {
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown type") << "{\"type\":\"SOMETHING_NEW\",\"payload\":{}}";
        // The table knows CONNECTED, but in lower case it is an unknown type.
        QTest::newRow("type in lower case") << "{\"type\":\"connected\"}";
        QTest::newRow("no type") << "{\"payload\":{\"deviceId\":\"D-1\"}}";
        QTest::newRow("type not a text") << "{\"type\":7}";
        // From here on the types are known and their handlers do run; the handlers themselves have
        // to turn down a payload of the wrong shape.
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
        // A copy and not a reference, so that it keeps the revision from before the message.
        const auto before = f.scope->read(deviceLiveStatesProvider);
        f.dispatch(jsonObject(message.toUtf8()));
        QCOMPARE(f.scope->read(deviceLiveStatesProvider).revision, before.revision);
        QVERIFY(f.banners().isEmpty());
        QVERIFY(f.relay->routed.isEmpty());
        QVERIFY(f.relay->configChanges.isEmpty());
        // The session must still be there: a message that cannot be read may not sign the operator
        // out.
        QVERIFY(f.scope->read(authProvider).session);
    }
};

ZT_TEST_MAIN(AlertsDispatchTest)
#include "AlertsDispatchTest.moc"
