/*
 * Checks what a live incident message sets off: the alarm sound, the desktop notification, the
 * opened queue and the throttling between them. Messages are delivered to monitoring's live
 * handlers in a signed-in console whose sound and window are replaced by recording fakes, as are
 * its notifications in all but one test. Time stands still unless a test moves it, so limits are
 * tested to the millisecond. Most tests first pass the hold-off that follows the channel's
 * opening, since a new incident raises no alarm before that.
 */
#include "areas/monitoring/AlarmRaising.h"
#include "api/live/AlertsProviders.h"
#include "app/platform/DBusDesktopNotifier.h"
#include "app/platform/PlatformProviders.h"
#include "app/router/Router.h"
#include "app/router/RouterProviders.h"
#include "areas/monitoring/AlarmBookkeeping.h"
#include "areas/monitoring/AlarmSoundController.h"
#include "areas/monitoring/DesktopNotificationService.h"
#include "areas/monitoring/IncidentQueueNotifiers.h"
#include "areas/monitoring/MonitoringLive.h"
#include "areas/monitoring/widgets/MonitoringArea.h"
#include "kit/screen/AreaCatalogue.h"
#include "support/Await.h"
#include "support/FakeDesktopNotifier.h"
#include "support/FakeWindowManager.h"
#include "support/LogRecorder.h"
#include "support/PrivateSessionBus.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

namespace alarm_raising_test {

// The alarm as a record of what the rules asked of it.
class RecordingAlarm : public AlarmSoundController
{
public:
    // The answer is a finished future, so the rules learn without waiting whether the alarm
    // sounded. An unlimited play is recorded as 0.
    QFuture<bool> play(std::optional<int> stopAfterMs) override
    {
        plays.append(stopAfterMs.value_or(0));
        return QtFuture::makeReadyFuture(sounds);
    }
    void stop() override { ++stops; }

    // 0 for an unlimited play, else its stop time.
    QList<int> plays;
    int stops = 0;
    // What play answers: false as at volume 0.
    bool sounds = true;
};

// The smallest message the tests need: a type, and a payload with an id and a status.
QJsonObject incidentMessage(const QString& type, const QString& id, const QString& status)
{
    return QJsonObject{
        {QStringLiteral("type"), type},
        {QStringLiteral("payload"),
         QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("status"), status}}}};
}

// The operator signed in, with the monitoring routes and an alerts channel that has just opened on
// the double, whose disconnects end the alarm as the console's do; the fake clock stands at the
// moment of the open. Messages reach monitoring's live handlers. The console's window is hidden,
// and the desktop's notifications are a record unless the test gives its own.
struct AlarmFixture
{
    // Signs in, swaps the fakes in through provider overrides and opens the alerts channel, so a
    // test starts with the hold-off just begun. A notifier passed in replaces the recording one,
    // whose list then stays empty.
    explicit AlarmFixture(std::shared_ptr<DesktopNotifier> desktop = nullptr)
        : live({.overrides = {AreaCatalogue({monitoringArea()}).routesOverride(),
                              alarmSoundProvider.overrideWith([alarm = alarm] { return alarm; }),
                              windowManagerProvider.overrideWithValue(window),
                              desktopNotifierProvider.overrideWithValue(desktop ? std::move(desktop)
                                                                                : notifications),
                              alertsSocketHooksProvider.overrideWith([](Ref& ref) {
                                  ProviderScope& scope = ref.scope();
                                  // The session's own hooks are kept and stopAlarm alone is
                                  // replaced, so the rest of the channel behaves as it does for a
                                  // session.
                                  auto hooks = std::make_shared<AlertsSocket::Hooks>(
                                      sessionAlertsHooks(scope));
                                  hooks->stopAlarm = [&scope] {
                                      silenceAlarmAfterDisconnect(scope);
                                  };
                                  return hooks;
                              })},
                .live = monitoringLiveHandlers(),
                .stillTime = true}),
          scope(live.scope)
    {
        // The router is read before the channel opens, so it is in place when the first message
        // opens a location.
        scope->read(routerProvider);
        await(socket().connectAlertsSocket());
        // QVERIFY would merely leave this constructor and let the test run on without a channel,
        // so a failed open ends the whole run.
        if (!socket().isOpen())
            qFatal("the alerts channel did not open on the service double");
    }

