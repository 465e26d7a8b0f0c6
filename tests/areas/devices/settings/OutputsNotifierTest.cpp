/*
 * Drives the outputs notifier through HTTP requests to a service double and checks both the state
 * it publishes and the requests that arrived. Each test queues its canned replies first, then
 * acts, lets the event loop run until the state changes, and compares. Most tests begin from a
 * notifier that has finished its first load, so the requests and messages they look at belong to
 * their own action. The state is read afresh from the scope after each wait, since each load,
 * refresh or save replaces parts of it.
 */
#include "areas/devices/settings/OutputsNotifier.h"
#include "api/ApiClients.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/JsonTesting.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace outputs_notifier_test {

const QString kDevice = QStringLiteral("n-31");
// The id inside the path has to be that of kDevice, because the canned replies are queued under
// the full path.
const QString kOutputs = QStringLiteral("/api/v1/noda/n-31/outputs");

// Number 1 comes before number 0 on purpose, so that the first load can show that the list is
// sorted. The second record has no type and stands for an ordinary output.
QJsonArray twoOutputs()
{
    return QJsonArray{QJsonObject{{"outputNum", 1}, {"type", "LAMP"}},
                      QJsonObject{{"outputNum", 0}, {"ev", 2}}};
}

// A scope whose long writes give up after 300 ms, the client's own reads after 1.5 s.
std::unique_ptr<ProviderScope> scaledScope(ServiceDouble& service)
{
    // With this limit a reply delayed by 800 ms is too late for a refresh or a save, and the tests
    // of a time-out stay short.
    return service.start({deviceSettingsApiProvider.overrideWith([](Ref& ref) {
        return std::make_shared<DeviceSettingsApi>(ref.read(httpClientProvider),
                                                   RequestOptions{.receiveTimeoutMs = 300});
    })});
}

// Loaded, with the label loads that follow the list done too, so that a request of the test
// does not share the connections with them.
OutputsNotifier& loaded(ServiceDouble& service, ProviderScope& scope)
{
    // The first read creates the notifier, and that starts the load.
    scope.read(outputsSettingsProvider(kDevice));
    awaitUntil([&] { return !scope.read(outputsSettingsProvider(kDevice)).loading; });
    // The request for the zones shows that the label loads are under way. Their end leaves no mark
    // in the state when there are no names, so a short fixed pause follows for the replies.
    awaitUntil([&] { return !service.requestsTo("noda/n-31/zones/config").isEmpty(); });
    QTest::qWait(50);
    return scope.notifier(outputsSettingsProvider(kDevice));
}

// Reads the scope anew on each call, which is what the waiting conditions need in order to see a
// change.
const OutputsSettingsState& stateOf(ProviderScope& scope)
{
    return scope.read(outputsSettingsProvider(kDevice));
}

} // namespace outputs_notifier_test

using namespace outputs_notifier_test;

