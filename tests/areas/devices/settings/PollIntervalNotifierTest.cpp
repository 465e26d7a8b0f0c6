/*
 * Runs the notifier that holds a device's polling interval against a server double and checks the
 * state it publishes and the requests it sends. A test signs in, reads the provider through
 * loadedPoll, which starts the first load and waits for it, then calls the setters, save and load
 * on the notifier and reads the state again. Canned replies queued on the double stand in for its
 * own answer to the next matching request. They must be queued after sign-in but before the call
 * they are meant for.
 */
#include "areas/devices/settings/PollIntervalNotifier.h"
#include "devserver/DemoPollConfig.h"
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
using dev::DemoPollConfig;

namespace poll_interval_notifier_test {

const QString kPolledPharmacy = QStringLiteral("n-20");
const QString kPoll = QStringLiteral("/api/v1/noda/n-20/poll-config");

// Reads through the provider at each use, so a check made after an await sees the state of that
// moment.
const PollIntervalState& pollStateOf(ProviderScope& scope)
{
    return scope.read(pollIntervalProvider(kPolledPharmacy));
}

// The read comes first because it is what starts the first load. The wait ends when loading drops,
// which a failed load also does, so tests of failed first reads can use this too.
PollIntervalNotifier& loadedPoll(ProviderScope& scope)
{
    scope.read(pollIntervalProvider(kPolledPharmacy));
    awaitUntil([&] { return !pollStateOf(scope).loading; });
    return scope.notifier(pollIntervalProvider(kPolledPharmacy));
}

} // namespace poll_interval_notifier_test

using namespace poll_interval_notifier_test;