    AlertsSocket& socket() { return scope->read(alertsSocketProvider); }
    AlarmBookkeeping& alarms() { return scope->read(alarmBookkeepingProvider); }
    void after(qint64 ms) { live.time->advanceMs(ms); }
    // Delivers one message as of the fake clock's present moment; callers that care about age move
    // the clock with after() first.
    void receive(const QString& type, const QString& id, const QString& status = "NEW")
    {
        live.deliver(incidentMessage(type, id, status), QStringLiteral("k"));
    }
    QString location() const { return scope->read(routerProvider).state().location.toString(); }
    QString tab() const { return scope->read(monitoringTabProvider); }
    qint64 nowMs() const { return live.time->nowMs(); }

    // The fakes must be declared before the console: members are initialised in this order, and
    // the overrides passed to the console copy these pointers.
    std::shared_ptr<RecordingAlarm> alarm = std::make_shared<RecordingAlarm>();
    std::shared_ptr<FakeWindowManager> window = std::make_shared<FakeWindowManager>();
    std::shared_ptr<FakeDesktopNotifier> notifications = std::make_shared<FakeDesktopNotifier>();
    SignedIn live;
    // Refers to the pointer inside the console above, so it has to come after it.
    std::unique_ptr<ProviderScope>& scope;
};

const QString kCreated = QStringLiteral("INCIDENT_CREATED");
const QString kUpdated = QStringLiteral("INCIDENT_UPDATED");
const QString kEvent = QStringLiteral("INCIDENT_EVENT_ADDED");

} // namespace alarm_raising_test

using namespace alarm_raising_test;

class AlarmRaisingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The hold-off is over at exactly 10,000 ms, not one later. The last two rows are well past it
    // and fail on the status instead, which must be NEW in capitals.
    void newIncidentsAlarmOnlyAfterTheHoldOff_data()
    {
        QTest::addColumn<qint64>("afterOpenMs");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("alarms");
        QTest::newRow("9,999 ms after the open") << qint64(9999) << "NEW" << false;
        QTest::newRow("10,000 ms after the open") << qint64(10000) << "NEW" << true;
        QTest::newRow("status in lower case") << qint64(20000) << "new" << false;
        QTest::newRow("already taken") << qint64(20000) << "TAKE_INTO_WORK" << false;
    }

    void newIncidentsAlarmOnlyAfterTheHoldOff()
    {
        QFETCH(qint64, afterOpenMs);
        QFETCH(QString, status);
        QFETCH(bool, alarms);
        AlarmFixture f;
        const QString before = f.location();
        f.after(afterOpenMs);
        f.receive(kCreated, "i-1", status);
        // One play of 0 is a loop without a stop time; a refused message must leave the list
        // empty.
        QCOMPARE(f.alarm->plays, alarms ? QList<int>{0} : QList<int>{});
        QCOMPARE(f.notifications->onScreen().size(), alarms ? 1 : 0);
        if (alarms) {
            // "at" is the clock's time at the moment of opening, which the fake clock makes
            // predictable.
            QCOMPARE(f.location(),
                     "/monitoring?tab=incidents&incidentId=i-1&at=" + QString::number(f.nowMs()));
            QCOMPARE(f.tab(), u"incidents");
        } else {
            QCOMPARE(f.location(), before);
        }
    }

    // The minute counts as over at exactly 60,000 ms, so the second message then starts the loop
    // again.
    void theLoopRestartsForOneIncidentAtMostEveryMinute_data()
    {
        QTest::addColumn<qint64>("gapMs");
        QTest::addColumn<int>("plays");
        QTest::newRow("59 s apart") << qint64(59000) << 1;
        QTest::newRow("60 s apart") << qint64(60000) << 2;
    }

    void theLoopRestartsForOneIncidentAtMostEveryMinute()
    {
        QFETCH(qint64, gapMs);
        QFETCH(int, plays);
        AlarmFixture f;
        f.after(alarm_rules::holdOffAfterOpenMs);
        f.receive(kCreated, "i-1");
        f.after(gapMs);
        // The location carries the time of opening, so opening the same incident after a gap gives
        // a different address. That is how the test sees the second opening.
        const QString firstLocation = f.location();
        f.receive(kCreated, "i-1");
        QCOMPARE(f.alarm->plays.size(), plays);
        // The queue is opened again either way, and the notification shown again in place of
        // the first.
        QVERIFY(f.location() != firstLocation);
        // "shown" records both calls, while the screen holds just the later one, so the second
        // notification replaced the first instead of joining it.
        QCOMPARE(f.notifications->shown.size(), 2);
        QCOMPARE(f.notifications->onScreen(),
                 QList<DesktopNotification>{f.notifications->shown.last().notification});
    }

    void theNotificationWaitsForTheOperatorToLookAway()
    {
        AlarmFixture f;
        // With the window visible and focused the alarm still sounds; it is the notification that
        // is left out.
        f.window->show();
        f.window->focus();
        f.after(alarm_rules::holdOffAfterOpenMs);
        f.receive(kCreated, "i-1");
        QCOMPARE(f.alarm->plays, QList<int>{0});
        QVERIFY(f.notifications->shown.isEmpty());

        f.window->hide();
        f.receive(kCreated, "i-2");
        QCOMPARE(f.notifications->onScreen().size(), 1);
        // i-2 alone is known to the service, so the one left out for i-1 is not kept back and
        // shown later.
        QCOMPARE(f.scope->read(desktopNotificationServiceProvider).notificationsById().keys(),
                 QStringList{"i-2"});
    }

    void withoutANotificationServiceTheAlarmStillSounds()
    {
        // A bus of the test's own with no notification service on it, so the call fails the same
        // way whatever desktop the test runs on.
        PrivateSessionBus bus;
        QVERIFY2(!bus.address().isEmpty(), qPrintable(bus.error()));
        auto desktop = std::make_shared<DBusDesktopNotifier>(
            NotificationRegistration{QStringLiteral("Zorvel Travik"), true},
            QStringLiteral("zorvel-travik"), QString(), bus.connect());
        LogRecorder log;
        AlarmFixture f(desktop);
        f.after(alarm_rules::holdOffAfterOpenMs);
        f.receive(kCreated, "i-1");

        // The sound and the opened queue are checked before the wait below: neither depends on the
        // answer from the bus.
        QCOMPARE(f.alarm->plays, QList<int>{0});
        QCOMPARE(f.location(),
                 "/monitoring?tab=incidents&incidentId=i-1&at=" + QString::number(f.nowMs()));
        const QString refused = QStringLiteral("Не удалось показать уведомление ОС: ");
        // The refusal comes back over a real bus connection, so it is awaited in real time; the
        // fake clock has no part in it.
        QVERIFY(awaitUntil([&log, &refused] { return !log.matching(refused).isEmpty(); }));
        const QStringList warnings = log.at(AppLogger::Level::warning);
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().startsWith(refused +
                                             "DesktopNotificationFailure("
                                             "org.freedesktop.DBus.Error.ServiceUnknown)"),
                 qPrintable(warnings.first()));
    }

    // The second message comes 1 second after the first, far inside the minute that would
    // otherwise silence it. It plays again because a start that made no sound does not begin the
    // throttle.
    void anAlarmThatCouldNotSoundIsTriedAgain()
    {
        AlarmFixture f;
        f.alarm->sounds = false;
        f.after(alarm_rules::holdOffAfterOpenMs);
        f.receive(kCreated, "i-1");
        f.after(1000);
        f.receive(kCreated, "i-1");
        QCOMPARE(f.alarm->plays.size(), 2);
    }

    // a and b both hold the loop. Closing an incident that never alarmed changes nothing, nor does
    // an update that leaves a as NEW. Taking a leaves b holding the loop, so there is still no
    // stop; closing b empties the set and stops it once.
    void theLoopEndsWhenTheLastAlarmingIncidentLeavesTheQueue()
    {
        AlarmFixture f;
        f.after(alarm_rules::holdOffAfterOpenMs);
        f.receive(kCreated, "a");
        f.receive(kCreated, "b");
        f.receive(kUpdated, "never-alarmed", "CLOSED");
        f.receive(kUpdated, "a", "NEW");
        f.receive(kUpdated, "a", "TAKE_INTO_WORK");
        QCOMPARE(f.alarm->stops, 0);
        f.receive(kUpdated, "b", "CLOSED");
        QCOMPARE(f.alarm->stops, 1);
    }

    // Ten seconds is the limit for repeated events on one incident, and at exactly 10,000 ms the
    // next burst is allowed.
    void eventsAlertOncePerTenSeconds_data()
    {
        QTest::addColumn<qint64>("gapMs");
        QTest::addColumn<int>("bursts");
        QTest::newRow("5 s apart") << qint64(5000) << 1;
        QTest::newRow("10 s apart") << qint64(10000) << 2;
    }

    void eventsAlertOncePerTenSeconds()
    {
        QFETCH(qint64, gapMs);
        QFETCH(int, bursts);
        AlarmFixture f;
        f.after(alarm_rules::holdOffAfterOpenMs);
        f.receive(kEvent, "i-1");
        f.after(gapMs);
        f.receive(kEvent, "i-1");
        // Parentheses matter here: this is a list of "bursts" copies of burstMs, where braces
        // would make a list of the two numbers. A burst has a stop time, unlike the loop of a new
        // incident.
        QCOMPARE(f.alarm->plays, QList<int>(bursts, alarm_rules::burstMs));
        // Only a new incident is notified on the desktop.
        QVERIFY(f.notifications->shown.isEmpty());
        // A new incident's event makes it hold the loop like an alarm of its own.
        QVERIFY(f.alarms().alarmingIncidents.contains("i-1"));
    }

    // An event on an incident already in work sounds a short burst, selects that incident and
    // opens the "active" tab, instead of leading to the queue of new ones.
    void anEventOnATakenIncidentBurstsAndShowsItInWork()
    {
        AlarmFixture f;
        f.after(alarm_rules::holdOffAfterOpenMs);
        f.receive(kEvent, "i-7", "TAKE_INTO_WORK");
        QCOMPARE(f.alarm->plays, QList<int>{alarm_rules::burstMs});
        QCOMPARE(f.scope->read(inWorkIncidentsProvider).selectedId, std::optional<QString>("i-7"));
        QCOMPARE(f.tab(), u"active");
        QVERIFY(f.location().startsWith(u"/monitoring?tab=active&at="));
    }

    void anIdFromTheServiceCannotAddQueryKeys()
    {
        AlarmFixture f;
        // The id must be encoded when the location is built. Pasted in as it is, its "&tab=sleep"
        // would become a second tab key; here it comes back whole as the incident's id and the tab
        // stays "incidents".
        openIncidentInQueue(*f.scope, QStringLiteral("x&tab=sleep"));
        const Location& location = f.scope->read(routerProvider).state().location;
        QCOMPARE(location.queryValue("incidentId"), std::optional<QString>("x&tab=sleep"));
        QCOMPARE(location.queryValue("tab"), std::optional<QString>("incidents"));
    }

    // The shell's accent that follows the queue is the console's, tested with its dispatch.
    void aLiveIncidentJoinsTheQueue()
    {
        AlarmFixture f;
        f.after(alarm_rules::holdOffAfterOpenMs);
        f.receive(kCreated, "i-1");
        const IncidentQueueState& queue = f.scope->read(incidentQueueProvider);
        QCOMPARE(queue.items.size(), 1);
        // The count is checked beside the list, as one could change without the other.
        QCOMPARE(queue.counts.newCount, 1);
    }

    // The rows break in different places: the payload is missing, a good id and status come with
    // events of the wrong kind, or the payload is a list where an object is needed.
    void aPayloadThatIsNoIncidentEndsTheMessage_data()
    {
        QTest::addColumn<QString>("message");
        QTest::newRow("no payload") << "{\"type\":\"INCIDENT_CREATED\"}";
        QTest::newRow("events not a list")
            << "{\"type\":\"INCIDENT_CREATED\",\"payload\":{\"id\":\"i-1\",\"status\":\"NEW\","
               "\"events\":5}}";
        QTest::newRow("an event update of a list")
            << "{\"type\":\"INCIDENT_EVENT_ADDED\",\"payload\":[{\"id\":\"i-1\"}]}";
    }

    void aPayloadThatIsNoIncidentEndsTheMessage()
    {
        QFETCH(QString, message);
        AlarmFixture f;
        // Past the hold-off a well-formed new incident would alarm, so the silence below is due to
        // the payload and not to the time.
        f.after(alarm_rules::holdOffAfterOpenMs);
        const QString before = f.location();
        f.live.deliver(message.toUtf8(), "k");
        QVERIFY(f.alarm->plays.isEmpty());
        QVERIFY(f.scope->read(incidentQueueProvider).items.isEmpty());
        QCOMPARE(f.location(), before);
    }

    void anOutsideDisconnectEndsTheLoopAndForgetsWhoHeldIt()
    {
        AlarmFixture f;
        f.after(alarm_rules::holdOffAfterOpenMs);
        f.receive(kCreated, "i-1");
        // The disconnect reaches the alarm through the stopAlarm hook that the fixture installed.
        f.socket().disconnectAlertsSocket();
        QCOMPARE(f.alarm->stops, 1);
        QVERIFY(f.alarms().alarmingIncidents.isEmpty());
        // The throttle outlives it: the same incident does not restart the loop at once.
        QVERIFY(f.alarms().alarmPlayedAt.contains("i-1"));
    }
};

ZT_WIDGET_TEST_MAIN(AlarmRaisingTest)
#include "AlarmRaisingTest.moc"
