/*
 * Drives the notifier that keeps one device's arming schedules and checks its state, its messages
 * and the requests that reach a server double. Most tests sign in, let loadedSchedules bring in
 * the list and the partition names, then call save, remove, load or syncWithDevice and read the
 * state again. Saves and deletes report through a future as well as the state, while a sync shows
 * only in the refreshing flag, the list and the message. One write runs at a time, and a failed
 * one leaves the list as it was. Canned replies are queued before the call that is to receive
 * them.
 */
#include "areas/devices/settings/SchedulesNotifier.h"
#include "api/ApiClients.h"
#include "areas/devices/settings/ScheduleSlots.h"
#include "devserver/DemoDeviceSchedules.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/JsonTesting.h"
#include "support/ServiceDouble.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;
using dev::DemoDeviceSchedules;

namespace schedules_notifier_test {

const QString kPharmacy = QStringLiteral("n-20");
const QString kSchedules = QStringLiteral("/api/v1/noda/n-20/schedules");

// Long writes that give up after 300 ms.
ProviderOverride shortLongWrites()
{
    // Only the request options differ from the default. The HTTP client still comes from the
    // scope, so requests go to the same double. Replies delayed by 1500 ms are then well past the
    // 300 ms limit, which keeps the time-out rows short.
    return deviceSettingsApiProvider.overrideWith([](Ref& ref) {
        return std::make_shared<DeviceSettingsApi>(ref.read(httpClientProvider),
                                                   RequestOptions{.receiveTimeoutMs = 300});
    });
}

// Gives the state as it is at the call; tests call it again after an await instead of keeping an
// earlier result.
const SchedulesState& schedulesOf(ProviderScope& scope)
{
    return scope.read(schedulesProvider(kPharmacy));
}

// Loaded, with the partition names that follow the list in too.
SchedulesNotifier& loadedSchedules(ServiceDouble& service, ProviderScope& scope)
{
    // The read starts the load. The list is waited for first, as the names are requested after it;
    // a failed load ends the first wait too, since loading drops either way.
    scope.read(schedulesProvider(kPharmacy));
    awaitUntil([&] { return !schedulesOf(scope).loading; });
    awaitUntil([&] { return !service.requestsTo("noda/n-20/partition-names").isEmpty(); });
    // The wait above ends when the request for the names has reached the double, which is before
    // its answer is in the state. The pause leaves time for that answer to be handled.
    QTest::qWait(50);
    return scope.notifier(schedulesProvider(kPharmacy));
}

// Turns schedules into short "slot=name" strings, so that order, slots and names are compared at
// once. A schedule without a name gives just "4=".
QStringList listedSlots(const QList<ArmingSchedule>& schedules)
{
    QStringList out;
    for (const ArmingSchedule& schedule : schedules)
        out.append(QString::number(schedule.idx) + u'=' + schedule.name.value_or(QString()));
    return out;
}

} // namespace schedules_notifier_test

using namespace schedules_notifier_test;

