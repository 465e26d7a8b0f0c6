/*
 * Checks how one device status message changes the loaded object rows and the selected object. The
 * tests build their rows with liveRows(), read a JSON message into a DeviceStatusReport and pass
 * both to applyDeviceStatusToObjectRows(), then compare the list it returns. The selection test
 * goes one step further and hands that list, with the same report, to reselectAfterDeviceStatus().
 * The rows are built anew on each call, so no test sees another's changes.
 */
#include "areas/objects/ObjectRowsLiveStatus.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

namespace {

// The status goes into both the field and the raw map, because an update has to keep the two in
// step and rowSummary() prints both. Rows start online, so "on" in an expected row means that the
// message did not take it offline.
MonitoredObject liveRow(const QString& id, const QString& techId, const QString& statusName)
{
    MonitoredObject row;
    row.id = id;
    row.techId = techId;
    row.online = true;
    row.statusName = statusName;
    row.raw = QJsonObject{{"id", id}, {"status", statusName}};
    return row;
}

// Two rows of device d1 (one by its device id, one being the device), one of device d2.
QList<MonitoredObject> liveRows()
{
    return {liveRow("o1", "d1", "ARMED"), liveRow("d1", "", "DISARMED"),
            liveRow("o2", "d2", "ARMED")};
}

// Each row as "id online statusName raw-status", for a short comparison.
QStringList rowSummary(const QList<MonitoredObject>& rows)
{
    QStringList out;
    // One arg() call with several strings fills the places in a single pass, so text inside a
    // status is not taken for a place again. Blanks are kept: "  lost " in both places gives "on
    // lost    lost ".
    for (const MonitoredObject& row : rows)
        out.append(QStringLiteral("%1 %2 %3 %4")
                       .arg(row.id, row.online ? "on" : "off", row.statusName,
                            row.raw.value("status").toString()));
    return out;
}

} // namespace

class ObjectRowsLiveStatusTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void appliesStatus_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("offline in capitals")
            << R"({"payload":{"deviceId":"d1","status":"OFFLINE"}})"
            << QStringList{"o1 off OFFLINE OFFLINE", "d1 off OFFLINE OFFLINE", "o2 on ARMED ARMED"};
        // The objects list does not trim, unlike the device card.
        QTest::newRow("padded lost stays online")
            << R"({"payload":{"deviceId":"d1","status":"  lost "}})"
            << QStringList{"o1 on   lost    lost ", "d1 on   lost    lost ", "o2 on ARMED ARMED"};
        // The summary shows only that o2 stays online and ARMED. The signal key goes into the raw
        // map, which rawRowTakesTheReportedKeys() looks at.
        QTest::newRow("no status is online, names kept")
            << R"({"payload":{"deviceId":"d2","signal":3}})"
            << QStringList{"o1 on ARMED ARMED", "d1 on DISARMED DISARMED", "o2 on ARMED ARMED"};
        // The device id and status stand at the top level here, not under payload. The word
        // "online" must not replace ARMED, neither in statusName nor in raw.
        QTest::newRow("liveness keeps the particular status")
            << R"({"type":"NODA_DEVICE_STATUS","deviceId":"d2","status":"online"})"
            << QStringList{"o1 on ARMED ARMED", "d1 on DISARMED DISARMED", "o2 on ARMED ARMED"};
        // Row d1 has an empty techId, so a missing device id treated as empty text would match it
        // and wrongly take it offline.
        QTest::newRow("no device named")
            << R"({"payload":{"status":"OFFLINE"}})"
            << QStringList{"o1 on ARMED ARMED", "d1 on DISARMED DISARMED", "o2 on ARMED ARMED"};
        QTest::newRow("unknown device")
            << R"({"payload":{"deviceId":"d9","status":"OFFLINE"}})"
            << QStringList{"o1 on ARMED ARMED", "d1 on DISARMED DISARMED", "o2 on ARMED ARMED"};
    }
    void appliesStatus()
    {
        QFETCH(QString, message);
        QFETCH(QStringList, rows);
        const QJsonObject parsed = jsonObject(message.toUtf8());
        QCOMPARE(
            rowSummary(applyDeviceStatusToObjectRows(liveRows(), DeviceStatusReport::read(parsed))),
            rows);
    }

    void rawRowTakesTheReportedKeys()
    {
        const QList<MonitoredObject> rows = applyDeviceStatusToObjectRows(
            liveRows(),
            DeviceStatusReport::read(jsonObject(R"({"payload":{"deviceId":"d2","signal":3}})")));
        // The whole map is compared: deviceId and signal are added, while id and the old status
        // survive because the message has no value for them.
        QCOMPARE(
            rows[2].raw,
            (QJsonObject{{"id", "o2"}, {"status", "ARMED"}, {"deviceId", "d2"}, {"signal", 3}}));
        QCOMPARE(rows[0], liveRows()[0]);
    }

    void selectionFollowsItsRow_data()
    {
        QTest::addColumn<QString>("selectedId");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("expectedStatus");
        QTest::newRow("selected row of the device") << "o1"
                                                    << "d1"
                                                    << "OFFLINE";
        QTest::newRow("selected device itself") << "d1"
                                                << "d1"
                                                << "OFFLINE";
        QTest::newRow("selection of another device") << "o2"
                                                     << "d1"
                                                     << "ARMED";
        // A card opened at an object beyond the loaded pages follows its device all the same.
        QTest::newRow("selected row not among the rows") << "o3"
                                                         << "d3"
                                                         << "OFFLINE";
        QTest::newRow("selection not listed, of another device") << "o3"
                                                                 << "d1"
                                                                 << "ARMED";
    }
    void selectionFollowsItsRow()
    {
        QFETCH(QString, selectedId);
        QFETCH(QString, device);
        QFETCH(QString, expectedStatus);
        const QJsonObject message{
            {"payload", QJsonObject{{"deviceId", device}, {"status", "OFFLINE"}}}};
        // The device id is derived from the object's own: "o3" gives "d3", and "d1" gives "d1"
        // again, so the device itself also carries its id as techId here.
        const MonitoredObject selected = liveRow(selectedId, "d" + selectedId.mid(1), "ARMED");
        const DeviceStatusReport report = DeviceStatusReport::read(message);
        const QList<MonitoredObject> rows = applyDeviceStatusToObjectRows(liveRows(), report);
        const std::optional<MonitoredObject> after =
            reselectAfterDeviceStatus(selected, rows, report);
        // Stops the test before the optional is dereferenced below.
        QVERIFY(after);
        QCOMPARE(after->id, selectedId);
        QCOMPARE(after->statusName, expectedStatus);
        // With nothing selected, a report must not create a selection.
        QVERIFY(!reselectAfterDeviceStatus(std::nullopt, rows, report));
    }
};

// The class with Q_OBJECT lives in a .cpp, so its generated meta-object code is included at the
// end, after the class definition it needs.
ZT_TEST_MAIN(ObjectRowsLiveStatusTest)
#include "ObjectRowsLiveStatusTest.moc"
