/*
 * Runs the token storage against a fake secret store and a fake clock, so slow, missing and late
 * answers are played out without waiting. A test loads first, then reads the pair from memory or
 * saves and clears it, and waits for the queued writes with flushed() before looking at the store.
 * The store's list of operations shows which requests went out and in what order. Preferences are
 * passed only where a test concerns them; otherwise the pointer is null.
 */
#include "api/session/TokenStorage.h"
#include "app/log/AppLogger.h"
#include "app/prefs/PreferenceStore.h"
#include "support/Await.h"
#include "support/FakeSecretStore.h"
#include "support/FakeTime.h"
#include "support/LogRecorder.h"
#include "support/TestMain.h"

#include <QtCore/QScopeGuard>

using namespace zt;
using namespace zt::testing;

namespace {
AuthSession pair(const QString& access, const QString& refresh)
{
    AuthSession session;
    session.accessToken = access;
    session.refreshToken = refresh;
    return session;
}
} // namespace

class TokenStorageTest : public QObject
{
    Q_OBJECT

    // Stands still: no deadline passes unless a test moves it.
    FakeTime time;

private Q_SLOTS:
    void loadsThePairFromProtectedStorage_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<bool>("restored");
        // Half a pair does not restore a session: both secrets must be present, and a single one
        // reads the same as none.
        QTest::newRow("both") << QStringList{"auth.accessToken", "auth.refreshToken"} << true;
        QTest::newRow("access only") << QStringList{"auth.accessToken"} << false;
        QTest::newRow("refresh only") << QStringList{"auth.refreshToken"} << false;
        QTest::newRow("none") << QStringList{} << false;
    }
    void loadsThePairFromProtectedStorage()
    {
        QFETCH(QStringList, stored);
        QFETCH(bool, restored);
        FakeSecretStore store;
        for (const QString& key : stored)
            store.secrets.insert(key, key + "-value");
        TokenStorage tokens(store, nullptr, time);
        QVERIFY(await(tokens.load()));
        QCOMPARE(tokens.read().has_value(), restored);
        if (restored)
            QCOMPARE(tokens.read()->refresh, QString("auth.refreshToken-value"));
    }

    // The first screen waits for the load: a secret service that does not answer in time must
    // leave the console signed out at the deadline, and its late answer must change nothing.
    void aSecretServiceThatDoesNotAnswerInTimeStartsSignedOut_data()
    {
        QTest::addColumn<int>("answersAfterMs");
        QTest::addColumn<bool>("restored");
        QTest::addColumn<QStringList>("operations");
        // The reads go one after the other: the refresh token is asked for only once the access
        // token has been answered. A load cut off at the deadline therefore leaves one operation
        // in the list.
        const QStringList both{"read auth.accessToken", "read auth.refreshToken"};
        const QStringList first{"read auth.accessToken"};
        QTest::newRow("slow but in time") << TokenStorage::loadDeadlineMs - 100 << true << both;
        // A negative delay stands for a store that gives no answer during the test.
        QTest::newRow("never") << -1 << false << first;
        QTest::newRow("too late") << TokenStorage::loadDeadlineMs + 100 << false << first;
    }
    void aSecretServiceThatDoesNotAnswerInTimeStartsSignedOut()
    {
        QFETCH(int, answersAfterMs);
        QFETCH(bool, restored);
        QFETCH(QStringList, operations);
        const int deadline = TokenStorage::loadDeadlineMs;
        FakeSecretStore store;
        store.secrets = {{"auth.accessToken", "a"}, {"auth.refreshToken", "r"}};
        store.silent = true;
        LogRecorder log;
        TokenStorage tokens(store, nullptr, time);
        const QFuture<void> loaded = tokens.load();
        // The store is holding its answer, so a finished load here would mean that it did not wait
        // at all.
        QVERIFY(!loaded.isFinished());

        const bool inTime = answersAfterMs >= 0 && answersAfterMs < deadline;
        // The clock stops at the answer or at the deadline, whichever comes first. With a deadline
        // of 3000 ms the slow row moves it by 2900, and the other two rows by 3000.
        time.advanceMs(inTime ? answersAfterMs : deadline);
        if (inTime)
            store.answerHeld();
        QVERIFY(loaded.isFinished());
        // Only the "too late" row gets here. It moves the clock the remaining 100 ms and releases
        // the answer, after which the checks below must still find no session and no second read.
        if (answersAfterMs > deadline) {
            time.advanceMs(answersAfterMs - deadline);
            store.answerHeld();
        }

        QCOMPARE(tokens.read().has_value(), restored);
        QCOMPARE(store.operations, operations);
        // The warning belongs to the timeout alone: one entry when the deadline passed, none when
        // the answer came in time.
        QCOMPARE(log.matching("did not answer within 3 s: starting signed out").size(),
                 restored ? 0 : 1);
    }

    void aLateAnswerLeavesTheSessionSignedInSinceAlone()
    {
        FakeSecretStore store;
        store.secrets = {{"auth.accessToken", "old-a"}, {"auth.refreshToken", "old-r"}};
        store.silent = true;
        TokenStorage tokens(store, nullptr, time);
        const QFuture<void> loaded = tokens.load();
        time.advanceMs(TokenStorage::loadDeadlineMs);
        QVERIFY(loaded.isFinished());
        // The new session is saved while the read of old-a is still held, so the old answer
        // arrives last and must not replace it.
        tokens.saveTokens(pair("new-a", "new-r"));
        store.answerHeld();
        QVERIFY(await(tokens.flushed()));
        QVERIFY(tokens.read());
        QCOMPARE(tokens.read()->access, QString("new-a"));
        // The protected storage is checked as well as memory, since a late answer could spoil
        // either of them.
        QCOMPARE(store.secrets.value("auth.refreshToken"), QString("new-r"));
    }

    void writesGoOutInOrderAccessFirst()
    {
        FakeSecretStore store;
        TokenStorage tokens(store, nullptr, time);
        QVERIFY(await(tokens.load()));
        // Drops the reads made by the load, so that the list compared below holds only writes and
        // removals.
        store.operations.clear();
        // The three calls are made without waiting in between. None may be merged or overtaken:
        // all six operations go out in call order, and the last pair is the one left in the store.
        tokens.saveTokens(pair("a1", "r1"));
        tokens.clearTokens();
        tokens.saveTokens(pair("a2", "r2"));
        QVERIFY(await(tokens.flushed()));
        QCOMPARE(store.operations,
                 QStringList({"write auth.accessToken", "write auth.refreshToken",
                              "remove auth.accessToken", "remove auth.refreshToken",
                              "write auth.accessToken", "write auth.refreshToken"}));
        QCOMPARE(store.secrets.value("auth.accessToken"), QString("a2"));
    }

    void withoutProtectedStorageNothingIsWrittenAnywhere()
    {
        FakeSecretStore store;
        store.unavailable = true;
        auto prefs = PreferenceStore::inMemory();
        LogRecorder log;
        TokenStorage tokens(store, prefs.get(), time);
        QVERIFY(await(tokens.load()));
        QVERIFY(!tokens.remembersSessions());
        // Forgets whatever the load tried, so the empty list below speaks for the save alone.
        store.operations.clear();
        tokens.saveTokens(pair("a", "r"));
        QVERIFY(await(tokens.flushed()));

        QVERIFY(store.operations.isEmpty());
        // Preferences are no fallback for the tokens: they are available here and still stay
        // empty.
        QVERIFY(prefs->keys().isEmpty());
        // The pair still serves this run.
        QCOMPARE(tokens.read()->access, QString("a"));
        const QStringList warnings = log.at(AppLogger::Level::warning);
        // One warning covers the whole run, although both a load and a save met the unavailable
        // store.
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings.first().contains("No protected storage"));
    }

    void aClearTextPairLeftInPreferencesMovesIntoProtectedStorage()
    {
        FakeSecretStore store;
        auto prefs = PreferenceStore::inMemory({{"auth.accessToken", QStringLiteral("old-a")},
                                                {"auth.refreshToken", QStringLiteral("old-r")},
                                                {"app.locale", QStringLiteral("kk")}});
        TokenStorage tokens(store, prefs.get(), time);
        QVERIFY(await(tokens.load()));
        QVERIFY(await(tokens.flushed()));
        // Lets events still queued after the flush run before the preference keys are examined.
        QCoreApplication::processEvents();
        QCOMPARE(tokens.read()->access, QString("old-a"));
        QCOMPARE(store.secrets.value("auth.refreshToken"), QString("old-r"));
        // Both token keys are gone from the preferences, while the unrelated locale entry is kept.
        QCOMPARE(prefs->keys(), QStringList{"app.locale"});
    }
};

ZT_TEST_MAIN(TokenStorageTest)
#include "TokenStorageTest.moc"