// One device's arming scenarios against the double over real sockets: the first load and the
// partition names, saves, deletes and the sync with the device, with the refusals of each.
class SchedulesNotifierTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Messages are compared in English, so the language is set before the first test.
    void initTestCase() { setCurrentTexts(AppTextsEn); }
    void cleanupTestCase() { setCurrentTexts(AppTextsRu); }

    void thePharmacysScenariosLoadInSlotOrderWithTheirPartitionNames()
    {
        SignedIn session({.login = kInstaller});
        ServiceDouble& service = session.service;
        auto& scope = session.scope;
        // Drops what sign-in sent, so the check for no requests below speaks only of this
        // provider.
        service.server().clearReceived();
        // This read is the first one and starts the load: loading is already true although the
        // double has received nothing yet.
        QVERIFY(schedulesOf(*scope).loading);
        QVERIFY(service.requestsTo("noda/n-20/schedules").isEmpty());
        loadedSchedules(service, *scope);
        const SchedulesState& state = schedulesOf(*scope);
        // Slot 3 is free and slot 4 has no name. The other tests build on this list of four.
        QCOMPARE(listedSlots(state.schedules),
                 (QStringList{"0=Будни", "1=Ночная охрана", "2=Инвентаризация", "4="}));
        QVERIFY(!state.partitionNames.isEmpty());
        QVERIFY(!state.loadError);
        QVERIFY(!state.message);
    }

    // The last two rows answer 200 with an entry of the wrong shape: a slot given as the text "3"
    // and a name given as a list. Such an entry fails the load instead of being skipped or
    // converted.
    void aFailedLoadSetsTheLoadErrorAndAReloadClearsIt_data()
    {
        QTest::addColumn<CannedReply>("reply");
        QTest::newRow("403") << CannedReply::json(403, QJsonObject{{"message", "no"}});
        QTest::newRow("500") << CannedReply::json(500, QJsonObject{});
        QTest::newRow("slot as a text")
            << CannedReply::json(200, jsonValue(R"({"data":[{"idx":"3"}]})"));
        QTest::newRow("a list of something else")
            << CannedReply::json(200, jsonValue(R"({"data":[{"name":["x"]}]})"));
    }

    void aFailedLoadSetsTheLoadErrorAndAReloadClearsIt()
    {
        QFETCH(CannedReply, reply);
        SignedIn session({.login = kInstaller});
        ServiceDouble& service = session.service;
        auto& scope = session.scope;
        // Queued before the first read of the provider. It is used up by that load, so the reload
        // further down gets the double's own four schedules.
        service.server().enqueue("GET", kSchedules, reply);
        SchedulesNotifier& notifier = loadedSchedules(service, *scope);
        QCOMPARE(schedulesOf(*scope).loadError, "Failed to load the schedule");
        QVERIFY(schedulesOf(*scope).schedules.isEmpty());
        QVERIFY(await(notifier.load()));
        QVERIFY(!schedulesOf(*scope).loadError);
        QCOMPARE(schedulesOf(*scope).schedules.size(), 4);
    }

    void aNewScenarioIsSentInTheOrderOfItsKeysAndMergedBySlot()
    {
        SignedIn session({.login = kInstaller});
        ServiceDouble& service = session.service;
        auto& scope = session.scope;
        SchedulesNotifier& notifier = loadedSchedules(service, *scope);
        service.server().clearReceived();
        // Slot 3 is the gap in the double's list, so this save adds a schedule and replaces none.
        ArmingSchedule fresh = newScheduleForSlot(3);
        fresh.name = QStringLiteral("Склад");
        QFuture<bool> saved = notifier.save(fresh);
        // The flag is set before save returns, which is what lets a second write be refused at
        // once.
        QVERIFY(schedulesOf(*scope).saving);
        QVERIFY(await(saved));
        QVERIFY(saved.result());
        const auto sent = service.requestsTo("noda/n-20/schedules/3");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, "PUT");
        // Compared as bytes, not as parsed JSON, because the order of the keys is part of what is
        // checked. Values that aren't set are sent as null and not left out, and the slot appears
        // only in the path. The arm time 1080 is 18 * 60, so 18:00.
        QCOMPARE(sent.first().body,
                 QByteArray(R"({"name":"Склад","enabled":true,"stay":false,"oneShot":false,)"
                            R"("daysMask":31,"partitionsMask":1,"armMinute":1080,)"
                            R"("disarmMinute":null,"date":null})"));
        const SchedulesState& state = schedulesOf(*scope);
        QVERIFY(!state.saving);
        QCOMPARE(state.message, "Scenario saved");
        // The saved schedule is placed by its slot, between 2 and 4, and not added at the end.
        QCOMPARE(listedSlots(state.schedules),
                 (QStringList{"0=Будни", "1=Ночная охрана", "2=Инвентаризация", "3=Склад", "4="}));
        // The stored one carries the double's stamp.
        QVERIFY(state.schedules.at(3).updatedBy);
    }

    // When the answer to a save holds no schedule, the notifier puts the one it sent into the
    // list, so the new arm time of 600, or 10:00, is shown without a reload.
    void anAnswerWithoutAScenarioKeepsTheOneSent()
    {
        SignedIn session(
            {.login = kInstaller, .prepare = [](ServiceDouble& double_) {
                 double_.service().area<DemoDeviceSchedules>().setAnswerWithoutScenario(true);
             }});
        ServiceDouble& service = session.service;
        auto& scope = session.scope;
        SchedulesNotifier& notifier = loadedSchedules(service, *scope);
        ArmingSchedule changed = schedulesOf(*scope).schedules.at(0).copyWith({.armMinute = 600});
        QVERIFY(await(notifier.save(changed)));
        QCOMPARE(schedulesOf(*scope).schedules.at(0), changed);
    }

    // A one-time schedule needs a date. The rule is checked before anything goes out: the future
    // gives false, the message names the missing date and the double sees no request for slot 5.
    void aScenarioThatBreaksARuleIsNeverSent()
    {
        SignedIn session({.login = kInstaller});
        ServiceDouble& service = session.service;
        auto& scope = session.scope;
        SchedulesNotifier& notifier = loadedSchedules(service, *scope);
        service.server().clearReceived();
        QFuture<bool> saved = notifier.save(newScheduleForSlot(5).copyWith({.oneShot = true}));
        QVERIFY(await(saved));
        QVERIFY(!saved.result());
        QCOMPARE(schedulesOf(*scope).message, "Specify a date for the one-time scenario");
        QVERIFY(!schedulesOf(*scope).saving);
        QVERIFY(service.requestsTo("noda/n-20/schedules/5").isEmpty());
    }

    // 403, 408 and 409 have texts of their own. Other failures, a time-out included, get the
    // general text of the action, which differs between saving and deleting.
    void aRefusedWriteKeepsTheListAndSaysWhy_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<CannedReply>("reply");
        QTest::addColumn<QString>("message");
        // The "no" sent along appears in none of the expected messages, so the rows also show that
        // the text is chosen by status and not taken from the answer.
        const auto refusal = [](int status) {
            return CannedReply::envelope(QJsonValue::Undefined, status, QStringLiteral("no"),
                                         status);
        };
        QTest::newRow("save 403") << QByteArray("PUT") << refusal(403)
                                  << "Not enough permissions to change the schedule";
        QTest::newRow("save 408")
            << QByteArray("PUT") << refusal(408)
            << "The device did not respond. Check the connection and try again";
        QTest::newRow("save 409") << QByteArray("PUT") << refusal(409)
                                  << "The device is armed — disarm it first";
        QTest::newRow("save 400") << QByteArray("PUT") << refusal(400)
                                  << "Failed to save the scenario";
        QTest::newRow("save 500") << QByteArray("PUT") << refusal(500)
                                  << "Failed to save the scenario";
        // The answer itself would be a success; it fails only because 1500 ms is longer than the
        // 300 ms allowed by shortLongWrites.
        QTest::newRow("save beyond the receive time-out")
            << QByteArray("PUT") << CannedReply::envelope(QJsonObject{}).delayed(1500)
            << "Failed to save the scenario";
        QTest::newRow("delete 403") << QByteArray("DELETE") << refusal(403)
                                    << "Not enough permissions to change the schedule";
        QTest::newRow("delete 409")
            << QByteArray("DELETE") << refusal(409) << "The device is armed — disarm it first";
        QTest::newRow("delete 500")
            << QByteArray("DELETE") << refusal(500) << "Failed to delete the scenario";
    }

    void aRefusedWriteKeepsTheListAndSaysWhy()
    {
        QFETCH(QByteArray, method);
        QFETCH(CannedReply, reply);
        QFETCH(QString, message);
        SignedIn session({.login = kInstaller, .overrides = {shortLongWrites()}});
        ServiceDouble& service = session.service;
        auto& scope = session.scope;
        SchedulesNotifier& notifier = loadedSchedules(service, *scope);
        // A copy, not a reference, so it still holds the old list when the state is compared with
        // it after the refusal.
        const QList<ArmingSchedule> before = schedulesOf(*scope).schedules;
        // Slot 1 also sits at index 1 of the loaded list, so the PUT for before.at(1) and the
        // DELETE for slot 1 both go to this path.
        service.server().enqueue(method, kSchedules + QStringLiteral("/1"), reply);
        QFuture<bool> done = method == "PUT"
                                 ? notifier.save(before.at(1).copyWith({.enabled = false}))
                                 : notifier.remove(1);
        QVERIFY(await(done));
        QVERIFY(!done.result());
        QCOMPARE(schedulesOf(*scope).message, message);
        QCOMPARE(schedulesOf(*scope).schedules, before);
        QVERIFY(!schedulesOf(*scope).saving);
    }

    // With all the slots filled there is no free one, and deleting 7 makes 7 the first free slot.
    // The reload then gives 31 schedules, which shows that the double dropped it too and not only
    // the local list.
    void aDeleteClearsTheSlotAndFreesIt()
    {
        SignedIn session({.login = kInstaller, .prepare = [](ServiceDouble& double_) {
                              double_.service().area<DemoDeviceSchedules>().fillAllSlots(kPharmacy);
                          }});
        ServiceDouble& service = session.service;
        auto& scope = session.scope;
        SchedulesNotifier& notifier = loadedSchedules(service, *scope);
        QCOMPARE(firstFreeScheduleSlot(schedulesOf(*scope).schedules), std::nullopt);
        QFuture<bool> removed = notifier.remove(7);
        QVERIFY(await(removed));
        QVERIFY(removed.result());
        QCOMPARE(schedulesOf(*scope).message, "Scenario deleted");
        QCOMPARE(firstFreeScheduleSlot(schedulesOf(*scope).schedules), 7);
        QCOMPARE(service.requestsTo("noda/n-20/schedules/7").first().method, "DELETE");
        QVERIFY(await(notifier.load()));
        QCOMPARE(schedulesOf(*scope).schedules.size(), 31);
    }

    void aSecondWriteWhileOneRunsIsRefusedAtOnce()
    {
        SignedIn session({.login = kInstaller});
        ServiceDouble& service = session.service;
        auto& scope = session.scope;
        SchedulesNotifier& notifier = loadedSchedules(service, *scope);
        // The delay keeps the first save running while the next two calls are made. The time-out
        // is not shortened in this test, so the late answer still counts as a success.
        service.server().enqueue("PUT", kSchedules + QStringLiteral("/0"),
                                 CannedReply::envelope(QJsonValue::Null).delayed(300));
        QFuture<bool> first = notifier.save(schedulesOf(*scope).schedules.at(0));
        // The refusal comes back as a future that is already finished with false, so the caller
        // has nothing to wait for.
        QFuture<bool> second = notifier.remove(1);
        QVERIFY(second.isFinished());
        QVERIFY(!second.result());
        // A sync waits for nothing either: it is dropped while a save runs.
        notifier.syncWithDevice();
        QVERIFY(!schedulesOf(*scope).refreshing);
        QVERIFY(await(first));
        QVERIFY(first.result());
        // Checked after the first save has ended, to show that the refused delete and the dropped
        // sync weren't held back and sent afterwards.
        QVERIFY(service.requestsTo("noda/n-20/schedules/1").isEmpty());
        QVERIFY(service.requestsTo("noda/n-20/schedules/refresh").isEmpty());
    }

    void aSyncReplacesTheListWithTheDevicesAndIsSentOnce()
    {
        SignedIn session({.login = kInstaller});
        ServiceDouble& service = session.service;
        auto& scope = session.scope;
        SchedulesNotifier& notifier = loadedSchedules(service, *scope);
        // Changed only after the list has loaded, so the state still holds the four old schedules.
        // Ending with slot 9 alone shows that a sync replaces the list and doesn't merge into it.
        service.service().area<DemoDeviceSchedules>().setSchedules(
            kPharmacy, jsonList(R"({"idx":9,"name":"С прибора"})"));
        // The first call sets refreshing before it returns, and the second finds it set and does
        // nothing, hence the single refresh request counted at the end.
        notifier.syncWithDevice();
        notifier.syncWithDevice();
        QVERIFY(schedulesOf(*scope).refreshing);
        QVERIFY(awaitUntil([&] { return !schedulesOf(*scope).refreshing; }));
        QCOMPARE(listedSlots(schedulesOf(*scope).schedules), QStringList{"9=С прибора"});
        QCOMPARE(schedulesOf(*scope).message, "Schedule synced with the device");
        QCOMPARE(service.requestsTo("noda/n-20/schedules/refresh").size(), 1);
    }

    // A device that is armed has its own message; a server error and a time-out share the general
    // one.
    void aFailedSyncKeepsTheList_data()
    {
        QTest::addColumn<CannedReply>("reply");
        QTest::addColumn<QString>("message");
        QTest::newRow("409") << CannedReply::json(409, QJsonObject{})
                             << "The device is armed — disarm it first";
        QTest::newRow("500") << CannedReply::json(500, QJsonObject{})
                             << "Failed to sync the schedule";
        // The late answer is an empty list. Had it been taken, the state would end up with no
        // schedules, so the size check in the test would catch it.
        QTest::newRow("beyond the receive time-out")
            << CannedReply::envelope(QJsonArray{}).delayed(1500) << "Failed to sync the schedule";
    }

    void aFailedSyncKeepsTheList()
    {
        QFETCH(CannedReply, reply);
        QFETCH(QString, message);
        SignedIn session({.login = kInstaller, .overrides = {shortLongWrites()}});
        ServiceDouble& service = session.service;
        auto& scope = session.scope;
        SchedulesNotifier& notifier = loadedSchedules(service, *scope);
        // Queued for POST on the refresh path, so the GET that loaded the list earlier isn't
        // affected by it.
        service.server().enqueue("POST", kSchedules + QStringLiteral("/refresh"), reply);
        notifier.syncWithDevice();
        // A sync returns no future, so the refreshing flag is the only sign that it has ended,
        // whether it worked or not.
        QVERIFY(awaitUntil([&] { return !schedulesOf(*scope).refreshing; }));
        QCOMPARE(schedulesOf(*scope).message, message);
        QCOMPARE(schedulesOf(*scope).schedules.size(), 4);
    }
};

ZT_TEST_MAIN(SchedulesNotifierTest)

#include "SchedulesNotifierTest.moc"
