/*
 * Turns small dispatcher states into map markers and checks what comes out, and checks when a
 * session counts as response-team only. Builders make locations, alarms and tasks around one fixed
 * time, a test puts them into a state, and dispatcherMarkers gets that state together with a time
 * to judge it by. The full test compares the keys first, which fixes both the set of markers and
 * their order, so it can then read colours and flags by position. The role tests need a session
 * with just a token and a role list.
 */
#include "areas/dispatch/DispatcherMarkers.h"
#include "areas/dispatch/ResponseTeamUser.h"
#include "base/Palette.h"
#include "support/TestMain.h"

#include <cmath>

using namespace zt;

namespace {

// Ages are counted back from this moment and the same value is passed to the build, so the results
// do not depend on the machine's clock.
constexpr qint64 kMarkersNow = 1'700'000'000'000;

TeamLocation markersLocation(const QString& userId, qint64 ageMs, const QString& callSign = {})
{
    TeamLocation location;
    location.userId = userId;
    location.callSign = callSign;
    location.latitude = 43.2;
    location.longitude = 76.9;
    // A larger age means an older position: 61'000 puts the receipt 61 s before kMarkersNow.
    location.receivedAtMs = kMarkersNow - ageMs;
    return location;
}

DispatcherAlarm markersAlarm(const QString& id, std::optional<double> latitude,
                             std::optional<double> longitude)
{
    DispatcherAlarm alarm;
    alarm.id = id;
    alarm.alarmLat = latitude;
    alarm.alarmLon = longitude;
    return alarm;
}

AlarmAssignment markersTask(const QString& team, std::optional<double> latitude,
                            std::optional<double> longitude)
{
    AlarmAssignment task;
    task.gbrUserId = team;
    // Derived from the team, so the task of team a holds a-alarm, an id that matches no alarm in
    // the queue.
    task.alarmId = team + QStringLiteral("-alarm");
    task.alarmLat = latitude;
    task.alarmLon = longitude;
    return task;
}

QStringList markerKeys(const QList<DispatcherMarker>& markers)
{
    QStringList keys;
    for (const DispatcherMarker& marker : markers)
        keys.append(marker.key);
    return keys;
}

AuthState markersSession(const QStringList& roles)
{
    AuthState state;
    AuthSession session;
    session.accessToken = QStringLiteral("t");
    session.roles = roles;
    state.session = session;
    return state;
}

} // namespace

class DispatcherMarkersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void teamsThenQueueAlarmsThenTasks()
    {
        DispatcherState state;
        // The two ages lie on either side of the one-minute limit: 61 s gives the muted colour, 59
        // s the blue one. Team b goes in first and is still expected second, so the order follows
        // the team id and not the insertion.
        state.locations.insert("b", markersLocation("b", 61'000));
        state.locations.insert("a", markersLocation("a", 59'000, "A-1"));
        state.queue = {markersAlarm("q1", 43.1, 76.8), markersAlarm("q2", 43.3, std::nullopt),
                       markersAlarm("q3", 43.0, 76.7)};
        // With q3 selected, its marker alone among those checked may carry the flag; q1 and the
        // task must stay unselected.
        state.selectedAlarmId = "q3";
        state.assignments.insert("a", markersTask("a", 43.4, 76.6));
        state.assignments.insert("b", markersTask("b", std::nullopt, std::nullopt));
        const QList<DispatcherMarker> markers = dispatcherMarkers(state, kMarkersNow);
        // An alarm or a task without both coordinates has no marker.
        QCOMPARE(markerKeys(markers),
                 (QStringList{"team:a", "team:b", "alarm:q1", "alarm:q3", "task:a"}));
        QCOMPARE(markers[0].colour, palette::accentBlue);
        QCOMPARE(markers[0].label, QStringLiteral("A-1"));
        QCOMPARE(markers[1].colour, palette::mutedText);
        QCOMPARE(markers[2].colour, palette::accentRed);
        QVERIFY(!markers[2].selected);
        QVERIFY(markers[3].selected);
        QCOMPARE(markers[4].colour, palette::warningAmber);
        QCOMPARE(markers[4].kind, DispatcherMarkerKind::task);
        QVERIFY(!markers[4].selected);
        QCOMPARE(markers[4].latitude, 43.4);
    }

    void theOnlineRuleIsReadAtEachBuild()
    {
        DispatcherState state;
        state.locations.insert("a", markersLocation("a", 0));
        // value(0) gives a default marker when the list is empty, so a missing marker fails the
        // comparison instead of reading past the end.
        QCOMPARE(dispatcherMarkers(state, kMarkersNow).value(0).colour, palette::accentBlue);
        // At exactly 60'000 ms the position already counts as offline. The state is the same in
        // both calls and only the time differs.
        QCOMPARE(dispatcherMarkers(state, kMarkersNow + 60'000).value(0).colour,
                 palette::mutedText);
    }

    void aPlaceThatIsNoNumberHasNoMarker()
    {
        DispatcherState state;
        // Both alarms do have two coordinates set, so testing for presence is not enough. One
        // value that is not finite drops the alarm, be it the latitude or the longitude.
        state.queue = {markersAlarm("nan", std::nan(""), 76.8),
                       markersAlarm("inf", 43.0, INFINITY)};
        QVERIFY(dispatcherMarkers(state, kMarkersNow).isEmpty());
    }

    void onlyATeamThatOpensNothingElseIsResponseTeamOnly_data()
    {
        QTest::addColumn<QStringList>("roles");
        QTest::addColumn<bool>("only");
        QTest::newRow("GBR") << QStringList{"GBR"} << true;
        QTest::newRow("SECURITY") << QStringList{"ROLE_SECURITY"} << true;
        QTest::newRow("USER") << QStringList{"USER"} << true;
        QTest::newRow("GBR with an operator") << QStringList{"GBR", "OPERATOR"} << false;
        // Two roles arrive in one entry with a comma between them, and the owner among them still
        // makes the answer false.
        QTest::newRow("GBR with the owner") << QStringList{"GBR,OWNER"} << false;
        QTest::newRow("GBR with an unknown role") << QStringList{"GBR", "PILOT"} << false;
        QTest::newRow("the owner") << QStringList{"OWNER"} << false;
        // The absence of other roles is not enough for a yes: an empty list gives false.
        QTest::newRow("no roles") << QStringList{} << false;
    }
    void onlyATeamThatOpensNothingElseIsResponseTeamOnly()
    {
        QFETCH(QStringList, roles);
        QFETCH(bool, only);
        QCOMPARE(isResponseTeamOnly(markersSession(roles)), only);
    }

    void nobodyIsResponseTeamOnlyWithoutASession()
    {
        QVERIFY(!isResponseTeamOnly(AuthState::signedOut()));
    }
};

ZT_TEST_MAIN(DispatcherMarkersTest)
#include "DispatcherMarkersTest.moc"
