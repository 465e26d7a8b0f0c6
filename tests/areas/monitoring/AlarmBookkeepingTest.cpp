/*
 * Checks that the times kept for throttling alarms are removed by a repeating timer once they no
 * longer matter, and that the timer ends with its owner. The tests move a fake clock by hand; it
 * is declared before the bookkeeping so that it outlives it.
 */
#include "areas/monitoring/AlarmBookkeeping.h"

#include "areas/monitoring/AlarmRaising.h"
#include "support/FakeTime.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

class AlarmBookkeepingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aTimeIsDroppedOnTheTimerOnceItsQuietPeriodEnded_data()
    {
        QTest::addColumn<bool>("loop");
        QTest::addColumn<qint64>("quietMs");
        QTest::newRow("a looping alarm's start") << true << alarm_rules::loopThrottleMs;
        QTest::newRow("an event alert") << false << alarm_rules::eventThrottleMs;
    }

    void aTimeIsDroppedOnTheTimerOnceItsQuietPeriodEnded()
    {
        QFETCH(bool, loop);
        QFETCH(qint64, quietMs);
        FakeTime time;
        AlarmBookkeeping alarms(time);
        // Both maps follow the same rule with different periods, so one body tests whichever the
        // row picks.
        QHash<QString, qint64>& times = loop ? alarms.alarmPlayedAt : alarms.eventAlertedAt;
        times.insert(QStringLiteral("i-1"), time.nowMs());

        time.advanceMs(quietMs - 1);
        // When the timer next turns, i-1 is older than the quiet period, while i-2 is as old as
        // one prune interval and must stay.
        times.insert(QStringLiteral("i-2"), time.nowMs());
        QVERIFY(times.contains(QStringLiteral("i-1")));

        // The next turn of the timer after the quiet period drops the first, not the second.
        time.advanceMs(AlarmBookkeeping::pruneIntervalMs);
        QVERIFY(!times.contains(QStringLiteral("i-1")));
        QVERIFY(times.contains(QStringLiteral("i-2")));
        QVERIFY(alarms.alarmingIncidents.isEmpty());
    }

    void theTimerStopsWithTheBookkeeping()
    {
        FakeTime time;
        {
            AlarmBookkeeping alarms(time);
            QCOMPARE(time.repeatingCount(), 1);
        }
        QCOMPARE(time.repeatingCount(), 0);
    }
};

ZT_TEST_MAIN(AlarmBookkeepingTest)
#include "AlarmBookkeepingTest.moc"
