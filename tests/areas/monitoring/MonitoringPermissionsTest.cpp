/*
 * Checks the providers that tell whether an operator may process one object or anything at all,
 * derived from a read-only flag and a set of object numbers. Two fake notifiers replace the
 * sources of these inputs inside a provider scope, so a test picks both and reads the derived
 * answers. A table covers the fixed combinations, and a second test replaces the set while
 * listeners are attached and checks what they hear.
 */
#include "areas/monitoring/MonitoringPermissions.h"

#include "api/access/Privileges.h"
#include "api/access/ProcessableObjects.h"
#include "support/TestMain.h"

using namespace zt;

namespace {

using Processable = AsyncValue<QSet<QString>>;

// Reports the privileges as already loaded, so the derived providers work from a settled flag.
class FixedPrivileges : public PrivilegesNotifier
{
public:
    explicit FixedPrivileges(bool readonlyOperator) : m_readonly(readonlyOperator) {}

protected:
    PrivilegesState build() override
    {
        PrivilegesState state;
        state.loaded = true;
        state.readonlyOperator = m_readonly;
        return state;
    }

private:
    bool m_readonly;
};

class SettableProcessable : public ProcessableObjectsNotifier
{
public:
    explicit SettableProcessable(Processable first) : m_first(std::move(first)) {}
    // Goes through setState on the live notifier, so providers derived from the set are recomputed
    // and their listeners are told.
    void put(Processable value) { setState(std::move(value)); }

protected:
    Processable build() override { return m_first; }

private:
    Processable m_first;
};

// A root whose privileges and processable objects the test decides.
struct PermissionScope
{
    PermissionScope(bool readonlyOperator, Processable processable)
        : scope({privilegesProvider.overrideWith([readonlyOperator] {
                     // The flag is captured by value because the scope keeps this factory after
                     // the constructor's parameters are gone.
                     return std::make_shared<FixedPrivileges>(readonlyOperator);
                 }),
                 processableObjectsProvider.overrideWith(
                     [processable] { return std::make_shared<SettableProcessable>(processable); })})
    {
    }

    SettableProcessable& processable()
    {
        // The cast holds only because the constructor overrides this provider with a
        // SettableProcessable.
        return static_cast<SettableProcessable&>(scope.notifier(processableObjectsProvider));
    }

    ProviderScope scope;
};

// Gives a set that has arrived, even when it is empty; a default Processable{} is used for one
// still loading.
Processable loaded(QStringList numbers)
{
    return Processable::ready(QSet<QString>(numbers.begin(), numbers.end()));
}

} // namespace

// Lets a test table store this type in a column and fetch it back. The macro has to stand outside
// any namespace.
Q_DECLARE_METATYPE(Processable)

class MonitoringPermissionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void whoMayProcessWhat_data()
    {
        QTest::addColumn<bool>("readonlyOperator");
        QTest::addColumn<Processable>("processable");
        QTest::addColumn<QString>("objectNumber");
        QTest::addColumn<bool>("canProcessObject");
        QTest::addColumn<bool>("canProcessAny");

        // Whatever the set holds, or while it loads, an ordinary operator is never held back.
        QTest::newRow("operator, set loading") << false << Processable{} << "101" << true << true;
        QTest::newRow("operator, number not listed")
            << false << loaded({"5"}) << "101" << true << true;
        QTest::newRow("operator, empty number") << false << loaded({}) << "" << true << true;

        // With no set yet there is nothing to match against, so a read-only operator is refused
        // both ways.
        QTest::newRow("read-only, set loading") << true << Processable{} << "101" << false << false;
        QTest::newRow("read-only, number listed")
            << true << loaded({"101", "102"}) << "101" << true << true;
        // The two answers part here: 999 is not in the set, but the set is not empty, so something
        // can still be processed.
        QTest::newRow("read-only, number not listed")
            << true << loaded({"101"}) << "999" << false << true;
        // Even a set that happens to hold an empty text does not make a missing number match.
        QTest::newRow("read-only, empty number")
            << true << loaded({"", "101"}) << "" << false << true;
        QTest::newRow("read-only, set failed to load")
            << true << loaded({}) << "101" << false << false;
    }

    void whoMayProcessWhat()
    {
        QFETCH(bool, readonlyOperator);
        QFETCH(Processable, processable);
        QFETCH(QString, objectNumber);
        QFETCH(bool, canProcessObject);
        QFETCH(bool, canProcessAny);
        PermissionScope f(readonlyOperator, processable);
        // Shows first that the faked flag reached the providers, since the next two results depend
        // on it.
        QCOMPARE(f.scope.read(isReadonlyOperatorProvider), readonlyOperator);
        QCOMPARE(f.scope.read(canProcessObjectProvider(objectNumber)), canProcessObject);
        QCOMPARE(f.scope.read(canProcessAnyProvider), canProcessAny);
    }

    // A read-only operator can act as soon as the set arrives, and the screens hear it.
    void theSetArrivingLiftsTheRestriction()
    {
        PermissionScope f(true, Processable{});
        QList<bool> objectHeard;
        QList<bool> anyHeard;
        const Subscription object = f.scope.listen(canProcessObjectProvider("101"),
                                                   [&](bool& can) { objectHeard.append(can); });
        const Subscription any =
            f.scope.listen(canProcessAnyProvider, [&](bool& can) { anyHeard.append(can); });
        // Both answers start as false, so the true heard later is a real change.
        QVERIFY(!f.scope.read(canProcessObjectProvider("101")));
        QVERIFY(!f.scope.read(canProcessAnyProvider));

        f.processable().put(loaded({"101"}));

        // One entry each: the listeners were not called with the initial false, and the change was
        // reported once.
        QCOMPARE(objectHeard, QList<bool>{true});
        QCOMPARE(anyHeard, QList<bool>{true});
        // The restriction is lifted per number, so 102 stays refused while the set holds only 101.
        QVERIFY(!f.scope.read(canProcessObjectProvider("102")));
    }
};

ZT_TEST_MAIN(MonitoringPermissionsTest)
#include "MonitoringPermissionsTest.moc"
