/*
 * Checks how a start route is picked from the command line and how it is then opened as users sign
 * in. The first test is a table over developmentStartRoute, a call on an argument list and a
 * release flag that answers an optional route. The second puts sessions into a scripted auth
 * notifier and reads back, through the router of the same scope, where each change led.
 */
#include "console/widgets/DevelopmentStartRoute.h"
#include "api/session/AuthNotifier.h"
#include "app/router/RouterProviders.h"
#include "console/widgets/ConsoleAreas.h"
#include "support/ScriptedAuth.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

class DevelopmentStartRouteTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Only a development build takes the place, and only a path of the console's own routes.
    void theCommandLineNamesAPlace_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("release");
        QTest::addColumn<QString>("route");
        // Stands for an empty optional: value_or in the test fills in the same text, so both
        // spellings must agree. It has no leading slash, so no route expected here can be mistaken
        // for it.
        const QString none = QStringLiteral("<none>");
        QTest::newRow("the map") << QStringList{"zt", "--open=/navigation-map"} << false
                                 << "/navigation-map";
        QTest::newRow("with a query") << QStringList{"zt", "--open=/monitoring?tab=active"} << false
                                      << "/monitoring?tab=active";
        QTest::newRow("the last one wins")
            << QStringList{"zt", "--open=/journal", "--open=/objects"} << false << "/objects";
        QTest::newRow("a release build")
            << QStringList{"zt", "--open=/navigation-map"} << true << none;
        QTest::newRow("nothing asked")
            << QStringList{"zt", "-platform", "offscreen"} << false << none;
        // The option sits at index 0, where the program's name belongs, so it must not be read as
        // a request.
        QTest::newRow("the program's own name") << QStringList{"--open=/journal"} << false << none;
        QTest::newRow("no leading slash")
            << QStringList{"zt", "--open=navigation-map"} << false << none;
        QTest::newRow("another site")
            << QStringList{"zt", "--open=https://example.org/"} << false << none;
        // It passes a bare check for a leading slash, yet a URL starting with // names a host.
        QTest::newRow("a host after //")
            << QStringList{"zt", "--open=//example.org/x"} << false << none;
        QTest::newRow("a control character")
            << QStringList{"zt", "--open=/journal\n/objects"} << false << none;
        QTest::newRow("empty") << QStringList{"zt", "--open="} << false << none;
    }
    void theCommandLineNamesAPlace()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, release);
        QFETCH(QString, route);
        QCOMPARE(developmentStartRoute(arguments, release).value_or("<none>"), route);
    }

    // The place opens at every sign-in, and at once for a session already there; the guard
    // still sends a user who may not be there home.
    void thePlaceOpensAtEverySignIn()
    {
        ProviderScope scope({scriptedAuth(), consoleAreas().routesOverride()});
        auto& auth = static_cast<ScriptedAuth&>(scope.notifier(authProvider));
        const auto at = [&scope] { return scope.read(routerProvider).state().location.toString(); };
        auth.put(signedInAs({"OWNER"}));
        // The session is already there, so this call must open the place itself. The subscription
        // is held in a local to last through the sign-ins below.
        Subscription opening = openOnEverySignIn(scope, "/navigation-map");
        QCOMPARE(at(), QString("/navigation-map"));
        scope.read(routerProvider).go("/journal");
        auth.put(AuthState::signedOut());
        QCOMPARE(at(), QString("/"));
        auth.put(signedInAs({"OWNER"}));
        QCOMPARE(at(), QString("/navigation-map"));

        auth.put(AuthState::signedOut());
        // This role may not see the map, so the guard has the last word and the user lands on
        // /monitoring.
        auth.put(signedInAs({"OPERATOR"}));
        QCOMPARE(at(), QString("/monitoring"));
    }
};

ZT_WIDGET_TEST_MAIN(DevelopmentStartRouteTest)
#include "DevelopmentStartRouteTest.moc"
