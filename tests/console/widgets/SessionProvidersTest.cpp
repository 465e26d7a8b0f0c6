#include "api/access/Privileges.h"
#include "api/access/ProcessableObjects.h"
#include "api/live/AlertsProviders.h"
#include "api/session/AuthNotifier.h"
#include "api/session/UserApi.h"
#include "api/session/UserProfileNotifier.h"
#include "app/LocaleNotifier.h"
#include "app/prefs/PreferenceStoreProvider.h"
#include "app/router/RouterProviders.h"
#include "app/state/ProviderRegistry.h"
#include "areas/company/CompanyNotifier.h"
#include "areas/company/MyCompaniesNotifier.h"
#include "areas/company/employees/EmployeesNotifier.h"
#include "areas/company/hubs/CompanyHubsNotifier.h"
#include "areas/company/installers/InstallerSettingsNotifier.h"
#include "areas/company/policies/EventPolicyNotifier.h"
#include "areas/company/rights/RightsMatrixNotifier.h"
#include "areas/devices/DeviceCardNotifier.h"
#include "areas/devices/DeviceLiveStatesNotifier.h"
#include "areas/devices/ObjectsSubscriptionNotifier.h"
#include "areas/journal/JournalFilterNotifier.h"
#include "areas/monitoring/IncidentContactsNotifier.h"
#include "areas/monitoring/IncidentQueueNotifiers.h"
#include "areas/monitoring/MonitoringPrefsNotifier.h"
#include "areas/monitoring/SleepingObjectsNotifier.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/card/EventFeedNotifier.h"
#include "areas/objects/card/ObjectCardNotifier.h"
#include "areas/objects/facilities/MyFacilitiesNotifier.h"
#include "areas/objects/trash/TrashNotifier.h"
#include "areas/relay/RelayController.h"
#include "areas/support/SupportTicketsNotifier.h"
#include "console/tray/TrayService.h"
#include "console/widgets/ConsoleAreas.h"
#include "support/Await.h"
#include "support/FakeDesktop.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <algorithm>

using namespace zt;
using namespace zt::testing;

namespace {

// One provider's value as the signed-in console built it. Holding it keeps its address from
// being taken by a rebuilt value.
struct BuiltBefore
{
    const ProviderBase* provider;
    std::shared_ptr<void> value;
};

// A console root signed in as the operator on the service double, with every registered
// provider built.
struct SignedInConsole
{
    FakeDesktop desktop;
    SignedIn session{{.overrides = desktop.overrides() << consoleAreas().routesOverride()}};

    ProviderScope& scope() { return *session.scope; }
    AuthNotifier& auth() { return scope().notifier(authProvider); }
};

// Named by the provider itself rather than by its name: the reference links the provider's
// definition into this test, so it is registered whatever else the test happens to pull in.
int positionOf(const ProviderBase& provider)
{
    const auto order = ProviderRegistry::resetBy(SessionChange::signOut);
    const auto found = std::find_if(order.begin(), order.end(), [&provider](const auto& entry) {
        return entry.provider == &provider;
    });
    return found == order.end() ? -1 : int(found - order.begin());
}

// What a definition is: a value made once, a notifier with its state, or a family of either
// with one member per argument.
enum class Kind
{
    plain,
    notifier,
    family,
};

template <class T> Kind kindOf(const Provider<T>&)
{
    return Kind::plain;
}
template <class N> Kind kindOf(const NotifierProvider<N>&)
{
    return Kind::notifier;
}
template <class T, class A> Kind kindOf(const ProviderFamily<T, A>&)
{
    return Kind::family;
}
template <class N, class A> Kind kindOf(const NotifierFamily<N, A>&)
{
    return Kind::family;
}

// How long a value lives: as long as the root scope, or until the session's end that resets
// it.
enum class Lifetime
{
    root,
    session,
    signOutOnly,
    companySwitchOnly,
};

Lifetime lifetimeOf(const std::optional<SessionScope>& session)
{
    if (!session)
        return Lifetime::root;
    if (session->onSignOut && session->onCompanySwitch)
        return Lifetime::session;
    return session->onSignOut ? Lifetime::signOutOnly : Lifetime::companySwitchOnly;
}

struct TableRow
{
    QString name;
    Kind kind;
    std::optional<SessionScope> session;
};

template <class P> TableRow rowOf(const P& provider)
{
    return {QString::fromUtf8(provider.name()), kindOf(provider), provider.session()};
}

QStringList namesResetBy(SessionChange change, const QStringList& among)
{
    QStringList seen;
    for (const ProviderRegistry::Entry& entry : ProviderRegistry::resetBy(change)) {
        if (among.contains(QString::fromUtf8(entry.name())))
            seen << QString::fromUtf8(entry.name());
    }
    return seen;
}

} // namespace

