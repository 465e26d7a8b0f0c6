/*
 * Checks where the router ends up when the session, the role or the requested path changes, and
 * how page arguments are read from a location and written into one. Tests that need a session put
 * an AuthState into a scripted notifier, and the router follows it within the same call, so the
 * location is compared directly afterwards. The incident test needs no router: it builds a
 * location and parses it back.
 */
#include "api/routes/ConsoleRoutes.h"
#include "api/session/AuthNotifier.h"
#include "support/ScriptedAuth.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

namespace {

struct Console
{
    Console() : scope({authProvider.overrideWith([] { return std::make_shared<ScriptedAuth>(); })})
    {
    }
    // The cast holds because the constructor overrides authProvider with a ScriptedAuth.
    ScriptedAuth& auth() { return static_cast<ScriptedAuth&>(scope.notifier(authProvider)); }
    Router& router() { return scope.read(routerProvider); }
    QString at() { return router().state().location.toString(); }
    ProviderScope scope;
};

} // namespace

class ConsoleRoutesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsOnSignInAndFollowsTheSession()
    {
        Console console;
        QCOMPARE(console.at(), QString("/"));
        // Without a session the request is turned back to the sign-in page, and the later sign-in
        // leads to /monitoring, not to the page asked for here.
        console.router().go("/journal");
        QCOMPARE(console.at(), QString("/"));
        console.auth().put(signedInAs({"OPERATOR"}));
        QCOMPARE(console.at(), QString("/monitoring"));
        console.router().go("/journal");
        // A change that keeps the user allowed here leaves the location alone.
        AuthState refreshed = signedInAs({"OPERATOR"});
        // The token changes and the role does not, so the router sees a new state that still
        // permits /journal.
        refreshed.session->accessToken = "b";
        console.auth().put(refreshed);
        QCOMPARE(console.at(), QString("/journal"));
        console.auth().put(AuthState::signedOut());
        QCOMPARE(console.at(), QString("/"));
    }

    void objectsPageArguments_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("hubId");
        QTest::addColumn<int>("partition");
        QTest::newRow("hub and partition") << "/objects?hubId=H12&partition=3"
                                           << "H12" << 3;
        // In this table -1 stands for "no partition": the bad number drops the partition alone and
        // the hub is kept.
        QTest::newRow("partition not a number") << "/objects?hubId=H12&partition=x"
                                                << "H12" << -1;
        QTest::newRow("nothing") << "/objects"
                                 << "" << -1;
        // Here the hub comes from the path segment, not from a query parameter.
        QTest::newRow("engineer devices") << "/engineer-devices/77"
                                          << "77" << -1;
    }
    void objectsPageArguments()
    {
        QFETCH(QString, location);
        QFETCH(QString, hubId);
        QFETCH(int, partition);
        Console console;
        // The role has to be admitted to both /objects and /engineer-devices, otherwise a redirect
        // would replace the location before its arguments are read.
        console.auth().put(signedInAs({"INSTALLATION_ENGINEER"}));
        console.router().go(location);
        const ObjectsPageArgs args = objectsPageArgs(console.router().state());
        QCOMPARE(args.hubId.value_or(QString()), hubId);
        QCOMPARE(args.partition.value_or(-1), partition);
    }

    void detailAndRetiredRoutes()
    {
        Console console;
        console.auth().put(signedInAs({"GBR"}));
        // Three outcomes follow: a page closed to the role leads to that role's own page, a
        // retired path leads to /monitoring, and an unknown path sets an error in the router
        // state.
        console.router().go("/engineer-devices/77");
        QCOMPARE(console.at(), QString("/navigation-map"));
        console.auth().put(signedInAs({"OPERATOR"}));
        console.router().go("/monitoring/hub-templates");
        QCOMPARE(console.at(), QString("/monitoring"));
        console.router().go("/no/such/page");
        QCOMPARE(console.router().state().error, RouterState::Error::notFound);
    }

    void theIncidentLocationKeepsItsIdWhole_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("at");
        QTest::newRow("plain") << "42" << QString();
        // The colons and the plus sign of the offset must come back from the query unchanged.
        QTest::newRow("with a time") << "42"
                                     << "2026-12-16T10:00:00+05:00";
        // Put in unescaped, the & would start another parameter and the # would begin the
        // fragment, so the id would read back as 7.
        QTest::newRow("an id that would add parameters") << "7&tab=sleep#x" << QString();
        QTest::newRow("spaces and non-Latin") << "инц 9/1" << QString();
    }

    void theIncidentLocationKeepsItsIdWhole()
    {
        QFETCH(QString, id);
        QFETCH(QString, at);
        const std::optional<QString> time = at.isEmpty() ? std::nullopt : std::optional(at);
        const Location location = Location::parse(incidentLocation(id, time));
        QCOMPARE(location.path, QString("/monitoring"));
        QCOMPARE(location.queryValue("tab"), QString("incidents"));
        QCOMPARE(location.queryValue("incidentId"), id);
        QCOMPARE(location.queryValue("at"), time);
        // tab and incidentId make two and a time makes three; a piece of the id that became a
        // parameter would raise the count.
        QCOMPARE(location.query.queryItems().size(), time ? 3 : 2);
    }
};

ZT_TEST_MAIN(ConsoleRoutesTest)
#include "ConsoleRoutesTest.moc"
