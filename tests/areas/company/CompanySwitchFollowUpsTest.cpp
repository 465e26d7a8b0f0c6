/*
 * Checks the work put off until a switched company has loaded. Callbacks are queued with owe,
 * runOnceCompanyLoaded starts them when the load has ended, and each runs a single time. A
 * sign-out empties the queue without running it.
 */
#include "areas/company/CompanySwitchFollowUps.h"
#include "api/session/AuthNotifier.h"
#include "areas/company/CompanyNotifier.h"
#include "support/Await.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

class CompanySwitchFollowUpsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void whatIsOwedRunsOnceTheCompanyHasLoaded()
    {
        SignedIn console;
        CompanySwitchFollowUps& followUps = console.scope->read(companySwitchFollowUpsProvider);
        QStringList seen;
        followUps.owed()->owe([&seen](ProviderScope& scope) {
            seen.append(scope.read(companyProvider).details->id.value_or(QString()));
        });
        // The company's first load is on its way: nothing runs before it has ended.
        QVERIFY(console.scope->read(companyProvider).isLoading);
        followUps.runOnceCompanyLoaded(*console.scope);
        // The call returns while the load is still going; the callback runs later, during the wait
        // below.
        QVERIFY(seen.isEmpty());
        QVERIFY(awaitUntil([&] { return !seen.isEmpty(); }));
        QCOMPARE(seen, QStringList{"c-100"});
        // Once: a later load of the company runs nothing again.
        QVERIFY(await(console.scope->notifier(companyProvider).loadCompany()));
        followUps.runOnceCompanyLoaded(*console.scope);
        QCOMPARE(seen.size(), 1);
        QVERIFY(followUps.owed()->isEmpty());
    }

    void aSignOutDropsWhatIsOwed()
    {
        SignedIn console;
        // Holding the shared pointer keeps this queue readable after the sign-out, when the
        // session's own objects are released.
        const std::shared_ptr<CompanySwitchFollowUps::Owed> owed =
            console.scope->read(companySwitchFollowUpsProvider).owed();
        owed->owe([](ProviderScope&) { QFAIL("ran after a sign-out"); });
        QVERIFY(await(console.scope->notifier(authProvider).forceSignOut()));
        console.scope->releaseDisposed();
        // Looks at the old session's queue; the read below asks the scope afresh.
        QVERIFY(owed->isEmpty());
        // The next session starts with nothing owed.
        QVERIFY(console.scope->read(companySwitchFollowUpsProvider).owed()->isEmpty());
    }
};

ZT_TEST_MAIN(CompanySwitchFollowUpsTest)
#include "CompanySwitchFollowUpsTest.moc"
