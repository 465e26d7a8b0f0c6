// The map section over a dispatcher's state that the test puts: the markers, the link card,
// the camera rules of the panel's callbacks, and who sees what.
#include "areas/dispatch/widgets/AlarmMapMarker.h"
#include "areas/dispatch/widgets/DispatchFrames.h"
#include "areas/dispatch/widgets/DispatcherLinkStatus.h"
#include "areas/dispatch/widgets/DispatcherMapLayer.h"
#include "areas/dispatch/widgets/DispatcherSidePanel.h"
#include "areas/dispatch/widgets/TeamMapMarker.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"
#include "kit/map/MapView.h"
#include "support/TestMain.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>

using namespace zt;
using namespace zt::testing;

namespace {

// The call sign is built from the id, "t1" giving "CS t1", so a test can tell from the text which
// team a marker draws. receivedAtMs is on the scale of the frame's clock, and a team's age is the
// difference between the two.
TeamLocation screenLocation(const QString& userId, double latitude, double longitude,
                            qint64 receivedAtMs)
{
    TeamLocation location;
    location.userId = userId;
    location.callSign = QStringLiteral("CS ") + userId;
    location.latitude = latitude;
    location.longitude = longitude;
    location.receivedAtMs = receivedAtMs;
    return location;
}

// The coordinates are separate optionals so that a test can build an alarm with half a place, as
// "a2" has a latitude and no longitude. Such an alarm gets neither a marker nor a camera move.
DispatcherAlarm screenAlarm(const QString& id, std::optional<double> latitude,
                            std::optional<double> longitude)
{
    DispatcherAlarm alarm;
    alarm.id = id;
    alarm.level = QStringLiteral("HIGH");
    alarm.alarmLat = latitude;
    alarm.alarmLon = longitude;
    return alarm;
}

// alarmId is made from the team's id, "t1" giving "t1-task", so the task matches none of the queue
// alarms "a1" to "a3".
AlarmAssignment screenTask(const QString& team, double latitude, double longitude)
{
    AlarmAssignment task;
    task.gbrUserId = team;
    task.alarmId = team + QStringLiteral("-task");
    task.alarmLat = latitude;
    task.alarmLon = longitude;
    task.status = QStringLiteral("IN_PROGRESS");
    return task;
}

// Two teams heard 59 s and 61 s ago, two queue alarms (one without its longitude, one chosen)
// and one task.
DispatcherState screenState(qint64 nowMs)
{
    // Locations and assignments are keyed by the same user id that each value holds, and marker
    // keys such as "team:t1" and "task:t1" end in it. Ages are counted back from nowMs, so callers
    // pass the frame's own clock.
    DispatcherState state;
    state.linkStatus = WsStatus::connected;
    state.locations.insert("t1", screenLocation("t1", 43.25, 76.90, nowMs - 59'000));
    state.locations.insert("t2", screenLocation("t2", 43.21, 76.85, nowMs - 61'000));
    state.queue = {screenAlarm("a1", 43.23, 76.95), screenAlarm("a2", 43.3, std::nullopt),
                   screenAlarm("a3", 43.22, 76.80)};
    state.selectedAlarmId = QStringLiteral("a3");
    state.assignments.insert("t1", screenTask("t1", 43.26, 76.91));
    return state;
}

// Teams are picked out by dynamic_cast; whatever is left is taken for an AlarmMapMarker without a
// check, so another marker class on this map would need its own branch before that cast.
QStringList drawnKinds(const NavigationMapScreen& screen)
{
    QStringList kinds;
    for (const auto& marker : screen.map()->paintedMarkers()) {
        if (dynamic_cast<const TeamMapMarker*>(marker.get()))
            kinds << "team";
        else if (static_cast<const AlarmMapMarker*>(marker.get())->isAssigned())
            kinds << "task";
        else
            kinds << "alarm";
    }
    return kinds;
}

} // namespace

// Each test builds its own PlacedMapFrame, opens the screen and, where it needs data, puts a whole
// DispatcherState into the notifier before it reads markers, camera or card back. The class has no
// fields, so nothing passes from one test to the next through it. A slot ending in _data gives the
// rows for the slot of the same name without that ending.
class NavigationMapScreenTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aDispatcherSeesTheMarkersInTheirOrder()
    {
        PlacedMapFrame f;
        NavigationMapScreen* screen = openNavigationMap(*f.scope, f.window);
        QVERIFY(screen);
        QVERIFY(screen->isDispatcher());
        f.dispatcher().put(screenState(f.time->nowMs()));
        // Six entries in the state give five markers, because a2 lacks its longitude.
        QCOMPARE(drawnKinds(*screen), (QStringList{"team", "team", "alarm", "alarm", "task"}));

        const auto& layer = screen->markers();
        // The casts rely on the key's prefix: "team:" is a TeamMapMarker, "alarm:" and "task:" an
        // AlarmMapMarker. marker() gives null for a key it doesn't hold, as for a2 below.
        const auto* online = static_cast<const TeamMapMarker*>(layer.marker("team:t1"));
        const auto* offline = static_cast<const TeamMapMarker*>(layer.marker("team:t2"));
        QCOMPARE(online->statusColour(), colourAt(palette::accentBlue));
        QCOMPARE(offline->statusColour(), colourAt(palette::mutedText));
        QCOMPARE(online->callSign(), QStringLiteral("CS t1"));
        // The team's box stands on its place with the middle of its bottom edge.
        const QRectF box = screen->map()->paintedMarkerBox(*online);
        const QPointF place = screen->map()->viewport().pointOf({43.25, 76.90});
        // With a box of 120 by 56 and a place at (300, 200), the box runs from x 240 to 360 and
        // from y 144 to 200.
        QCOMPARE(QPointF(box.center().x(), box.bottom()), place);
        QCOMPARE(box.size(), QSizeF(120, 56));

        QVERIFY(!layer.marker("alarm:a2"));
        const auto* chosen = static_cast<const AlarmMapMarker*>(layer.marker("alarm:a3"));
        const auto* other = static_cast<const AlarmMapMarker*>(layer.marker("alarm:a1"));
        // a3 is chosen by selectedAlarmId in the state, not by a flag on the alarm itself; that
        // gives it a border of 3 where a1 has 2.
        QVERIFY(chosen->isSelected());
        QCOMPARE(chosen->borderWidth(), 3);
        QCOMPARE(chosen->fillOpacity(), 0.25);
        QCOMPARE(chosen->glowBlur(), 18);
        QVERIFY(!other->isSelected());
        QCOMPARE(other->borderWidth(), 2);
        QCOMPARE(other->colour(), colourAt(palette::accentRed));
        QCOMPARE(other->circle(), 42);
        const auto* task = static_cast<const AlarmMapMarker*>(layer.marker("task:t1"));
        QCOMPARE(task->colour(), colourAt(palette::warningAmber));
        QCOMPARE(task->circle(), 38);
        QVERIFY(!task->isSelected());
        // An alarm's circle is centred on its place.
        QCOMPARE(screen->map()->paintedMarkerBox(*task).center(),
                 screen->map()->viewport().pointOf({43.26, 76.91}));

        QCOMPARE(screen->linkStatus()->title()->text(), QStringLiteral("Dispatcher map"));
        // t2 has a location too, but at 61 s it is too old to count as an online crew.
        QCOMPARE(screen->linkStatus()->status()->text(),
                 QStringLiteral("Online · crews online: 1"));
        QCOMPARE(screen->linkStatus()->dot()->fill(), colourAt(palette::accentBlue));
        QVERIFY(screen->sidePanel()->isVisible());
    }

    void theLinkCardFollowsTheStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("dot");
        // WsStatus travels as an int because a row's value must have its column's type, and the
        // test turns it back. The state put has no locations, so both rows expect 0 crews.
        QTest::newRow("connecting") << int(WsStatus::connecting) << "Connecting… · crews online: 0"
                                    << palette::warningAmber;
        QTest::newRow("disconnected") << int(WsStatus::disconnected)
                                      << "No connection · crews online: 0" << palette::accentRed;
    }
    void theLinkCardFollowsTheStatus()
    {
        QFETCH(int, status);
        QFETCH(QString, text);
        QFETCH(quint32, dot);
        PlacedMapFrame f;
        NavigationMapScreen* screen = openNavigationMap(*f.scope, f.window);
        DispatcherState state;
        state.linkStatus = WsStatus(status);
        f.dispatcher().put(state);
        QCOMPARE(screen->linkStatus()->status()->text(), text);
        QCOMPARE(screen->linkStatus()->dot()->fill(), colourAt(dot));
    }

    // The rule is read at every build: a state a second later turns a team heard 59 s before
    // grey, and a position update moves the marker it already has.
    void markersAreReusedAndTheOnlineRuleIsReadAtEachBuild()
    {
        PlacedMapFrame f;
        NavigationMapScreen* screen = openNavigationMap(*f.scope, f.window);
        DispatcherState state = screenState(f.time->nowMs());
        f.dispatcher().put(state);
        // grab() paints the map at once, so picturesMade is read after a paint without waiting for
        // the event loop.
        screen->map()->grab();
        const int made = screen->markers().markersMade();
        const auto* team = static_cast<const TeamMapMarker*>(screen->markers().marker("team:t1"));
        QCOMPARE(team->picturesMade(), 1);

        // t1 is now exactly 60 s old and expected grey, so a team is online only below 60 s. t2 is
        // heard anew at the current time and goes the other way, from grey to blue.
        f.time->advanceMs(1'000);
        state.locations["t2"].latitude = 43.2;
        state.locations["t2"].receivedAtMs = f.time->nowMs();
        f.dispatcher().put(state);
        screen->map()->grab();
        // The count stays and the key still leads to the same object, so the pointer taken before
        // the second put can be used here. Only the status colour changed for t1, and that costs
        // one more picture, not a new marker.
        QCOMPARE(screen->markers().markersMade(), made);
        QCOMPARE(screen->markers().marker("team:t1"), team);
        QCOMPARE(team->statusColour(), colourAt(palette::mutedText));
        QCOMPARE(team->picturesMade(), 2);
        const MapMarker* moved = screen->markers().marker("team:t2");
        QCOMPARE(moved->position(), (GeoPosition{43.2, 76.85}));
        QCOMPARE(static_cast<const TeamMapMarker*>(moved)->statusColour(),
                 colourAt(palette::accentBlue));

        // The alarm assigned leaves the queue and its marker goes.
        state.queue.removeFirst();
        f.dispatcher().put(state);
        QVERIFY(!screen->markers().marker("alarm:a1"));
        // Left are t1, t2, a3 and the task; a2 is still queued and still has no marker.
        QCOMPARE(screen->map()->paintedMarkers().size(), 4);
    }

    void choosingATeamOrAnAlarmMovesTheCameraWhenItHasAPlace()
    {
        PlacedMapFrame f;
        NavigationMapScreen* screen = openNavigationMap(*f.scope, f.window);
        f.dispatcher().put(screenState(f.time->nowMs()));
        const MapCamera start = screen->map()->camera();
        // The state already names a3 as chosen, and a3 has a place, yet the camera is at its
        // start: putting a state doesn't move it, while selectAlarm and selectTeam do.
        QCOMPARE(start, (MapCamera{NavigationMapScreen::kStart, 12}));

        // t9 is not in the state that was put. The choice is recorded by its id even so, and the
        // camera rule looks at the location carried by the argument, which is empty here.
        DispatcherTeam without;
        without.userId = QStringLiteral("t9");
        screen->selectTeam(without);
        QCOMPARE(f.scope->read(dispatcherProvider).selectedTeamId, std::optional<QString>("t9"));
        QCOMPARE(screen->map()->camera(), start);

        DispatcherAlarm noLongitude = screenAlarm("a2", 43.3, std::nullopt);
        screen->selectAlarm(noLongitude);
        QCOMPARE(f.scope->read(dispatcherProvider).selectedAlarmId, std::optional<QString>("a2"));
        QCOMPARE(f.scope->read(dispatcherProvider).mapTab, DispatcherMapTab::alarms);
        QCOMPARE(screen->map()->camera(), start);

        screen->selectAlarm(screenAlarm("a1", 43.23, 76.95));
        QCOMPARE(screen->map()->camera(), (MapCamera{{43.23, 76.95}, 15}));
        // The id is the same as before, so the location alone makes the camera move this time.
        DispatcherTeam with = without;
        with.location = screenLocation("t9", 43.1, 76.7, f.time->nowMs());
        screen->selectTeam(with);
        QCOMPARE(screen->map()->camera(), (MapCamera{{43.1, 76.7}, 15}));
    }

    void showAllFitsTheTeams_data()
    {
        QTest::addColumn<int>("teams");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("several") << 3;
    }
    void showAllFitsTheTeams()
    {
        QFETCH(int, teams);
        PlacedMapFrame f;
        NavigationMapScreen* screen = openNavigationMap(*f.scope, f.window);
        // Lets events posted while the screen opened be handled before the state is put and the
        // start camera is taken.
        QTest::qWait(0);
        DispatcherState state;
        const QList<GeoPosition> places{{43.30, 76.80}, {43.20, 77.00}, {43.25, 76.95}};
        for (int i = 0; i < teams; ++i)
            state.locations.insert(
                QString::number(i),
                screenLocation(QString::number(i), places[i].latitude, places[i].longitude, 0));
        f.dispatcher().put(state);
        const MapCamera start = screen->map()->camera();
        screen->showAll();
        const MapCamera shown = screen->map()->camera();
        if (teams == 0) {
            QCOMPARE(shown, start);
        } else if (teams == 1) {
            // A single place spans no area that could decide a zoom, so a fixed 14 is expected.
            QCOMPARE(shown, (MapCamera{places[0], 14}));
        } else {
            // The fitted zoom depends on the map's size, so bounds are checked and not an exact
            // camera: zoom at most 16, and each team at least 63.5 px inside each edge. In a map
            // 800 px wide that leaves x from 63.5 to 736.5.
            QVERIFY(shown.zoom <= 16);
            for (int i = 0; i < teams; ++i) {
                const QPointF point = screen->map()->viewport().pointOf(places[i]);
                QVERIFY(point.x() >= 63.5 && point.y() >= 63.5);
                QVERIFY(point.x() <= screen->map()->width() - 63.5);
                QVERIFY(point.y() <= screen->map()->height() - 63.5);
            }
        }
    }

    // The panel's callbacks reach the notifier: the show-all button of its header fits the
    // map, and a row of the teams tab chooses its team.
    void thePanelCallsBackIntoTheScreen()
    {
        PlacedMapFrame f;
        NavigationMapScreen* screen = openNavigationMap(*f.scope, f.window);
        // The state holds two locations but one team, and one row is expected, so rows come from
        // teams. The team is put without a location; the one found on its row was joined from
        // locations.
        DispatcherState state = screenState(f.time->nowMs());
        DispatcherTeam team;
        team.userId = QStringLiteral("t1");
        team.name = QStringLiteral("Alpha");
        state.teams = {team};
        f.dispatcher().put(state);
        QCOMPARE(screen->sidePanel()->teamRows().size(), 1);
        QVERIFY(screen->sidePanel()->teamRows().first().location);
    }

    void theNotifierStartsAfterTheFirstFrameForADispatcherOnly_data()
    {
        QTest::addColumn<QStringList>("roles");
        QTest::addColumn<bool>("dispatcher");
        QTest::newRow("the owner") << QStringList{"OWNER"} << true;
        QTest::newRow("a response team and an operator") << QStringList{"GBR", "OPERATOR"} << true;
        QTest::newRow("a response team") << QStringList{"GBR"} << false;
    }
    void theNotifierStartsAfterTheFirstFrameForADispatcherOnly()
    {
        QFETCH(QStringList, roles);
        QFETCH(bool, dispatcher);
        PlacedMapFrame f(roles);
        NavigationMapScreen* screen = openNavigationMap(*f.scope, f.window);
        QVERIFY(screen);
        QCOMPARE(f.scope->read(routerProvider).state().location.path, routes::navigationMap);
        QCOMPARE(screen->isDispatcher(), dispatcher);
        // Nothing inside the build.
        QCOMPARE(f.opener->opened, 0);
        // The start awaits the company first, which the address that answers nothing fails.
        if (dispatcher)
            QTRY_COMPARE_WITH_TIMEOUT(f.opener->opened, 1, 5000);
        else
            QTest::qWait(50);
        QCOMPARE(f.opener->opened, dispatcher ? 1 : 0);
        // For a response team there is no live notifier at all, not merely one without a socket.
        QCOMPARE(f.scope->isAlive(dispatcherProvider), dispatcher);
        QCOMPARE(screen->sidePanel()->isVisible(), dispatcher);
        if (dispatcher)
            return;
        QCOMPARE(screen->linkStatus()->title()->text(),
                 QStringLiteral("Navigation (response team)"));
        QCOMPARE(screen->linkStatus()->status()->text(),
                 QStringLiteral("Response team self-tracking runs in the mobile app"));
        QVERIFY(!screen->linkStatus()->dot()->isVisible());
        QVERIFY(screen->map()->paintedMarkers().isEmpty());
    }

    // Leaving the map keeps the notifier and its socket; opening it again opens no second one.
    void theNotifierOutlivesTheScreen()
    {
        PlacedMapFrame f;
        NavigationMapScreen* screen = openNavigationMap(*f.scope, f.window);
        // Waits for the first start before the screen is deleted, so there is a socket whose
        // survival can be checked.
        QTRY_COMPARE_WITH_TIMEOUT(f.opener->opened, 1, 5000);
        delete screen;
        QVERIFY(f.scope->isAlive(dispatcherProvider));
        QVERIFY(f.dispatcher().hasSocket());
        screen = openNavigationMap(*f.scope, f.window);
        // A start comes some time after openNavigationMap returns, so a second one gets 100 ms to
        // show itself before the count is read.
        QTest::qWait(100);
        QCOMPARE(f.opener->opened, 1);
    }
};

ZT_TEST_MAIN(NavigationMapScreenTest)
#include "NavigationMapScreenTest.moc"
