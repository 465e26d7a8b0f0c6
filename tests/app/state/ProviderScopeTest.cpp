/*
 * Tests how a scope builds, shares, rebuilds and disposes the values of providers. The providers
 * are constants that only describe how to build; the values live in a scope, so each test makes
 * its own and ends it by leaving the block. Watching one provider while building another ties the
 * two together, and a change or invalidation travels along that tie to watchers and listeners.
 * Builds and disposals are counted in globals, which init() sets back. Disposal happens at once,
 * but a replaced notifier is freed later by the event loop, so tests may still call it until
 * events are processed.
 */
#include "app/prefs/PreferenceStoreProvider.h"
#include "app/state/Provider.h"
#include "support/LogRecorder.h"
#include "support/TestMain.h"

#include <optional>
#include <stdexcept>

using namespace zt;
using namespace zt::testing;

namespace {

int g_counterBuilds = 0;
int g_counterDisposals = 0;

struct Counter
{
    int value = 0;
    // setState() leaves listeners alone when the new state equals the old one, so the state type
    // needs a comparison.
    bool operator==(const Counter&) const = default;
};

class CounterNotifier : public Notifier<Counter>
{
public:
    void increment() { setState({state().value + 1}); }
    void set(int v) { setState({v}); }
    // Signs itself out, as a notifier does when the server revokes the session.
    void resetSelf();
    // A late asynchronous step that still wants something cleaned up with this build.
    void cleanUpLater(std::function<void()> hook) { ref().onDispose(std::move(hook)); }

protected:
    Counter build() override
    {
        ++g_counterBuilds;
        // Registered on every build, so the number of disposals can be held against the number of
        // builds.
        ref().onDispose([] { ++g_counterDisposals; });
        return {};
    }
};

const NotifierProvider<CounterNotifier> counterProvider{"counterProvider"};

// Defined outside the class because it names counterProvider, which can be defined only once the
// class is complete.
void CounterNotifier::resetSelf()
{
    set(99);
    ref().scope().invalidate(counterProvider);
    // Still alive here: its value is released only after this call has returned.
    set(100);
}

// Counts runs of the builder below, so that a needless rebuild shows even when the value comes out
// right.
int g_doubledBuilds = 0;
const Provider<int> doubledProvider{"doubledProvider", [](Ref& ref) {
                                        ++g_doubledBuilds;
                                        return std::make_shared<int>(
                                            ref.watch(counterProvider).value * 2);
                                    }};

const Provider<QString> greetingProvider{
    "greetingProvider", [](Ref&) { return std::make_shared<QString>(QStringLiteral("hello")); }};

// Providers that need themselves, directly or through another one.
const Provider<int> selfWatchingProvider{
    "selfWatchingProvider",
    [](Ref& ref) { return std::make_shared<int>(ref.watch(selfWatchingProvider) + 1); }};
// Needs its own finished value just as the watching one does, so this cycle has to be caught as
// well.
const Provider<int> selfReadingProvider{
    "selfReadingProvider",
    [](Ref& ref) { return std::make_shared<int>(ref.read(selfReadingProvider) + 1); }};
// The two builders name each other, so one provider must be declared ahead; extern makes this a
// declaration and not a second definition. The builders run only when a test reads them, after
// both constants exist.
extern const Provider<int> cycleBackProvider;
const Provider<int> cycleOutProvider{
    "cycleOutProvider",
    [](Ref& ref) { return std::make_shared<int>(ref.watch(cycleBackProvider) + 1); }};
const Provider<int> cycleBackProvider{
    "cycleBackProvider",
    [](Ref& ref) { return std::make_shared<int>(ref.watch(cycleOutProvider) + 1); }};

// Follows the counter while its source is up, and throws while it is down.
bool g_sourceDown = false;
const Provider<int> flakyProvider{"flakyProvider", [](Ref& ref) {
                                      // The counter is read before the throw, so a build that
                                      // fails has already asked for its source.
                                      const int counter = ref.watch(counterProvider).value;
                                      if (g_sourceDown)
                                          throw std::runtime_error("the source is down");
                                      return std::make_shared<int>(counter + 1);
                                  }};
// Ten times the provider above, which is the counter plus one: a counter of 0 gives 1 there and 10
// here.
const Provider<int> flakyWatcherProvider{
    "flakyWatcherProvider",
    [](Ref& ref) { return std::make_shared<int>(ref.watch(flakyProvider) * 10); }};

// Runs what waits on it as it goes, as a network client fails its pending requests.
struct ClosingLine
{
    std::function<void()> onClose;
    ~ClosingLine()
    {
        // Calling an empty std::function throws, and an exception leaving a destructor ends the
        // program, so a line without a callback must skip the call.
        if (onClose)
            onClose();
    }
};
const Provider<ClosingLine> closingLineProvider{
    "closingLineProvider", [](Ref&) { return std::make_shared<ClosingLine>(); }};

// Doubles its argument, so a value shows which argument it was built from: "a" gives "aa".
const ProviderFamily<QString, QString> echoFamily{
    "echoFamily", [](Ref&, const QString& arg) { return std::make_shared<QString>(arg + arg); }};

} // namespace

class ProviderScopeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test function and each data row.
    void init()
    {
        g_counterBuilds = g_counterDisposals = g_doubledBuilds = 0;
        // A check that fails returns from its test early and could leave the source down for the
        // tests that follow.
        g_sourceDown = false;
    }

    void createsLazilyAndOnce()
    {
        ProviderScope scope;
        // Making the scope builds nothing, and asking isAlive() does not either, or the count at
        // the end would be higher than 1.
        QCOMPARE(g_counterBuilds, 0);
        QVERIFY(!scope.isAlive(counterProvider));
        QCOMPARE(scope.read(counterProvider).value, 0);
        scope.notifier(counterProvider).increment();
        // The read after the change returns the state held by the one notifier, without another
        // build.
        QCOMPARE(scope.read(counterProvider).value, 1);
        QCOMPARE(g_counterBuilds, 1);
    }

    void overrideReplacesTheValueInOneScope()
    {
        ProviderScope overridden(
            {greetingProvider.overrideWithValue(std::make_shared<QString>(QStringLiteral("hi")))});
        // Made from the same provider constant, which shows that the override belongs to the other
        // scope and leaves the provider itself unchanged.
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
        // Subscribing does not report the current state: the first pair seen is the change from 0
        // to 1.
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
        // The state did move on to 6, but the cancelled listener was not called for it.
        QCOMPARE(seen.size(), 2);
    }

    void watchedChangeRebuildsTheWatcher()
    {
        ProviderScope scope;
        QCOMPARE(scope.read(doubledProvider), 0);
        scope.notifier(counterProvider).set(21);
        QCOMPARE(scope.read(doubledProvider), 42);
        // One build for the first read and one for the change to 21; the second read caused no
        // more than that.
        QCOMPARE(g_doubledBuilds, 2);

        // A listened watcher is rebuilt at once and reports its new value.
        QList<int> values;
        Subscription sub = scope.listen(doubledProvider, [&](int& v) { values.append(v); });
        scope.notifier(counterProvider).set(2);
        // No read comes between the change and this check, so the listener alone was reason enough
        // to rebuild. The 42 that was there when it subscribed is not reported.
        QCOMPARE(values, QList<int>{4});
    }

    void invalidationDisposesOnceAndRebuildsFromTheFirstState()
    {
        ProviderScope scope;
        scope.notifier(counterProvider).set(7);
        QCOMPARE(scope.read(doubledProvider), 14);

        scope.invalidate(counterProvider);
        // The hook has run before invalidate() returns, without waiting for the next build or the
        // end of the scope.
        QCOMPARE(g_counterDisposals, 1);
        QVERIFY(!scope.isAlive(counterProvider));
        QVERIFY(!scope.isAlive(doubledProvider)); // its watcher goes with it

        scope.invalidate(counterProvider); // nothing built: no second dispose
        QCOMPARE(g_counterDisposals, 1);

        QCOMPARE(scope.read(counterProvider).value, 0);
        QCOMPARE(scope.read(doubledProvider), 0);
        // One build before the invalidation and one after it; the doubled value takes the counter
        // that was just rebuilt.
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
        // The last pair runs from 3 to 0: the listener stays subscribed across the invalidation
        // and gets the disposed state as the previous one.
        QCOMPARE(seen, (QList<QPair<int, int>>{{0, 3}, {3, 0}}));
        // With a listener present the new value is built during invalidate(), so no read is needed
        // to bring it back.
        QVERIFY(scope.isAlive(counterProvider));
    }

    void notifierMayInvalidateItselfSafely()
    {
        ProviderScope scope;
        scope.notifier(counterProvider).resetSelf();
        // Neither 99 nor 100 is left: the first went with the disposed state, and the second was
        // set on a notifier that no longer reaches the scope.
        QCOMPARE(scope.read(counterProvider).value, 0);
        QCOMPARE(g_counterDisposals, 1);
        QCoreApplication::processEvents(); // releases the old notifier
        QCOMPARE(scope.read(counterProvider).value, 0);
    }

    void disposedNotifierNoLongerReaches()
    {
        ProviderScope scope;
        // This reference stays usable after the invalidation below because freeing waits for the
        // event loop. Processing events before the last use of it would leave it dangling.
        CounterNotifier& old = scope.notifier(counterProvider);
        int notified = 0;
        Subscription sub =
            scope.listen(counterProvider, [&](const Counter&, const Counter&) { ++notified; });
        scope.invalidate(counterProvider);
        // Drops whatever the invalidation itself may have reported, so that a count above zero can
        // come only from the old notifier.
        notified = 0;
        QVERIFY(old.isDisposed());
        old.set(50); // a late asynchronous step of the old notifier
        QCOMPARE(notified, 0);
        QCOMPARE(scope.read(counterProvider).value, 0);
    }

    void familyKeepsOneProviderPerArgument()
    {
        ProviderScope scope;
        // Compares addresses: equal arguments have to give the very same provider object, not just
        // one that builds an equal value.
        QCOMPARE(&echoFamily(QStringLiteral("a")), &echoFamily(QStringLiteral("a")));
        QCOMPARE(scope.read(echoFamily(QStringLiteral("a"))), QStringLiteral("aa"));
        QCOMPARE(scope.read(echoFamily(QStringLiteral("b"))), QStringLiteral("bb"));
        // One call clears the values of both arguments, without naming either.
        scope.invalidateFamily(echoFamily);
        QVERIFY(!scope.isAlive(echoFamily(QStringLiteral("a"))));
        QVERIFY(!scope.isAlive(echoFamily(QStringLiteral("b"))));
    }

    void scopeEndRunsEveryDisposeHookOnce()
    {
        {
            ProviderScope scope;
            // Reading the doubled value builds the counter beneath it, so the hook of a provider
            // that the test did not read itself runs too.
            scope.read(doubledProvider);
        }
        QCOMPARE(g_counterDisposals, 1);
    }

    // The notifier was made first, the line it waits on later, so the line goes first: what
    // runs then finds the notifier already disposed and starts nothing new.
    void atTheScopeEndNotifiersAreDisposedBeforeAnyValueGoes()
    {
        // An optional tells three outcomes apart: empty if the callback did not run, false if it
        // ran too early, true if the notifier was disposed by then.
        std::optional<bool> disposedWhenTheLineClosed;
        {
            ProviderScope scope;
            const NotifierBase* counter = &scope.notifier(counterProvider);
            // read() gives a reference to the scope's own value, so the callback is set on the
            // instance that the scope will destroy. It looks at the notifier during that
            // destruction, so the notifier must be disposed by then but not yet freed.
            scope.read(closingLineProvider).onClose = [&disposedWhenTheLineClosed, counter] {
                disposedWhenTheLineClosed = counter->isDisposed();
            };
        }
        QCOMPARE(disposedWhenTheLineClosed, std::optional<bool>(true));
    }

    void subscriptionMayOutliveTheScope()
    {
        // The use count serves as a probe: it shows whether a copy of the listener, with its
        // captured pointer, still exists somewhere.
        auto held = std::make_shared<int>(0);
        Subscription sub;
        {
            ProviderScope scope;
            sub = scope.listen(counterProvider, [held](const Counter&, const Counter&) {});
            // Two owners: this variable and the copy captured by the listener that the scope
            // stores.
            QCOMPARE(held.use_count(), 2);
        }
        // The scope's end lets go of the listener; the subscription holds nothing of it.
        QCOMPARE(held.use_count(), 1);
        // Cancelling after the scope is gone finds nothing to remove and must not touch the scope.
        sub.cancel();
        QCOMPARE(held.use_count(), 1);
    }

    void aProviderThatNeedsItselfFailsNamingIt_data()
    {
        QTest::addColumn<const Provider<int>*>("provider");
        QTest::addColumn<QString>("message");
        QTest::newRow("watches itself")
            << &selfWatchingProvider << "selfWatchingProvider depends on itself";
        QTest::newRow("reads itself")
            << &selfReadingProvider << "selfReadingProvider depends on itself";
        // The chain runs from cycleOutProvider to cycleBackProvider and back, and the message
        // names the one where it closes, which is the one read first.
        QTest::newRow("through another provider")
            << &cycleOutProvider << "cycleOutProvider depends on itself";
    }
    void aProviderThatNeedsItselfFailsNamingIt()
    {
        QFETCH(const Provider<int>*, provider);
        QFETCH(QString, message);
        ProviderScope scope;
        // The second attempt must fail with the same message, which shows that the first left no
        // mark of a build in progress.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                scope.read(*provider);
                QFAIL("reading must fail");
            } catch (const std::logic_error& e) {
                QCOMPARE(QString::fromUtf8(e.what()), message);
            }
            QVERIFY(!scope.isAlive(*provider));
            // For the third row this is the provider in the middle of the chain, which must not
            // survive its failed build either.
            QVERIFY(!scope.isAlive(cycleBackProvider));
        }
        // Nothing half-built stays behind to disturb the rest of the scope.
        scope.notifier(counterProvider).set(4);
        QCOMPARE(scope.read(doubledProvider), 8);
    }

    void aFailedRebuildKeepsWatchersOnTheLastValueUntilItBuildsAgain()
    {
        ProviderScope scope;
        // Made before the failure so that it catches the message checked below.
        LogRecorder log;
        QList<int> flaky;
        QList<int> watcher;
        Subscription flakySub = scope.listen(flakyProvider, [&](int& v) { flaky.append(v); });
        Subscription watcherSub =
            scope.listen(flakyWatcherProvider, [&](int& v) { watcher.append(v); });
        // The counter is 0, so the flaky value is 1 and its watcher 10; neither list gets an entry
        // for this first value.
        QCOMPARE(scope.read(flakyWatcherProvider), 10);

        // Neither listener hears anything of the failed rebuild; the failure is logged.
        g_sourceDown = true;
        // The listened provider is rebuilt inside this call, and its exception does not come out
        // here; the caller of set() is not the one to handle it.
        scope.notifier(counterProvider).set(1);
        QCOMPARE(flaky, QList<int>{});
        QCOMPARE(watcher, QList<int>{});
        QCOMPARE(log.matching("rebuilding flakyProvider failed: the source is down").size(), 1);
        QVERIFY(!scope.isAlive(flakyProvider));
        // A read tries the build again and passes the error on, both directly and through the
        // watcher; the earlier value is not handed out in its place.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, scope.read(flakyProvider));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, scope.read(flakyWatcherProvider));
        // The rest of the scope goes on.
        QCOMPARE(scope.read(counterProvider).value, 1);
        // Another watcher of the same counter was not held up by the failure: 1 * 2 = 2.
        QCOMPARE(scope.read(doubledProvider), 2);

        // Invalidating it again is a retry, and its listener hears the value it builds.
        g_sourceDown = false;
        scope.invalidate(flakyProvider);
        // The counter is still 1, so the retry builds 1 + 1 = 2.
        QCOMPARE(flaky, QList<int>{2});
        // The watcher builds on its next read, and its listener hears that too.
        QCOMPARE(scope.read(flakyWatcherProvider), 20);
        QCOMPARE(watcher, QList<int>{20});

        // Both follow the counter again.
        scope.notifier(counterProvider).set(5);
        QCOMPARE(flaky, (QList<int>{2, 6}));
        // The counter is 5, so the flaky value is 6 and its watcher 60. Both arrive without a
        // read, so the tie between the two is restored as well.
        QCOMPARE(watcher, (QList<int>{20, 60}));
    }

    void aHookAddedAfterDisposalRunsAtOnce()
    {
        // Declared outside the block because the hook of the second build changes it while the
        // scope is ending.
        int runs = 0;
        {
            ProviderScope scope;
            CounterNotifier& old = scope.notifier(counterProvider);
            scope.invalidate(counterProvider);
            QVERIFY(old.isDisposed());
            old.cleanUpLater([&] { ++runs; });
            // The build this hook belongs to is already over, so keeping it for later would mean
            // that it never runs.
            QCOMPARE(runs, 1);
            QCoreApplication::processEvents(); // releases the old notifier
            // Freeing the old notifier must not run the hook a second time.
            QCOMPARE(runs, 1);
            // The new build's hooks are its own.
            scope.notifier(counterProvider).cleanUpLater([&] { runs += 10; });
            // The new build is still alive, so its hook waits. It adds 10 and not 1, which lets
            // the final 11 show that each hook ran exactly once.
            QCOMPARE(runs, 1);
        }
        QCOMPARE(runs, 11);
    }
};

// The class uses Q_OBJECT inside a .cpp, so the code that moc generates has to be included after
// it, at the end.
ZT_TEST_MAIN(ProviderScopeTest)
#include "ProviderScopeTest.moc"