Q_DECLARE_METATYPE(SessionChange)
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Lifetime)
Q_DECLARE_METATYPE(TableRow)

class SessionProvidersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aSessionChangeResetsExactlyTheSessionProviders_data()
    {
        QTest::addColumn<SessionChange>("change");
        QTest::newRow("sign-out") << SessionChange::signOut;
        QTest::newRow("company switch") << SessionChange::companySwitch;
    }

    void aSessionChangeResetsExactlyTheSessionProviders()
    {
        QFETCH(SessionChange, change);
        SignedInConsole console;
        ProviderScope& scope = console.scope();

        std::vector<BuiltBefore> built;
        int sessionScoped = 0;
        for (const ProviderRegistry::Entry& entry : ProviderRegistry::all()) {
            // A family's members are made on demand; the family case below shows they go with
            // their family.
            if (!entry.provider)
                continue;
            try {
                built.push_back({entry.provider, scope.element(*entry.provider).value()});
            } catch (const std::exception& error) {
                QFAIL(qPrintable(QStringLiteral("%1 does not build in a console root: %2")
                                     .arg(entry.name(), error.what())));
            }
            sessionScoped += entry.isSessionScoped();
        }
        QVERIFY(sessionScoped >= 2);

        if (change == SessionChange::signOut) {
            QVERIFY(await(console.auth().forceSignOut()));
            QVERIFY(!scope.read(authProvider).session);
        } else {
            QVERIFY(await(console.auth().switchCompany(std::nullopt, true)));
            QVERIFY(scope.read(authProvider).session->personal);
        }

        for (const BuiltBefore& before : built) {
            const bool kept = scope.isAlive(*before.provider) &&
                              scope.element(*before.provider).value() == before.value;
            const auto& scope = before.provider->session();
            const bool ended = scope && scope->resetBy(change);
            QVERIFY2(kept != ended,
                     qPrintable(QStringLiteral("%1 %2").arg(
                         before.provider->name(), ended ? "belongs to what ended but was kept"
                                                        : "outlives the change but was reset")));
        }
    }

    void aSessionFamilyGoesAsAWhole()
    {
        const ProviderFamily<int, QString> perObject{
            "perObjectForTest", SessionScope{100},
            [](Ref&, const QString& id) { return std::make_shared<int>(id.size()); }};
        SignedInConsole console;
        ProviderScope& scope = console.scope();
        scope.read(perObject("a"));
        scope.read(perObject("bb"));
        QVERIFY(await(console.auth().forceSignOut()));
        QVERIFY(!scope.isAlive(perObject("a")));
        QVERIFY(!scope.isAlive(perObject("bb")));
    }

    // What the alerts channel feeds belongs to the session: the objects list, then the device
    // card, then the journal.
    void theLiveFedNotifiersGoWithTheSession()
    {
        const int objects = positionOf(objectsListProvider);
        const int card = positionOf(deviceCardProvider);
        const int journal = positionOf(journalFilterProvider);
        QVERIFY(objects > positionOf(privilegesProvider));
        QVERIFY(objects < card);
        QVERIFY(card < journal);
    }

    // The company-scoped state goes in this order on a switch: the company list, the company,
    // the privileges and granted objects, the objects, their bin and a personal account's
    // facilities, the device card, the journal, both queues, the object feeds and contacts, the
    // support tickets. The profile stays.
    void aCompanySwitchResetsInItsOrder()
    {
        // Named by the providers themselves, which links each of them into this test.
        const QStringList expected{
            myCompaniesProvider.name(),      companyProvider.name(),
            privilegesProvider.name(),       processableObjectsProvider.name(),
            objectsListProvider.name(),      trashProvider.name(),
            myFacilitiesProvider.name(),     deviceCardProvider.name(),
            journalFilterProvider.name(),    incidentQueueProvider.name(),
            inWorkIncidentsProvider.name(),  objectEventFeedProvider.name(),
            incidentContactsProvider.name(), supportTicketsProvider.name()};
        QStringList seen;
        for (const ProviderRegistry::Entry& entry :
             ProviderRegistry::resetBy(SessionChange::companySwitch)) {
            if (expected.contains(QString::fromUtf8(entry.name())))
                seen << QString::fromUtf8(entry.name());
            QVERIFY(entry.provider != &userProfileProvider);
        }
        QCOMPARE(seen, expected);
    }

    // What belongs to one company goes with it, whichever way the session ends: the company,
    // its rights matrix, employees and event policies, the objects the user may process, its hubs,
    // the installers' reach, and the object and device cards.
    void theCompanyScopedStateGoesWithEitherChange_data()
    {
        QTest::addColumn<SessionChange>("change");
        QTest::newRow("sign-out") << SessionChange::signOut;
        QTest::newRow("company switch") << SessionChange::companySwitch;
    }
    void theCompanyScopedStateGoesWithEitherChange()
    {
        QFETCH(SessionChange, change);
        const QStringList companyScoped{
            companyProvider.name(),     rightsMatrixProvider.name(),
            employeesProvider.name(),   processableObjectsProvider.name(),
            companyHubsProvider.name(), installerSettingsProvider.name(),
            objectCardProvider.name(),  deviceCardProvider.name()};
        QStringList seen = namesResetBy(change, companyScoped);
        seen.sort();
        QStringList expected = companyScoped;
        expected.sort();
        QCOMPARE(seen, expected);
    }

    // The next user of the console never sees the deleted objects of the company before.
    void aSessionChangeEmptiesTheBin_data()
    {
        QTest::addColumn<SessionChange>("change");
        QTest::newRow("sign-out") << SessionChange::signOut;
        QTest::newRow("company switch") << SessionChange::companySwitch;
    }
    void aSessionChangeEmptiesTheBin()
    {
        QFETCH(SessionChange, change);
        SignedInConsole console;
        ProviderScope& scope = console.scope();
        scope.notifier(trashProvider).restoreTrashedObject(QStringLiteral("n-501"));
        QVERIFY(awaitUntil([&] { return scope.read(trashProvider).message.has_value(); }));
        if (change == SessionChange::signOut)
            QVERIFY(await(console.auth().forceSignOut()));
        else
            QVERIFY(await(console.auth().switchCompany(std::nullopt, true)));
        QCOMPARE(scope.read(trashProvider), TrashState{});
    }

    void aCompanySwitchClearsTheTicketFilter()
    {
        SignedInConsole console;
        ProviderScope& scope = console.scope();
        scope.notifier(supportTicketsProvider).setTicketStatusFilter(QStringLiteral("OPEN"));
        QVERIFY(await(console.auth().switchCompany(std::nullopt, true)));
        QCOMPARE(scope.read(supportTicketsProvider).statusFilter, std::nullopt);
    }

    // The console's app-wide providers: what each is and how long it lives. The reset test
    // above shows that each change resets exactly what is declared session-scoped, so these rows
    // pin what the two changes end.
    void eachAppWideProviderHasItsKindAndLifetime_data()
    {
        QTest::addColumn<TableRow>("row");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Lifetime>("lifetime");
        const auto add = [](const TableRow& row, Kind kind, Lifetime lifetime) {
            QTest::newRow(qPrintable(row.name)) << row << kind << lifetime;
        };
        add(rowOf(preferenceStoreProvider), Kind::plain, Lifetime::root);
        add(rowOf(routerProvider), Kind::plain, Lifetime::root);
        add(rowOf(trayServiceProvider), Kind::plain, Lifetime::root);
        add(rowOf(userApiProvider), Kind::plain, Lifetime::root);
        add(rowOf(localeProvider), Kind::notifier, Lifetime::root);
        add(rowOf(monitoringPrefsProvider), Kind::notifier, Lifetime::root);
        add(rowOf(authProvider), Kind::notifier, Lifetime::root);
        add(rowOf(privilegesProvider), Kind::notifier, Lifetime::session);
        // The companies load asynchronously into their notifier's state.
        add(rowOf(myCompaniesProvider), Kind::notifier, Lifetime::session);
        // The channel holds no state value of its own: a plain value, the socket itself.
        add(rowOf(alertsSocketProvider), Kind::plain, Lifetime::root);
        add(rowOf(alertsSocketFactoryProvider), Kind::plain, Lifetime::root);
        add(rowOf(objectsSubscriptionProvider), Kind::notifier, Lifetime::root);
        add(rowOf(deviceLiveStatesProvider), Kind::notifier, Lifetime::root);
        add(rowOf(incidentQueueProvider), Kind::notifier, Lifetime::session);
        add(rowOf(inWorkIncidentsProvider), Kind::notifier, Lifetime::session);
        add(rowOf(monitoringTabProvider), Kind::notifier, Lifetime::root);
        add(rowOf(sleepingObjectsProvider), Kind::notifier, Lifetime::session);
        add(rowOf(journalFilterProvider), Kind::notifier, Lifetime::session);
        add(rowOf(objectsListProvider), Kind::notifier, Lifetime::session);
        // The bin shows the company's deleted objects, their names and reasons.
        add(rowOf(trashProvider), Kind::notifier, Lifetime::session);
        // A personal account's own devices and virtual objects.
        add(rowOf(myFacilitiesProvider), Kind::notifier, Lifetime::session);
        add(rowOf(deviceCardProvider), Kind::notifier, Lifetime::session);
        add(rowOf(companyProvider), Kind::notifier, Lifetime::session);
        add(rowOf(relayControllerProvider), Kind::notifier, Lifetime::root);
        // Those the two changes reset besides, defined with their own rules.
        add(rowOf(userProfileProvider), Kind::notifier, Lifetime::signOutOnly);
        // Also gone with a sign-out: it follows the session it watches.
        add(rowOf(processableObjectsProvider), Kind::notifier, Lifetime::session);
        add(rowOf(objectEventFeedProvider), Kind::family, Lifetime::session);
        add(rowOf(incidentContactsProvider), Kind::family, Lifetime::session);
        add(rowOf(supportTicketsProvider), Kind::notifier, Lifetime::session);
    }

    void eachAppWideProviderHasItsKindAndLifetime()
    {
        QFETCH(TableRow, row);
        QFETCH(Kind, kind);
        QFETCH(Lifetime, lifetime);
        QCOMPARE(row.kind, kind);
        QCOMPARE(lifetimeOf(row.session), lifetime);
        bool registered = false;
        for (const ProviderRegistry::Entry& entry : ProviderRegistry::all())
            registered = registered || QString::fromUtf8(entry.name()) == row.name;
        QVERIFY(registered);
    }

    // Each change resets in its own order: the sign-out from the profile on, the company switch
    // the same without the profile; the granted objects follow the privileges.
    void eachChangeResetsInItsOrder_data()
    {
        QTest::addColumn<SessionChange>("change");
        QTest::addColumn<QStringList>("order");
        const QStringList tail{objectsListProvider.name(),     trashProvider.name(),
                               myFacilitiesProvider.name(),    deviceCardProvider.name(),
                               journalFilterProvider.name(),   incidentQueueProvider.name(),
                               inWorkIncidentsProvider.name(), sleepingObjectsProvider.name(),
                               objectEventFeedProvider.name(), incidentContactsProvider.name(),
                               supportTicketsProvider.name()};
        QTest::newRow("sign-out") << SessionChange::signOut
                                  << (QStringList{userProfileProvider.name(),
                                                  myCompaniesProvider.name(),
                                                  companyProvider.name(), privilegesProvider.name(),
                                                  processableObjectsProvider.name()}
                                      << tail);
        QTest::newRow("company switch")
            << SessionChange::companySwitch
            << (QStringList{myCompaniesProvider.name(), companyProvider.name(),
                            privilegesProvider.name(), processableObjectsProvider.name()}
                << tail);
    }

    void eachChangeResetsInItsOrder()
    {
        QFETCH(SessionChange, change);
        QFETCH(QStringList, order);
        QStringList all = order;
        all << userProfileProvider.name();
        QCOMPARE(namesResetBy(change, all), order);
    }

    void theProfileTheCompanyAndThePrivilegesAreResetInThatOrder()
    {
        const int profile = positionOf(userProfileProvider);
        const int company = positionOf(companyProvider);
        const int privileges = positionOf(privilegesProvider);
        QVERIFY(profile >= 0);
        QVERIFY(profile < company);
        QVERIFY(company < privileges);
    }
};

ZT_TEST_MAIN(SessionProvidersTest)
#include "SessionProvidersTest.moc"
