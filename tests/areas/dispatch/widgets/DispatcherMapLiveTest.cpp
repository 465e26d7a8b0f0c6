// The map section against the service double over real sockets: what the lists and the
// team-locations channel bring is drawn, an update moves its team's marker, and a response
// team opens no channel at all.
#include "areas/dispatch/widgets/DispatchFrames.h"
#include "areas/dispatch/widgets/DispatcherLinkStatus.h"
#include "areas/dispatch/widgets/DispatcherMapLayer.h"
#include "areas/dispatch/widgets/DispatcherSidePanel.h"
#include "areas/dispatch/widgets/DispatcherTabButton.h"
#include "areas/dispatch/widgets/TeamMapMarker.h"
#include "devserver/DemoDispatcherData.h"
#include "kit/map/MapView.h"
#include "support/TestMain.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>

using namespace zt;
using namespace zt::testing;
using namespace zt::dev;

class DispatcherMapLiveTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theSnapshotDrawsTheTeamsAndAnUpdateMovesOne()
    {
        LiveMapFrame f(kDispatcher);
        NavigationMapScreen* screen = openNavigationMap(*f.console.scope, f.window);
        QVERIFY(screen);
        QCOMPARE(f.console.scope->read(routerProvider).state().location.path,
                 routes::navigationMap);
        QTRY_VERIFY2_WITH_TIMEOUT(f.loaded(), qPrintable(f.state().toString().left(400)), 10000);
        QTest::qWait(0);
        const DispatcherState& state = f.state();
        for (const TeamLocation& location : state.locations) {
            const MapMarker* marker = screen->markers().marker("team:" + location.userId);
            QVERIFY2(marker, qPrintable(location.userId));
            QCOMPARE(marker->position(), (GeoPosition{location.latitude, location.longitude}));
        }
        for (const DispatcherAlarm& alarm : state.queue)
            QCOMPARE(screen->markers().marker("alarm:" + alarm.id) != nullptr,
                     alarm.alarmLat && alarm.alarmLon);
        QVERIFY(screen->markers().marker("task:u-3005"));
        QCOMPARE(screen->sidePanel()->teamsTab()->label()->text(),
                 QStringLiteral("Teams (%1)").arg(state.teams.size()));
        QCOMPARE(screen->linkStatus()->status()->text(),
                 QStringLiteral("Online · crews online: %1").arg(state.locations.size()));

        const MapMarker* before = screen->markers().marker("team:u-3001");
        QVERIFY(before);
        const int made = screen->markers().markersMade();
        for (const DemoTeam& team : demo_dispatcher::teams(demo_dispatcher::companyId)) {
            if (team.userIdText() != QLatin1String("u-3001"))
                continue;
            f.channel().moveTeam(demo_dispatcher::companyId,
                                 demo_dispatcher::locationItem(team, {43.2601, 76.9502}));
        }
        QTRY_COMPARE_WITH_TIMEOUT(before->position(), (GeoPosition{43.2601, 76.9502}), 5000);
        QCOMPARE(screen->markers().marker("team:u-3001"), before);
        QCOMPARE(screen->markers().markersMade(), made);
    }

    // A team that falls silent turns grey a minute after it was last heard; the refresh keeps
    // the screen rebuilding meanwhile.
    void aSilentTeamTurnsGreyAfterAMinute()
    {
        LiveMapFrame f(kDispatcher);
        NavigationMapScreen* screen = openNavigationMap(*f.console.scope, f.window);
        QTRY_VERIFY_WITH_TIMEOUT(f.loaded(), 10000);
        const auto* team =
            static_cast<const TeamMapMarker*>(screen->markers().marker("team:u-3001"));
        QCOMPARE(team->statusColour(), QColor(0x00, 0x2F, 0xA7));
        f.console.time->advanceMs(61'000);
        QTRY_COMPARE_WITH_TIMEOUT(team->statusColour(), QColor(0x6E, 0x6E, 0x73), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(screen->linkStatus()->status()->text(),
                                  QStringLiteral("Online · crews online: 0"), 5000);
    }

    void aResponseTeamLandsOnTheMapWithoutTheChannel()
    {
        LiveMapFrame f(kResponseTeam);
        // The map is the home section of a user whose roles open nothing else.
        QCOMPARE(AreaCatalogue({dispatchArea()})
                     .guard()
                     .homeLocation(f.console.scope->read(authProvider)),
                 routes::navigationMap);
        NavigationMapScreen* screen = openNavigationMap(*f.console.scope, f.window);
        QVERIFY(screen);
        QVERIFY(!screen->isDispatcher());
        QTest::qWait(300);
        QCOMPARE(f.channel().channel().handshakes().size(), 0);
        QVERIFY(!f.console.scope->isAlive(dispatcherProvider));
        QVERIFY(!screen->sidePanel()->isVisible());
        QVERIFY(screen->map()->paintedMarkers().isEmpty());
        QCOMPARE(screen->linkStatus()->title()->text(),
                 QStringLiteral("Navigation (response team)"));
    }
};

ZT_TEST_MAIN(DispatcherMapLiveTest)
#include "DispatcherMapLiveTest.moc"
