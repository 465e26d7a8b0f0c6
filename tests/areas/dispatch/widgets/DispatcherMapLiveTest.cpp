// The map section against the service double over real sockets: what the lists and the
// team-locations channel bring is drawn, an update moves its team's marker, and a response
// team opens no channel at all.
#include "areas/dispatch/widgets/AlarmQueuePanel.h"
#include "areas/dispatch/widgets/DispatchFrames.h"
#include "areas/dispatch/widgets/DispatcherLinkStatus.h"
#include "areas/dispatch/widgets/DispatcherMapLayer.h"
#include "areas/dispatch/widgets/DispatcherSidePanel.h"
#include "areas/dispatch/widgets/DispatcherTabButton.h"
#include "areas/dispatch/widgets/TeamMapMarker.h"
#include "devserver/DemoDispatcherData.h"
#include "kit/components/Surface.h"
#include "kit/map/MapView.h"
#include "support/TestMain.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>

using namespace zt;
using namespace zt::testing;
using namespace zt::dev;

// Each case builds its own LiveMapFrame, opens the page through the router and waits with the QTRY
// macros, since replies and channel messages arrive while the event loop runs.
class DispatcherMapLiveTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Expected markers are worked out from the state the console holds, not from fixed counts. One
    // team is then moved through the service's own channel and the same marker object is followed.
    void theSnapshotDrawsTheTeamsAndAnUpdateMovesOne()
    {
        LiveMapFrame f(kDispatcher);
        NavigationMapScreen* screen = openNavigationMap(*f.console.scope, f.window);
        QVERIFY(screen);
        QCOMPARE(f.console.scope->read(routerProvider).state().location.path,
                 routes::navigationMap);
        // loaded() asks for non-empty teams, queue, assignments and positions, so the loops below
        // cannot pass by running over empty lists.
        QTRY_VERIFY2_WITH_TIMEOUT(f.loaded(), qPrintable(f.state().toString().left(400)), 10000);
        // The state can be complete before the widgets have been rebuilt from it, so pending
        // events run once before the markers are looked at.
        QTest::qWait(0);
        const DispatcherState& state = f.state();
        for (const TeamLocation& location : state.locations) {
            const MapMarker* marker = screen->markers().marker("team:" + location.userId);
            QVERIFY2(marker, qPrintable(location.userId));
            QCOMPARE(marker->position(), (GeoPosition{location.latitude, location.longitude}));
        }
        // A marker must exist exactly when both coordinates are present, so an alarm with one or
        // none must have no marker. Presence is tested, not value: a coordinate of 0 still counts.
        for (const DispatcherAlarm& alarm : state.queue)
            QCOMPARE(screen->markers().marker("alarm:" + alarm.id) != nullptr,
                     alarm.alarmLat && alarm.alarmLon);
        QVERIFY(screen->markers().marker("task:u-3005"));
        // The tab counts the teams and the status line counts the positions, so the two numbers
        // may differ when a team has sent no position.
        QCOMPARE(screen->sidePanel()->teamsTab()->label()->text(),
                 QStringLiteral("Teams (%1)").arg(state.teams.size()));
        QCOMPARE(screen->linkStatus()->status()->text(),
                 QStringLiteral("Online · crews online: %1").arg(state.locations.size()));

        // The pointer and the count of markers made are taken before the move. Both must be
        // unchanged after it, which shows that the marker was moved and not replaced by a new one.
        const MapMarker* before = screen->markers().marker("team:u-3001");
        QVERIFY(before);
        const int made = screen->markers().markersMade();
        // locationItem() needs the whole demo team and not just its id, so the list is searched
        // for u-3001 and the other teams are left where they are.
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

    // The dispatcher chooses a queue alarm in the panel and has it assigned: the panel turns to
    // the teams tab with the assigned team chosen and its task on its row; the camera stays on
    // the alarm it moved to when the alarm was chosen.
    void anAlarmChosenInThePanelIsAssignedAndItsTaskShowsOnTheTeamsRow()
    {
        LiveMapFrame f(kDispatcher);
        NavigationMapScreen* screen = openNavigationMap(*f.console.scope, f.window);
        QTRY_VERIFY_WITH_TIMEOUT(f.loaded(), 10000);
        DispatcherSidePanel* panel = screen->sidePanel();
        panel->queueTab()->press();
        QTRY_COMPARE(f.state().mapTab, DispatcherMapTab::alarms);
        AlarmQueuePanel* queue = panel->queue();
        QVERIFY(!queue->autoAssignButton()->isPressable());
        // indexOf() gives -1 for an id that is not queued, hence the check before the row is used.
        // The same number later indexes the state's queue, so the model has to keep the queue's
        // order.
        const int row = int(queue->model().keys().indexOf(QStringLiteral("a-101")));
        QVERIFY(row >= 0);
        QListView* list = queue->list();
        // visualRect() is in viewport coordinates and item views take their mouse events there, so
        // the click goes to the viewport and not to the list.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(row, 0)).center());
        QCOMPARE(f.state().selectedAlarmId, std::optional<QString>("a-101"));
        // This reference points into the state's queue, which the assignment changes, so the
        // position is copied into onTheAlarm and only that copy is used at the end.
        const DispatcherAlarm& alarm = f.state().queue.at(row);
        const MapCamera onTheAlarm{{*alarm.alarmLat, *alarm.alarmLon}, 15};
        QCOMPARE(screen->map()->camera(), onTheAlarm);
        QVERIFY(queue->model().look(row).selected);
        QVERIFY(queue->autoAssignButton()->isPressable());

        queue->autoAssignButton()->press();
        // These checks follow the press with no wait between, so the running state, the label and
        // the disabled button must all be in place before the event loop delivers the reply.
        QVERIFY(f.state().autoAssigning);
        QCOMPARE(queue->autoAssignLabel()->text(), QStringLiteral("Assigning..."));
        QVERIFY(!queue->autoAssignButton()->isPressable());
        QTRY_VERIFY_WITH_TIMEOUT(!f.state().autoAssigning, 10000);
        // Nothing below waits again: the tab, the chosen team, the queue and the task must be
        // settled by the time autoAssigning drops.
        QCOMPARE(f.state().mapTab, DispatcherMapTab::gbr);
        QCOMPARE(f.state().selectedTeamId, std::optional<QString>("u-3001"));
        QVERIFY(!f.state().selectedAlarmId);
        QVERIFY(!queue->model().keys().contains(QStringLiteral("a-101")));
        const int teamRow = int(panel->teamModel().keys().indexOf(QStringLiteral("u-3001")));
        QVERIFY(teamRow >= 0);
        const TeamRowLook& look = panel->teamModel().look(teamRow);
        QVERIFY(look.selected);
        QVERIFY(look.task);
        QCOMPARE(look.task->label, QStringLiteral("ASSIGNED"));
        QVERIFY(!look.task->address.isEmpty());
        QCOMPARE(screen->map()->camera(), onTheAlarm);
        QVERIFY(screen->markers().marker("task:u-3001"));
        QVERIFY(!screen->markers().marker("alarm:a-101"));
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
        // 61 s is one second past the minute. No team is heard again afterwards, so the whole
        // company goes silent and the status line has to fall to 0, not just by one.
        f.console.time->advanceMs(61'000);
        QTRY_COMPARE_WITH_TIMEOUT(team->statusColour(), QColor(0x6E, 0x6E, 0x73), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(screen->linkStatus()->status()->text(),
                                  QStringLiteral("Online · crews online: 0"), 5000);
    }

    // The response team's page must work without the dispatcher's state. f.state() and f.loaded()
    // are avoided here because they read dispatcherProvider, and the case requires that nothing
    // has brought it to life.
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
        // There is no event to wait for when the claim is that nothing happens, so a connection
        // gets 300 ms of real time in which to show up before the handshakes are counted.
        QTest::qWait(300);
        QCOMPARE(f.channel().channel().handshakes().size(), 0);
        QVERIFY(!f.console.scope->isAlive(dispatcherProvider));
        QVERIFY(!screen->sidePanel()->isVisible());
        QVERIFY(screen->map()->paintedMarkers().isEmpty());
        QCOMPARE(screen->linkStatus()->title()->text(),
                 QStringLiteral("Navigation (response team)"));
    }
};

// The class has Q_OBJECT inside a .cpp file, so its moc output is included after it. Without that
// include the test would not link.
ZT_TEST_MAIN(DispatcherMapLiveTest)
#include "DispatcherMapLiveTest.moc"
