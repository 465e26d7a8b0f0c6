/*
 * Checks that a listener of the objects subscription flag hears changes of its value, not every
 * write to it.
 */
#include "app/state/Provider.h"
#include "areas/devices/ObjectsSubscriptionNotifier.h"
#include "support/TestMain.h"

using namespace zt;

class LiveSubscriptionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void objectsFlagNotifiesOnlyChanges()
    {
        ProviderScope scope;
        QCOMPARE(scope.read(objectsSubscriptionProvider), false);
        QList<bool> seen;
        Subscription sub = scope.listen(objectsSubscriptionProvider,
                                        [&](const bool&, const bool& now) { seen.append(now); });
        auto& flag = scope.notifier(objectsSubscriptionProvider);
        // The flag starts as false, so of the writes false, true, true, false only the second and
        // the fourth reach the listener.
        flag.set(false);
        flag.set(true);
        flag.set(true);
        flag.set(false);
        QCOMPARE(seen, (QList<bool>{true, false}));
    }
};

ZT_TEST_MAIN(LiveSubscriptionsTest)
#include "LiveSubscriptionsTest.moc"