// How the service polls a device, read, edited and saved against the double over real sockets.
class PollIntervalNotifierTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The messages are compared with English literals, so the language is set before the tests
    // run.
    void initTestCase() { setCurrentTexts(AppTextsEn); }
    // The texts are global, so they go back to Russian once the tests are done.
    void cleanupTestCase() { setCurrentTexts(AppTextsRu); }

    void readChangedAndSavedThroughEachApplyState()
    {
        SignedIn session({.login = kInstaller});
        ServiceDouble& service = session.service;
        auto& scope = session.scope;
        QVERIFY(pollStateOf(*scope).loading);
        // Until the first answer arrives the state already shows 60 seconds, so the interval can
        // be read without a loaded config.
        QCOMPARE(pollStateOf(*scope).intervalSeconds, 60);
        PollIntervalNotifier& notifier = loadedPoll(*scope);
        QVERIFY(pollStateOf(*scope).config);
        QVERIFY(pollStateOf(*scope).editable());
        QVERIFY(!pollStateOf(*scope).dirty());
        notifier.setIntervalSeconds(90);
        notifier.setEnabled(false);
        QVERIFY(pollStateOf(*scope).dirty());
        QFuture<bool> saved = notifier.save();
        QVERIFY(await(saved));
        QVERIFY(saved.result());
        // The last request to this path is the PUT. Its body holds just the two values the user
        // can edit, not the apply state.
        QCOMPARE(service.requestsTo("noda/n-20/poll-config").last().json(),
                 jsonValue(R"({"intervalSeconds":90,"enabled":false})"));
        QCOMPARE(pollStateOf(*scope).message, "Saved, applying on the device");
        // The answer to the save only says that the device has yet to take the setting; the next
        // read reports it as applied.
        QCOMPARE(pollStateOf(*scope).config->applyState, PollApplyState::pending);
        QVERIFY(!pollStateOf(*scope).dirty());
        // Nothing is unsaved here, so an unforced read is enough to take over the new apply state.
        QVERIFY(await(notifier.load(false)));
        QCOMPARE(pollStateOf(*scope).config->applyState, PollApplyState::applied);
        QCOMPARE(pollStateOf(*scope).config->appliedIntervalSeconds, 90);
        QVERIFY(pollStateOf(*scope).config->lastPollAt);
    }

    // Moves are held within 15 to 600: 700 becomes 600, while 3 and -40 become 15. The limits
    // themselves pass unchanged.
    void theUsersMovesAreClampedButTheServersIntervalIsNot_data()
    {
        QTest::addColumn<qint64>("moved");
        QTest::addColumn<qint64>("held");
        QTest::newRow("700") << qint64(700) << qint64(600);
        QTest::newRow("3") << qint64(3) << qint64(15);
        QTest::newRow("600") << qint64(600) << qint64(600);
        QTest::newRow("15") << qint64(15) << qint64(15);
        QTest::newRow("negative") << qint64(-40) << qint64(15);
    }

    // Clamping belongs to setIntervalSeconds alone. An interval of 5 from the server is shown as 5
    // and saved back as 5, so opening and saving the setting doesn't alter it.
    void theUsersMovesAreClampedButTheServersIntervalIsNot()
    {
        QFETCH(qint64, moved);
        QFETCH(qint64, held);
        SignedIn session(
            {.login = kInstaller, .prepare = [](ServiceDouble& double_) {
                 // Set during prepare, so the very first load already answers with 5.
                 double_.service().area<DemoPollConfig>().setConfig(
                     kPolledPharmacy,
                     jsonObject(R"({"intervalSeconds":5,"enabled":true,"editable":true})"));
             }});
        ServiceDouble& service = session.service;
        auto& scope = session.scope;
        PollIntervalNotifier& notifier = loadedPoll(*scope);
        QCOMPARE(pollStateOf(*scope).intervalSeconds, 5);
        // Saving without an edit still sends a PUT, which is what lets the unclamped 5 be seen in
        // the body.
        QVERIFY(await(notifier.save()));
        QCOMPARE(service.requestsTo("noda/n-20/poll-config").last().json(),
                 jsonValue(R"({"intervalSeconds":5,"enabled":true})"));
        notifier.setIntervalSeconds(moved);
        QCOMPARE(pollStateOf(*scope).intervalSeconds, held);
    }

    // Nothing is saved, so the double still holds 60. The unforced read leaves the edited 300 in
    // place, and the forced one brings 60 back.
    void anUnforcedReadKeepsUnsavedEditsAndAForcedOneDropsThem()
    {
        SignedIn session({.login = kInstaller});
        auto& scope = session.scope;
        PollIntervalNotifier& notifier = loadedPoll(*scope);
        notifier.setIntervalSeconds(300);
        QVERIFY(await(notifier.load(false)));
        QCOMPARE(pollStateOf(*scope).intervalSeconds, 300);
        QVERIFY(await(notifier.load(true)));
        QCOMPARE(pollStateOf(*scope).intervalSeconds, 60);
    }

    void aFailedReloadKeepsTheConfigurationAndEveryReadClearsTheError()
    {
        SignedIn session({.login = kInstaller});
        ServiceDouble& service = session.service;
        auto& scope = session.scope;
        PollIntervalNotifier& notifier = loadedPoll(*scope);
        // The status is 200 but the body is a list where an object is expected, so it is the
        // reading of the body that fails. The reply serves one request, and the second load gets
        // the double's own answer.
        service.server().enqueue("GET", kPoll, CannedReply::json(200, QJsonArray{}));
        QVERIFY(await(notifier.load(false)));
        QCOMPARE(pollStateOf(*scope).loadError, "Failed to load the polling setting");
        QVERIFY(pollStateOf(*scope).config);
        QVERIFY(await(notifier.load(false)));
        QVERIFY(!pollStateOf(*scope).loadError);
    }

    // Refusals and unreadable bodies end in the same load error. An interval sent as the text "60"
    // is not converted to a number; it fails the read.
    void aFailedFirstReadLeavesNoConfiguration_data()
    {
        QTest::addColumn<CannedReply>("reply");
        QTest::newRow("403") << CannedReply::json(403, QJsonObject{});
        QTest::newRow("500") << CannedReply::json(500, QJsonObject{});
        QTest::newRow("interval as a text")
            << CannedReply::json(200, jsonValue(R"({"data":{"intervalSeconds":"60"}})"));
        QTest::newRow("a text body") << CannedReply::text(200, "ok");
    }

    void aFailedFirstReadLeavesNoConfiguration()
    {
        QFETCH(CannedReply, reply);
        SignedIn session({.login = kInstaller});
        ServiceDouble& service = session.service;
        auto& scope = session.scope;
        // Queued before loadedPoll, because the first read of the provider is what sends the GET.
        service.server().enqueue("GET", kPoll, reply);
        loadedPoll(*scope);
        QCOMPARE(pollStateOf(*scope).loadError, "Failed to load the polling setting");
        QVERIFY(!pollStateOf(*scope).config);
    }

    // Only 403 has a message of its own. The last two rows answer 200, yet a body that can't be
    // read as a configuration counts as a failed save.
    void aFailedSaveKeepsTheEditsAndSaysWhy_data()
    {
        QTest::addColumn<CannedReply>("reply");
        QTest::addColumn<QString>("message");
        QTest::newRow("403") << CannedReply::json(403, QJsonObject{})
                             << "Not enough permissions to change the setting";
        QTest::newRow("409") << CannedReply::json(409, QJsonObject{})
                             << "Failed to save the polling setting";
        QTest::newRow("500") << CannedReply::json(500, QJsonObject{})
                             << "Failed to save the polling setting";
        QTest::newRow("a list") << CannedReply::json(200, QJsonArray{})
                                << "Failed to save the polling setting";
        QTest::newRow("an unreadable configuration")
            << CannedReply::json(200, jsonValue(R"({"data":{"enabled":"yes"}})"))
            << "Failed to save the polling setting";
    }

    // After a failed save the edit must survive so that the user can try again: 120 stays, the
    // state stays dirty and saving is back to false.
    void aFailedSaveKeepsTheEditsAndSaysWhy()
    {
        QFETCH(CannedReply, reply);
        QFETCH(QString, message);
        SignedIn session({.login = kInstaller});
        ServiceDouble& service = session.service;
        auto& scope = session.scope;
        PollIntervalNotifier& notifier = loadedPoll(*scope);
        notifier.setIntervalSeconds(120);
        service.server().enqueue("PUT", kPoll, reply);
        QFuture<bool> saved = notifier.save();
        QVERIFY(await(saved));
        QVERIFY(!saved.result());
        QCOMPARE(pollStateOf(*scope).message, message);
        QCOMPARE(pollStateOf(*scope).intervalSeconds, 120);
        QVERIFY(pollStateOf(*scope).dirty());
        QVERIFY(!pollStateOf(*scope).saving);
    }

    void aConfigurationManagedByTheEngineerIsReadOnly()
    {
        SignedIn session(
            {.login = kInstaller, .prepare = [](ServiceDouble& double_) {
                 double_.service().area<DemoPollConfig>().setConfig(
                     kPolledPharmacy,
                     jsonObject(R"({"intervalSeconds":120,"enabled":true,"managedByEngineer":true,
                          "editable":false})"));
             }});
        auto& scope = session.scope;
        PollIntervalNotifier& notifier = loadedPoll(*scope);
        // editable() follows the server's flag, so a screen can lock the setting before any write
        // is tried.
        QVERIFY(!pollStateOf(*scope).editable());
        QVERIFY(pollStateOf(*scope).config->managedByEngineer);
        // The double refuses a write to it as the service does.
        QVERIFY(await(notifier.save()));
        QCOMPARE(pollStateOf(*scope).message, "Not enough permissions to change the setting");
    }
};

// Q_OBJECT is used in a source file here, so the .moc file has to be included after the class for
// its meta-object code to be compiled.
ZT_TEST_MAIN(PollIntervalNotifierTest)

#include "PollIntervalNotifierTest.moc"
