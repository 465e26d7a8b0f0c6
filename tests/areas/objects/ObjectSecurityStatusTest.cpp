/*
 * Checks how an object's security state is derived from its raw map and its statusName field, and
 * whether its raw map marks it as sleeping. The state cases run one object through
 * objectSecurityStatusCode(), which gives the normalised text, and objectSecurityStatus(), which
 * gives the matching view value, so the two cannot drift apart unnoticed. The sleep cases need the
 * raw map alone.
 */
#include "areas/objects/ObjectSecurityStatus.h"
#include "areas/objects/MonitoredObject.h"
#include "areas/objects/ObjectSleep.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

// Lets the enum be stored in a test data column and fetched back. The macro specialises a Qt
// template, so it has to stand outside any namespace.
Q_DECLARE_METATYPE(zt::SecurityStatusView)

// Which of an object's sources its security state is taken from, and when it counts as asleep.
class ObjectSecurityStatusTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theFreshestSourceGivesTheState_data()
    {
        using S = SecurityStatusView;
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QString>("statusName");
        QTest::addColumn<QString>("code");
        QTest::addColumn<S>("status");
        // Three sources disagree here; the raw status wins over both armState and the field, and
        // comes out in capitals.
        QTest::newRow("status first")
            << QByteArray(R"({"status": "armed", "armState": "DISARMED"})") << "OFFLINE"
            << "ARMED" << S::armed;
        // The statusName meant here is the key in the raw map; the field of the same name is
        // empty. " stay " is trimmed and capitalised to STAY, which is shown as night mode.
        QTest::newRow("a blank status passes to statusName")
            << QByteArray(R"({"status": "  ", "statusName": " stay "})") << ""
            << "STAY" << S::nightMode;
        QTest::newRow("armState after the others")
            << QByteArray(R"({"status": null, "armState": "exit-delay"})") << ""
            << "EXIT-DELAY" << S::exitDelay;
        // A value of the wrong JSON type is skipped like a missing one, so the search goes on to
        // partitionState, where 4 stands for ALARM.
        QTest::newRow("a list status is no text")
            << QByteArray(R"({"status": ["ARMED"], "partitionState": 4})") << ""
            << "ALARM" << S::alarm;
        // The field says ARMED, yet the partition state in the raw map goes before it.
        QTest::newRow("partition state number") << QByteArray(R"({"partitionState": 8})") << "ARMED"
                                                << "PARTLY_ARMED" << S::partlyArmed;
        QTest::newRow("partition state as numeric text")
            << QByteArray(R"({"partitionState": "6"})") << ""
            << "STAY" << S::nightMode;
        // 2.9 must not be cut to 2: the number is refused as a whole and the field decides.
        QTest::newRow("a fraction is no partition state")
            << QByteArray(R"({"partitionState": 2.9})") << "disarmed"
            << "DISARMED" << S::disarmed;
        QTest::newRow("an unused partition state falls to statusName")
            << QByteArray(R"({"partitionState": 7})") << "fire"
            << "FIRE" << S::fire;
        QTest::newRow("a word for a partition state falls to statusName")
            << QByteArray(R"({"partitionState": "high"})") << "sleep"
            << "SLEEP" << S::sleep;
        QTest::newRow("statusName last") << QByteArray("{}") << "disarmed"
                                         << "DISARMED" << S::disarmed;
        // With no source left the code is empty text, not a made-up word, and the view is unknown.
        QTest::newRow("nothing at all") << QByteArray("{}") << ""
                                        << "" << S::unknown;
    }
    void theFreshestSourceGivesTheState()
    {
        QFETCH(QByteArray, raw);
        QFETCH(QString, statusName);
        QFETCH(QString, code);
        QFETCH(SecurityStatusView, status);
        MonitoredObject object;
        object.raw = jsonObject(raw);
        object.statusName = statusName;
        QCOMPARE(objectSecurityStatusCode(object), code);
        QCOMPARE(objectSecurityStatus(object), status);
    }

    void anObjectSleepsWhileItHasAWakeUpTime_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<bool>("sleeping");
        // The answer follows from sleepUntil holding a value, as text or as a number; empty text
        // and null count the same as a missing key.
        QTest::newRow("a time") << QByteArray(R"({"sleepUntil": "2026-12-18T10:00:00"})") << true;
        QTest::newRow("milliseconds") << QByteArray(R"({"sleepUntil": 1797000000000})") << true;
        QTest::newRow("empty") << QByteArray(R"({"sleepUntil": ""})") << false;
        QTest::newRow("null") << QByteArray(R"({"sleepUntil": null})") << false;
        QTest::newRow("absent") << QByteArray("{}") << false;
    }
    void anObjectSleepsWhileItHasAWakeUpTime()
    {
        QFETCH(QByteArray, raw);
        QFETCH(bool, sleeping);
        MonitoredObject object;
        object.raw = jsonObject(raw);
        QCOMPARE(isObjectSleeping(object), sleeping);
    }
};

ZT_TEST_MAIN(ObjectSecurityStatusTest)
#include "ObjectSecurityStatusTest.moc"
