#include "app/prefs/PreferenceStoreProvider.h"
#include "app/state/Provider.h"
#include "support/TestMain.h"

using namespace zt;

namespace {

int g_counterBuilds = 0;
int g_counterDisposals = 0;

struct Counter
{
    int value = 0;
    bool operator==(const Counter&) const = default;
};

class CounterNotifier : public Notifier<Counter>
{
public:
    void increment() { setState({state().value + 1}); }
    void set(int v) { setState({v}); }
    // Signs itself out, as a notifier does when the server revokes the session.
    void resetSelf();

protected:
    Counter build() override
    {
        ++g_counterBuilds;
        ref().onDispose([] { ++g_counterDisposals; });
        return {};
    }
};

const NotifierProvider<CounterNotifier> counterProvider{"counterProvider"};

void CounterNotifier::resetSelf()
{
    set(99);
    ref().scope().invalidate(counterProvider);
    // Still alive here: its value is released only after this call has returned.
    set(100);
}

int g_doubledBuilds = 0;
const Provider<int> doubledProvider{"doubledProvider", [](Ref& ref) {
                                        ++g_doubledBuilds;
                                        return std::make_shared<int>(
                                            ref.watch(counterProvider).value * 2);
                                    }};

const Provider<QString> greetingProvider{
    "greetingProvider", [](Ref&) { return std::make_shared<QString>(QStringLiteral("hello")); }};

const ProviderFamily<QString, QString> echoFamily{
    "echoFamily", [](Ref&, const QString& arg) { return std::make_shared<QString>(arg + arg); }};

} // namespace

class ProviderScopeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { g_counterBuilds = g_counterDisposals = g_doubledBuilds = 0; }

    void createsLazilyAndOnce()
    {
        ProviderScope scope;
        QCOMPARE(g_counterBuilds, 0);
        QVERIFY(!scope.isAlive(counterProvider));
        QCOMPARE(scope.read(counterProvider).value, 0);
        scope.notifier(counterProvider).increment();
        QCOMPARE(scope.read(counterProvider).value, 1);
        QCOMPARE(g_counterBuilds, 1);
    }

    void overrideReplacesTheValueInOneScope()
    {
        ProviderScope overridden(
            {greetingProvider.overrideWithValue(std::make_shared<QString>(QStringLiteral("hi")))});
        ProviderScope plain;
        QCOMPARE(overridden.read(greetingProvider), QStringLiteral("hi"));
        QCOMPARE(plain.read(greetingProvider), QStringLiteral("hello"));
    }

    void preferenceStoreWithoutOverrideSaysNotInitialised()
    {
        ProviderScope scope;
        try {
            scope.read(preferenceStoreProvider);
            QFAIL("reading must fail");
        } catch (const ProviderNotInitialised& e) {
            QVERIFY(QByteArray(e.what()).contains("preferenceStoreProvider is not initialised"));
        }
        // The failure leaves nothing half-built behind: an override-less read fails again.
        QVERIFY_THROWS_EXCEPTION(ProviderNotInitialised, scope.read(preferenceStoreProvider));
    }

    void listenersSeePreviousAndNextState()
    {
        ProviderScope scope;
        QList<QPair<int, int>> seen;
        Subscription sub =
            scope.listen(counterProvider, [&](const Counter& prev, const Counter& next) {
                seen.append({prev.value, next.value});
            });
        scope.notifier(counterProvider).increment();
        scope.notifier(counterProvider).set(1); // equal state: nobody is told
        scope.notifier(counterProvider).set(5);
        QCOMPARE(seen, (QList<QPair<int, int>>{{0, 1}, {1, 5}}));

        sub.cancel();
        scope.notifier(counterProvider).increment();
        QCOMPARE(seen.size(), 2);
    }

    void watchedChangeRebuildsTheWatcher()
    {
        ProviderScope scope;
        QCOMPARE(scope.read(doubledProvider), 0);
        scope.notifier(counterProvider).set(21);
        QCOMPARE(scope.read(doubledProvider), 42);
        QCOMPARE(g_doubledBuilds, 2);

        // A listened watcher is rebuilt at once and reports its new value.
        QList<int> values;
        Subscription sub = scope.listen(doubledProvider, [&](int& v) { values.append(v); });
        scope.notifier(counterProvider).set(2);
        QCOMPARE(values, QList<int>{4});
    }

    void invalidationDisposesOnceAndRebuildsFromTheFirstState()
    {
        ProviderScope scope;
        scope.notifier(counterProvider).set(7);
        QCOMPARE(scope.read(doubledProvider), 14);

        scope.invalidate(counterProvider);
        QCOMPARE(g_counterDisposals, 1);
        QVERIFY(!scope.isAlive(counterProvider));
        QVERIFY(!scope.isAlive(doubledProvider)); // its watcher goes with it

        scope.invalidate(counterProvider); // nothing built: no second dispose
        QCOMPARE(g_counterDisposals, 1);

        QCOMPARE(scope.read(counterProvider).value, 0);
        QCOMPARE(scope.read(doubledProvider), 0);
        QCOMPARE(g_counterBuilds, 2);
    }

    void listenedProviderIsRebuiltOnInvalidation()
    {
        ProviderScope scope;
        QList<QPair<int, int>> seen;
        Subscription sub =
            scope.listen(counterProvider, [&](const Counter& prev, const Counter& next) {
                seen.append({prev.value, next.value});
            });
        scope.notifier(counterProvider).set(3);
        scope.invalidate(counterProvider);
        QCOMPARE(seen, (QList<QPair<int, int>>{{0, 3}, {3, 0}}));
        QVERIFY(scope.isAlive(counterProvider));
    }

    void notifierMayInvalidateItselfSafely()
    {
        ProviderScope scope;
        scope.notifier(counterProvider).resetSelf();
        QCOMPARE(scope.read(counterProvider).value, 0);
        QCOMPARE(g_counterDisposals, 1);
        QCoreApplication::processEvents(); // releases the old notifier
        QCOMPARE(scope.read(counterProvider).value, 0);
    }

    void disposedNotifierNoLongerReaches()
    {
        ProviderScope scope;
        CounterNotifier& old = scope.notifier(counterProvider);
        int notified = 0;
        Subscription sub =
            scope.listen(counterProvider, [&](const Counter&, const Counter&) { ++notified; });
        scope.invalidate(counterProvider);
        notified = 0;
        QVERIFY(old.isDisposed());
        old.set(50); // a late asynchronous step of the old notifier
        QCOMPARE(notified, 0);
        QCOMPARE(scope.read(counterProvider).value, 0);
    }

    void familyKeepsOneProviderPerArgument()
    {
        ProviderScope scope;
        QCOMPARE(&echoFamily(QStringLiteral("a")), &echoFamily(QStringLiteral("a")));
        QCOMPARE(scope.read(echoFamily(QStringLiteral("a"))), QStringLiteral("aa"));
        QCOMPARE(scope.read(echoFamily(QStringLiteral("b"))), QStringLiteral("bb"));
        scope.invalidateFamily(echoFamily);
        QVERIFY(!scope.isAlive(echoFamily(QStringLiteral("a"))));
        QVERIFY(!scope.isAlive(echoFamily(QStringLiteral("b"))));
    }

    void scopeEndRunsEveryDisposeHookOnce()
    {
        {
            ProviderScope scope;
            scope.read(doubledProvider);
        }
        QCOMPARE(g_counterDisposals, 1);
    }

    void subscriptionMayOutliveTheScope()
    {
        Subscription sub;
        {
            ProviderScope scope;
            sub = scope.listen(counterProvider, [](const Counter&, const Counter&) {});
        }
        sub.cancel();
    }
};

ZT_TEST_MAIN(ProviderScopeTest)
#include "ProviderScopeTest.moc"
