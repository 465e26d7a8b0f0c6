/*
 * Checks which location the console's routes and session guard allow for a given session. Some
 * tests run a live router: they put a session into the scripted auth, navigate, and read where the
 * router ended up. The others ask the guard directly, with a session and a path, for its redirect
 * or for the home location. The last one builds a catalogue with clashing areas and expects it to
 * be refused. No widgets are created, so a failure here points at the routing rules and not at a
 * page.
 */
#include "api/session/AuthNotifier.h"
#include "app/router/RouterProviders.h"
#include "console/widgets/ConsoleAreas.h"
#include "support/ScriptedAuth.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

namespace {

// A root scope with the console's routes and a session the test puts in place.
struct RoutedConsole
{
    // The scripted auth must be among the overrides, because auth() casts the notifier to that
    // type without a check.
    RoutedConsole() : scope({scriptedAuth(), consoleAreas().routesOverride()}) {}
    ScriptedAuth& auth() { return static_cast<ScriptedAuth&>(scope.notifier(authProvider)); }
    Router& router() { return scope.read(routerProvider); }
    QString at() { return router().state().location.toString(); }
    ProviderScope scope;
};

// Builds the smallest area that can be registered: one route and a fixed AppArea, so two results
// differ only in the name and pattern passed in.
AreaRegistration areaWith(const QString& name, const QString& pattern)
{
    return {.name = name, .routes = {AreaRoute{.pattern = pattern, .area = AppArea::journal}}};
}

} // namespace

class ConsoleRoutesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsOnSignInAndFollowsTheSession()
    {
        RoutedConsole console;
        QCOMPARE(console.at(), QString("/"));
        console.router().go("/journal");
        QCOMPARE(console.at(), QString("/"));
        // The sign-in leads to the home section and not to the journal asked for while signed out:
        // a refused target is not remembered.
        console.auth().put(signedInAs({"OPERATOR"}));
        QCOMPARE(console.at(), QString("/monitoring"));
        console.router().go("/journal");
        // A change that keeps the user allowed here leaves the location alone.
        AuthState refreshed = signedInAs({"OPERATOR"});
        // Only the token differs from the session already in place, as after a token refresh. If
        // every auth change sent the user home, the location would fall back from /journal to
        // /monitoring.
        refreshed.session->accessToken = "b";
        console.auth().put(refreshed);
        QCOMPARE(console.at(), QString("/journal"));
        console.auth().put(AuthState::signedOut());
        QCOMPARE(console.at(), QString("/"));
    }

    void detailAndRetiredRoutes()
    {
        RoutedConsole console;
        console.auth().put(signedInAs({"GBR"}));
        // The response team has no objects area, which this path belongs to, so the guard sends it
        // to its own home.
        console.router().go("/engineer-devices/77");
        QCOMPARE(console.at(), QString("/navigation-map"));
        console.auth().put(signedInAs({"OPERATOR"}));
        // A retired path leads to the section above it instead of ending as not found.
        console.router().go("/monitoring/hub-templates");
        QCOMPARE(console.at(), QString("/monitoring"));
        // The guard leaves unknown paths alone for a signed-in user, so it is the router that
        // reports the error.
        console.router().go("/no/such/page");
        QCOMPARE(console.router().state().error, RouterState::Error::notFound);
    }

    void guardSendsEveryLocationWhereItBelongs_data()
    {
        QTest::addColumn<QVariant>("who");
        QTest::addColumn<QString>("location");
        // An empty string means that the guard lets the location stand.
        QTest::addColumn<QString>("redirect");
        // An invalid QVariant marks the signed-out rows; the test turns it into
        // AuthState::signedOut().
        const QVariant out;
        auto as = [](QStringList roles, bool personal = false) {
            return QVariant::fromValue(signedInAs(std::move(roles), personal));
        };
        QTest::newRow("signed out, sign-in stays") << out << "/"
                                                   << "";
        QTest::newRow("signed out, registration stays") << out << "/register"
                                                        << "";
        QTest::newRow("signed out, section goes to sign-in") << out << "/monitoring"
                                                             << "/";
        QTest::newRow("signed out, unknown path goes to sign-in") << out << "/nowhere"
                                                                  << "/";
        QTest::newRow("operator on sign-in goes home") << as({"OPERATOR"}) << "/"
                                                       << "/monitoring";
        QTest::newRow("operator on registration goes home") << as({"OPERATOR"}) << "/register"
                                                            << "/monitoring";
        QTest::newRow("operator stays in the journal") << as({"OPERATOR"}) << "/journal"
                                                       << "";
        QTest::newRow("operator has no trash") << as({"OPERATOR"}) << "/trash"
                                               << "/monitoring";
        QTest::newRow("response team goes to the map") << as({"GBR"}) << "/monitoring"
                                                       << "/navigation-map";
        QTest::newRow("personal user goes to objects") << as({"PERSONAL_USER"}) << "/journal"
                                                       << "/objects";
        // The personal flag is set while the role stays OPERATOR, and the journal remains open:
        // access follows the roles, not the flag.
        QTest::newRow("personal claim alone keeps the role's areas")
            << as({"OPERATOR"}, true) << "/journal"
            << "";
        QTest::newRow("engineer below objects")
            << as({"INSTALLATION_ENGINEER"}) << "/objects/h-1/devices"
            << "";
        QTest::newRow("engineer has no trash") << as({"INSTALLATION_ENGINEER"}) << "/trash"
                                               << "/objects";
        // This path belongs to the objects area although it does not begin with /objects, so an
        // area can own more than one prefix.
        QTest::newRow("further prefix of objects")
            << as({"INSTALLATION_ENGINEER"}) << "/engineer-devices/77"
            << "";
        QTest::newRow("further prefix, no objects area") << as({"GBR"}) << "/engineer-devices/77"
                                                         << "/navigation-map";
        // A plain starts-with test would count /objectsX as part of /objects and send this role to
        // /navigation-map. A prefix matches only whole path segments, so the path belongs to no
        // area and stays.
        QTest::newRow("route prefix needs a slash") << as({"GBR"}) << "/objectsX"
                                                    << "";
        QTest::newRow("unknown location stays for the signed in") << as({"GBR"}) << "/nowhere"
                                                                  << "";
    }
    void guardSendsEveryLocationWhereItBelongs()
    {
        QFETCH(QVariant, who);
        QFETCH(QString, location);
        QFETCH(QString, redirect);
        const AuthState state = who.isValid() ? who.value<AuthState>() : AuthState::signedOut();
        // The guard returns an empty optional when no redirect is needed, and value_or turns that
        // into the empty string used in the table.
        QCOMPARE(consoleAreas().guard().redirect(state, location).value_or(QString()), redirect);
    }

    void homeIsTheFirstSectionTheRolesOpen()
    {
        const SessionGuard& guard = consoleAreas().guard();
        // Even without a session the home is a section, not the sign-in page; sending signed-out
        // users to "/" is the work of redirect().
        QCOMPARE(guard.homeLocation(AuthState::signedOut()), QString("/monitoring"));
        QCOMPARE(guard.homeLocation(signedInAs({"HEAD_OF_INSTALLATION"})), QString("/objects"));
        QCOMPARE(guard.homeLocation(signedInAs({"GBR"})), QString("/navigation-map"));
    }

    void twoAreasMayNotClaimOneRoute()
    {
        // The names differ and only the pattern is shared, so it is the route that clashes. The
        // constructor itself throws, which means a catalogue with an ambiguous route never comes
        // into being.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, AreaCatalogue({areaWith("first", "/journal"),
                                                                  areaWith("second", "/journal")}));
    }
};

ZT_TEST_MAIN(ConsoleRoutesTest)
#include "ConsoleRoutesTest.moc"
