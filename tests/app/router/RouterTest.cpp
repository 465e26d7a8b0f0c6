/*
 * Covers the way from a location string to a matched route. go() parses the string, applies
 * redirects until none answers, matches the path against the route patterns and then tells the
 * listeners; refresh() asks the redirects again for the current location. A route may carry its
 * own redirect, and the router takes a further one for all locations. The outcome is read from
 * state(), which holds a location and either a match or an error.
 */
#include "app/router/Router.h"
#include "support/TestMain.h"

using namespace zt;

class RouterTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void locationsKeepTheirQueryApart()
    {
        // An id with "&" and "=" stays one value and cannot add a parameter.
        const Location built =
            Location::make("/monitoring", {{"tab", "incidents"}, {"incidentId", "7&tab=x y"}});
        // Through a string and back, which works only if make() escapes the characters that
        // separate parameters.
        const Location read = Location::parse(built.toString());
        QCOMPARE(read.path, QString("/monitoring"));
        QCOMPARE(read.queryValue("incidentId"), QString("7&tab=x y"));
        // Unescaped, "7&tab=x y" would split into incidentId=7 and a second tab, and this count
        // would be 2.
        QCOMPARE(read.query.allQueryItemValues("tab").size(), 1);
        QCOMPARE(Location::parse("").path, QString("/"));
        QCOMPARE(Location::parse("/objects?hubId=H12&partition=3").queryValue("hubId"),
                 QString("H12"));
    }

    void routesMatchWithParameters()
    {
        // The empty braces are redirects left unset: one per route, and the last one for the whole
        // router.
        Router router({{"/", {}}, {"/objects", {}}, {"/engineer-devices/:objectId", {}}}, {});
        router.go("/engineer-devices/77");
        QCOMPARE(router.state().match->pattern, QString("/engineer-devices/:objectId"));
        QCOMPARE(router.state().match->params.value("objectId"), QString("77"));
        // A parameter needs a segment of its own, so the path without an id matches nothing.
        router.go("/engineer-devices");
        QCOMPARE(router.state().error, RouterState::Error::notFound);
        // The query takes no part in matching, and the error before it does not stop the next
        // go().
        router.go("/objects?hubId=1");
        QCOMPARE(router.state().match->pattern, QString("/objects"));
    }

    // One path after another, a path asked again, or again after another, matches as it did.
    void aPathMatchesAsItDidBefore_data()
    {
        QTest::addColumn<QStringList>("locations");
        QTest::addColumn<QStringList>("patterns");
        QTest::newRow("the same path twice with other queries")
            << QStringList{"/engineer-devices/7?at=1", "/engineer-devices/7?at=2"}
            << QStringList{"/engineer-devices/:objectId 7", "/engineer-devices/:objectId 7"};
        QTest::newRow("another parameter after one")
            << QStringList{"/engineer-devices/7", "/engineer-devices/8"}
            << QStringList{"/engineer-devices/:objectId 7", "/engineer-devices/:objectId 8"};
        QTest::newRow("back to a path after another")
            << QStringList{"/objects?a=1", "/", "/objects?a=2"}
            << QStringList{"/objects", "/", "/objects"};
        // A miss has to stay a miss when repeated, yet must not stick to the path that follows.
        QTest::newRow("not found twice, then found")
            << QStringList{"/nowhere", "/nowhere?x=1", "/objects"}
            << QStringList{"none", "none", "/objects"};
    }
    void aPathMatchesAsItDidBefore()
    {
        QFETCH(QStringList, locations);
        QFETCH(QStringList, patterns);
        Router router({{"/", {}}, {"/objects", {}}, {"/engineer-devices/:objectId", {}}}, {});
        QStringList matched;
        for (const QString& location : locations) {
            router.go(location);
            const std::optional<RouteMatch>& match = router.state().match;
            // Each result is flattened to text so that one list comparison covers everything: the
            // pattern, then a space and the id if there are parameters, or "none" without a match.
            matched.append(!match
                               ? QStringLiteral("none")
                               : (match->pattern + (match->params.isEmpty()
                                                        ? QString()
                                                        : u' ' + match->params.value("objectId"))));
        }
        QCOMPARE(matched, patterns);
    }

    void redirectsRunUntilNothingRedirects()
    {
        Route old{"/old", [](const Location&) { return std::optional<QString>("/new"); }};
        QString gate = "/";
        // No route is declared for /private, so this also shows that the redirect is asked before
        // a location is given up as not found.
        Router router({{"/", {}}, old, {"/new", {}}}, [&gate](const Location& l) {
            return l.path == "/private" ? std::optional<QString>(gate) : std::nullopt;
        });
        router.go("/old");
        QCOMPARE(router.state().location.path, QString("/new"));
        router.go("/private");
        QCOMPARE(router.state().location.path, QString("/"));
    }

    void aRedirectLoopStopsAtTheLimit()
    {
        Router router({{"/a", {}}, {"/b", {}}}, [](const Location& l) {
            // Each path sends to the other, so the chain /a, /b, /a has no end and only the limit
            // stops it.
            return std::optional<QString>(l.path == "/a" ? "/b" : "/a");
        });
        router.go("/a");
        QCOMPARE(router.state().error, RouterState::Error::redirectLimit);
    }

    void listenersHearOnlyRealChanges()
    {
        bool signedIn = false;
        Router router({{"/", {}}, {"/home", {}}}, [&signedIn](const Location& l) {
            if (signedIn && l.path == "/")
                return std::optional<QString>("/home");
            if (!signedIn && l.path != "/")
                return std::optional<QString>("/");
            // All returns name the same type because the lambda's return type is deduced from
            // them; a bare nullopt here would not compile.
            return std::optional<QString>();
        });
        int changes = 0;
        router.subscribe([&changes] { ++changes; });
        // The router starts at "/", where a signed-out user may stay, so nothing moves and nobody
        // is told.
        router.refresh();
        QCOMPARE(changes, 0);
        signedIn = true;
        // Nothing navigated, but the redirect now answers differently for "/", and the move counts
        // as one change.
        router.refresh();
        QCOMPARE(router.state().location.path, QString("/home"));
        QCOMPARE(changes, 1);
        signedIn = false;
        router.refresh();
        QCOMPARE(router.state().location.path, QString("/"));
    }

    void aListenerRemovedByAnotherIsNotToldAnyMore()
    {
        Router router({{"/", {}}, {"/a", {}}}, [](const Location&) { return std::nullopt; });
        QStringList told;
        // Declared before the first listener because that one captures it by reference; the real
        // id is known only after the second subscribe(), and is in place before go() runs.
        int second = 0;
        // The first page to hear of the change takes the second one (and its listener) away.
        router.subscribe([&] {
            told << "first";
            router.unsubscribe(second);
        });
        second = router.subscribe([&] { told << "second"; });
        router.go("/a");
        // The second listener was still subscribed when the round began, so the router has to look
        // again before each call and not work through a fixed list.
        QCOMPARE(told, QStringList({"first"}));
    }
};

ZT_TEST_MAIN(RouterTest)
#include "RouterTest.moc"