// One device's outputs: the first load and its labels, the refresh from the device and the
// write of one output, against the double over real sockets.
class OutputsNotifierTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setCurrentTexts(AppTextsEn); }

    // The first state already shows the loading; the request leaves in a queued call, then the
    // labels follow the list.
    void theFirstLoadIsQueuedAndTheLabelsFollow()
    {
        ServiceDouble service;
        auto scope = service.start();
        service.server().enqueue("GET", kOutputs, CannedReply::json(200, twoOutputs()));
        service.server().enqueue(
            "GET", "/api/v1/noda/n-31/partition-names",
            CannedReply::json(200, QJsonObject{{"1", "Hall"}, {"2", "Store"}}));
        // The number may come as zoneNum, zoneId or num, and as a text too: "5" is zone 5. Names
        // are trimmed, a blank one (zone 6) is left out, and so is a record without a number. Zone
        // 4 comes twice and the later "Front door" wins.
        service.server().enqueue(
            "GET", "/api/v1/noda/n-31/zones/config",
            CannedReply::json(200, jsonValue(R"([{"zoneNum": 4, "name": " Door "},
                {"zoneId": "5", "name": "Window"}, {"num": 6, "name": "  "},
                {"name": "No number"}, {"zoneNum": 4, "name": "Front door"}])")));
        // Forgets the requests made so far, so that the counts below start with the read that
        // follows.
        service.server().clearReceived();
        const OutputsSettingsState& first = scope->read(outputsSettingsProvider(kDevice));
        QVERIFY(first.loading);
        QCOMPARE(first.deviceId, kDevice);
        // No event loop has run since the read, so the queued call cannot have sent its request
        // yet.
        QVERIFY(service.requestsTo("noda/n-31/outputs").isEmpty());
        // Waiting for the list alone would be too early, as the names come after it. The group
        // names are checked with no wait of their own, so they must be in by the time the zone
        // names are.
        QVERIFY(awaitUntil([&] { return !stateOf(*scope).zoneNames.isEmpty(); }));
        const OutputsSettingsState& state = stateOf(*scope);
        QCOMPARE(state.outputs.size(), 2);
        // The reply listed number 1 first, so this holds only if the list was sorted.
        QCOMPARE(state.outputs.first().outputNum, 0);
        QCOMPARE(state.groupNames, (QMap<int, QString>{{1, "Hall"}, {2, "Store"}}));
        QCOMPARE(state.zoneNames, (QMap<int, QString>{{4, "Front door"}, {5, "Window"}}));
        QVERIFY(!state.loadError);
        // One notifier per device: another read builds nothing new.
        QCOMPARE(&scope->notifier(outputsSettingsProvider(kDevice)),
                 &scope->notifier(outputsSettingsProvider(kDevice)));
        QCOMPARE(service.requestsTo("noda/n-31/outputs").size(), 1);
    }

    // Labels that cannot be read are no fault: the generic wording stays, nothing is said.
    void failedLabelsAreSilent()
    {
        ServiceDouble service;
        auto scope = service.start();
        service.server().enqueue("GET", kOutputs, CannedReply::json(200, twoOutputs()));
        service.server().enqueue("GET", "/api/v1/noda/n-31/partition-names",
                                 CannedReply::json(500, QJsonObject{}));
        // One label load fails with a status and the other with a cut connection, so both ways of
        // failing have to stay silent.
        service.server().enqueue("GET", "/api/v1/noda/n-31/zones/config", CannedReply::drop());
        loaded(service, *scope);
        QVERIFY(
            awaitUntil([&] { return !service.requestsTo("noda/n-31/zones/config").isEmpty(); }));
        // A failed label load changes nothing that could be waited for. The pause gives a wrong
        // message time to show up before its absence is checked.
        QTest::qWait(100);
        const OutputsSettingsState& state = stateOf(*scope);
        QVERIFY(state.groupNames.isEmpty());
        QVERIFY(state.zoneNames.isEmpty());
        QVERIFY(!state.message);
        QVERIFY(!state.loadError);
        QCOMPARE(state.outputs.size(), 2);
    }

    // Each of these ends in the same text. The 403 row brings a message of its own to show that
    // the service's wording is not passed on.
    void aFailedLoadSaysSoAndKeepsTheList_data()
    {
        QTest::addColumn<CannedReply>("reply");
        QTest::newRow("400") << CannedReply::json(400, QJsonObject{});
        QTest::newRow("403") << CannedReply::json(403, QJsonObject{{"message", "no"}});
        QTest::newRow("500") << CannedReply::json(500, QJsonObject{});
        // The status is 200, but inverted is a number instead of a flag. One such record fails the
        // whole load, and the list is not taken in part.
        QTest::newRow("a record of the wrong kind")
            << CannedReply::json(200, jsonValue(R"([{"outputNum": 1, "inverted": 1}])"));
        QTest::newRow("a dropped connection") << CannedReply::drop();
    }
    void aFailedLoadSaysSoAndKeepsTheList()
    {
        QFETCH(CannedReply, reply);
        ServiceDouble service;
        auto scope = service.start();
        service.server().enqueue("GET", kOutputs, CannedReply::json(200, twoOutputs()));
        OutputsNotifier& outputs = loaded(service, *scope);
        // A copy, not a reference: it has to keep the list from before the failing load for the
        // comparison at the end.
        const QList<DeviceOutput> held = stateOf(*scope).outputs;
        // Queued four times so that a repeated request meets the same failure instead of running
        // out of replies.
        for (int i = 0; i < 4; ++i)
            service.server().enqueue("GET", kOutputs, reply);
        // The load ends normally even when it fails; the failure is told through loadError, not
        // through the future.
        QVERIFY(await(outputs.load()));
        const OutputsSettingsState& state = stateOf(*scope);
        QCOMPARE(state.loadError, std::optional<QString>("Failed to load device outputs"));
        QVERIFY(!state.loading);
        QCOMPARE(state.outputs, held);
    }

    // A list is taken either bare or under "data", as the refresh test sends it. An object with
    // neither, here with "items", counts as an empty list and not as an error.
    void anAnswerWithoutDataIsAnEmptyList()
    {
        ServiceDouble service;
        auto scope = service.start();
        service.server().enqueue("GET", kOutputs,
                                 CannedReply::json(200, QJsonObject{{"items", twoOutputs()}}));
        loaded(service, *scope);
        QVERIFY(stateOf(*scope).outputs.isEmpty());
        QVERIFY(!stateOf(*scope).loadError);
    }

    // Two presses in a row ask the device once.
    void aRefreshRunsOnceAtATime()
    {
        ServiceDouble service;
        auto scope = service.start();
        service.server().enqueue("GET", kOutputs, CannedReply::json(200, QJsonArray{}));
        OutputsNotifier& outputs = loaded(service, *scope);
        // The delay keeps the first refresh running long enough for its flag to be seen.
        service.server().enqueue(
            "GET", kOutputs + "/refresh",
            CannedReply::json(200, QJsonObject{{"data", twoOutputs()}}).delayed(200));
        // The flag is set before the call returns, with no event loop in between, and that is how
        // the second call finds a refresh already running.
        outputs.refreshFromDevice();
        outputs.refreshFromDevice();
        QVERIFY(stateOf(*scope).refreshing);
        QVERIFY(awaitUntil([&] { return !stateOf(*scope).refreshing; }));
        QCOMPARE(service.requestsTo("noda/n-31/outputs/refresh").size(), 1);
        // The list was empty after the load, so two outputs can only come from the refresh.
        QCOMPARE(stateOf(*scope).outputs.size(), 2);
        QCOMPARE(stateOf(*scope).message,
                 std::optional<QString>("Configuration refreshed from the device"));
    }

    // Whatever goes wrong, the user reads the same advice and keeps the old list, even where the
    // device did answer but with a list that cannot be read.
    void aFailedRefreshKeepsTheList_data()
    {
        QTest::addColumn<CannedReply>("reply");
        QTest::newRow("400") << CannedReply::json(400, QJsonObject{});
        QTest::newRow("408") << CannedReply::json(408, QJsonObject{});
        QTest::newRow("409") << CannedReply::json(409, QJsonObject{});
        QTest::newRow("500") << CannedReply::json(500, QJsonObject{});
        QTest::newRow("an answer after the long time-out")
            << CannedReply::json(200, twoOutputs()).delayed(800);
        // Here partitions is a text instead of an array, so the answer fails in the reading
        // although its status is 200.
        QTest::newRow("a list of the wrong kind")
            << CannedReply::json(200, jsonValue(R"([{"partitions": "1,2"}])"));
    }
    void aFailedRefreshKeepsTheList()
    {
        QFETCH(CannedReply, reply);
        ServiceDouble service;
        auto scope = scaledScope(service);
        service.server().enqueue("GET", kOutputs, CannedReply::json(200, twoOutputs()));
        OutputsNotifier& outputs = loaded(service, *scope);
        service.server().enqueue("GET", kOutputs + "/refresh", reply);
        outputs.refreshFromDevice();
        QVERIFY(awaitUntil([&] { return !stateOf(*scope).refreshing; }));
        QCOMPARE(stateOf(*scope).message,
                 std::optional<QString>(
                     "The device did not respond. Check the connection and try again"));
        QCOMPARE(stateOf(*scope).outputs.size(), 2);
    }

    // The path counts from 0, the texts from 1; saving clears only once the fresh list is in.
    void aWriteReloadsTheListBeforeItEnds()
    {
        ServiceDouble service;
        auto scope = service.start();
        // Starting from an empty list makes the reload visible: two outputs afterwards can only be
        // the fresh ones.
        service.server().enqueue("GET", kOutputs, CannedReply::json(200, QJsonArray{}));
        OutputsNotifier& outputs = loaded(service, *scope);
        service.server().enqueue("PUT", kOutputs + "/0", CannedReply::json(200, QJsonObject{}));
        service.server().enqueue("GET", kOutputs, CannedReply::json(200, twoOutputs()));
        bool reloadedWhileSaving = false;
        // The order can only be seen at the moment saving goes from true to false. A check after
        // the save would pass even if the list came in later, so the listener notes the list's
        // size at that very change.
        auto watch =
            scope->listen(outputsSettingsProvider(kDevice), [&](const OutputsSettingsState& before,
                                                                const OutputsSettingsState& after) {
                if (before.saving && !after.saving)
                    reloadedWhileSaving = after.outputs.size() == 2;
            });
        // The number goes into the path as it is, giving outputs/0, while the message below says
        // output 1.
        auto saved = outputs.save(QJsonObject{{"ev", 2}}, 0);
        QVERIFY(stateOf(*scope).saving);
        // A second write while the first runs sends nothing.
        auto second = outputs.save(QJsonObject{{"ev", 3}}, 0);
        // The refused save still finishes its future, with false, so a caller waiting for it does
        // not hang.
        QVERIFY(await(second));
        QVERIFY(!second.result());
        QVERIFY(await(saved));
        QVERIFY(saved.result());
        QVERIFY(reloadedWhileSaving);
        QCOMPARE(stateOf(*scope).message, std::optional<QString>("Output 1 updated"));
        const auto puts = service.requestsTo("noda/n-31/outputs/0");
        QCOMPARE(puts.size(), 1);
        // The body that arrived is the first one, so the second save neither went out nor replaced
        // it.
        QCOMPARE(puts.first().json(), QJsonValue(QJsonObject{{"ev", 2}}));
    }

    void aFailedWriteSaysWhichOutput_data()
    {
        QTest::addColumn<CannedReply>("reply");
        // The loop makes one row per status, named by its number, and all of them share one
        // expected message.
        for (int status : {400, 403, 408, 409, 422, 500})
            QTest::addRow("%d", status) << CannedReply::json(status, QJsonObject{});
        QTest::newRow("an answer after the long time-out")
            << CannedReply::json(200, QJsonObject{}).delayed(800);
    }
    void aFailedWriteSaysWhichOutput()
    {
        QFETCH(CannedReply, reply);
        ServiceDouble service;
        auto scope = scaledScope(service);
        service.server().enqueue("GET", kOutputs, CannedReply::json(200, twoOutputs()));
        OutputsNotifier& outputs = loaded(service, *scope);
        // Output 6 in the path is output 7 in the message. The list need not hold that number for
        // the write to be sent.
        service.server().enqueue("PUT", kOutputs + "/6", reply);
        auto saved = outputs.save(QJsonObject{}, 6);
        QVERIFY(await(saved));
        // A failure comes back as false together with a message in the state, not as an exception.
        QVERIFY(!saved.result());
        QCOMPARE(stateOf(*scope).message, std::optional<QString>("Failed to update output 7"));
        QVERIFY(!stateOf(*scope).saving);
        QCOMPARE(stateOf(*scope).outputs.size(), 2);
        // No reload after a failed write.
        QCOMPARE(service.requestsTo("noda/n-31/outputs").size(), 1);
    }

    void theMessageClears()
    {
        ServiceDouble service;
        auto scope = service.start();
        service.server().enqueue("GET", kOutputs, CannedReply::json(200, QJsonArray{}));
        OutputsNotifier& outputs = loaded(service, *scope);
        service.server().enqueue("PUT", kOutputs + "/1", CannedReply::json(422, QJsonObject{}));
        QVERIFY(await(outputs.save(QJsonObject{}, 1)));
        // Makes sure that there is a message to clear; otherwise the last check would hold without
        // clearMessage doing anything.
        QVERIFY(stateOf(*scope).message);
        outputs.clearMessage();
        QVERIFY(!stateOf(*scope).message);
    }
};

ZT_TEST_MAIN(OutputsNotifierTest)
#include "OutputsNotifierTest.moc"
