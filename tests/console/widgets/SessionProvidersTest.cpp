#include "api/access/Privileges.h"
#include "api/access/ProcessableObjects.h"
#include "api/session/AuthNotifier.h"
#include "api/session/UserProfileNotifier.h"
#include "app/state/ProviderRegistry.h"
#include "areas/company/CompanyNotifier.h"
#include "areas/company/MyCompaniesNotifier.h"
#include "areas/devices/DeviceCardNotifier.h"
#include "areas/journal/JournalFilterNotifier.h"
#include "areas/monitoring/IncidentContactsNotifier.h"
#include "areas/monitoring/IncidentQueueNotifiers.h"
#include "areas/monitoring/ObjectEventsNotifier.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/support/SupportTicketsNotifier.h"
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

} // namespace

Q_DECLARE_METATYPE(SessionChange)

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
    // the privileges and granted objects, the objects, the device card, the journal, both
    // queues, the object feeds and contacts, the support tickets. The profile stays.
    void aCompanySwitchResetsInItsOrder()
    {
        // Named by the providers themselves, which links each of them into this test.
        const QStringList expected{
            myCompaniesProvider.name(),      companyProvider.name(),
            privilegesProvider.name(),       processableObjectsProvider.name(),
            objectsListProvider.name(),      deviceCardProvider.name(),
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

    void aCompanySwitchClearsTheTicketFilter()
    {
        SignedInConsole console;
        ProviderScope& scope = console.scope();
        scope.notifier(supportTicketsProvider).setStatusFilter(QStringLiteral("OPEN"));
        QVERIFY(await(console.auth().switchCompany(std::nullopt, true)));
        QCOMPARE(scope.read(supportTicketsProvider).statusFilter, SupportTicketsState::allStatuses);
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
