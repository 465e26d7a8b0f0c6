/*
 * Checks room and device writes by making them over HTTP and then reading the hub back from the
 * objects list, as a client would. init() adds one hub to a new test bed before each test, so
 * tests may change it freely and still start from the same rooms and devices. The helpers
 * listedHub(), roomNames() and roomOf() fetch the list anew on each call, so they show the state
 * after the latest write. Refused writes are checked for their status and for leaving the rooms as
 * they were. The remaining tests cover the catalogue of device types and the push that follows a
 * new device.
 */
#include "devserver/DemoRooms.h"
#include "AlertsTestBed.h"
#include "devserver/DemoObjects.h"
#include "devserver/DevPki.h"
#include "support/DemoAccounts.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

#include <memory>

using namespace zt::dev;
using zt::testing::kOperator;

namespace demorooms {

// A hub whose space has an id holding a slash, with a default room, a room and two devices.
DemoObjectRow roomsHub()
{
    // The ids "sp/7" and "r?2" hold characters that would break a URL path, so the tests must send
    // them as sp%2F7 and r%3F2 and the service must decode them. Device d-2 starts with no room,
    // which makes it the one to assign; d-1 starts in the default room and is the one to detach.
    const QJsonObject hub{
        {"id", "h-77"},
        {"hubId", "H77"},
        {"space", QJsonObject{{"id", "sp/7"}}},
        {"rooms", QJsonArray{QJsonObject{{"id", "r-1"}, {"name", "Hall"}, {"defaultRoom", true}},
                             QJsonObject{{"id", "r?2"}, {"name", "Kitchen"}}}},
        {"devices", QJsonArray{QJsonObject{{"id", "d-1"}, {"room", QJsonObject{{"id", "r-1"}}}},
                               QJsonObject{{"id", "d-2"}}}}};
    return {QJsonObject{{"rowType", "HUB"}, {"object", hub}}, {"DISARMED"}};
}

} // namespace demorooms

using namespace demorooms;

// The double's rooms: each write lands on the listed hub, the device types come in their odd
// shapes, a new device is told to the company, and refusals come on demand.
class DemoRoomsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AlertsTestBed> m_bed;
    QString m_token;

    // A GET goes out without a body. Other methods send the given JSON, which is null when the
    // caller passes nothing, as the assign and detach calls do.
    ClientReply call(const QByteArray& method, const QString& path, const QJsonValue& body = {})
    {
        const QUrl url = m_bed->server().url("api/v1/" + path);
        if (method == "GET")
            return m_bed->client().get(url, m_token);
        return m_bed->client().sendJson(method, url, body, m_token);
    }
    QJsonObject listedHub()
    {
        // The search goes by hubId, "H77", while the match below goes by id, "h-77", so another
        // row that the search lets through is passed over.
        const QJsonObject body{{"filter", "ALL"}, {"search", "H77"}, {"page", 0}, {"size", 50}};
        for (const QJsonValue& item :
             call("POST", "hub/getObjects/unified", body).json()[u"data"][u"items"].toArray()) {
            if (item[u"object"][u"id"].toString() == u"h-77")
                return item[u"object"].toObject();
        }
        // An empty object makes roomNames() come back empty, so a hub missing from the list fails
        // the comparisons instead of passing unseen.
        return {};
    }
    QStringList roomNames()
    {
        QStringList names;
        for (const QJsonValue& room : listedHub()[u"rooms"].toArray())
            names << room[u"name"].toString();
        return names;
    }
    // Tells two cases apart: a listed device without a room gives an empty string, an unlisted one
    // gives "absent".
    QString roomOf(const QString& deviceId)
    {
        for (const QJsonValue& device : listedHub()[u"devices"].toArray()) {
            if (device[u"id"].toString() == deviceId)
                return device[u"room"][u"id"].toString();
        }
        return QStringLiteral("absent");
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY2(DevPki::forTests().isValid(), qPrintable(DevPki::forTests().errorString()));
        m_bed = std::make_unique<AlertsTestBed>();
        QVERIFY(m_bed->isListening());
        // The new bed has replaced the previous test's, so this row is added once per test and
        // carries no earlier changes.
        m_bed->demo().area<DemoObjects>().addRow(roomsHub());
        m_token = m_bed->accessTokenOf(kOperator);
    }

    void roomsAreAddedRenamedAndDeleted()
    {
        // An unencoded slash would split the space id into two path segments and the route would
        // not match the space.
        const ClientReply created =
            call("POST", "space/sp%2F7/room", QJsonObject{{"name", "Attic"}});
        QCOMPARE(created.status, 200);
        const QString id = created.json()[u"data"][u"id"].toString();
        QVERIFY(!id.isEmpty());
        QCOMPARE(created.json()[u"data"][u"name"].toString(), u"Attic");
        // The new room comes last, after the hub's own two.
        QCOMPARE(roomNames(), (QStringList{"Hall", "Kitchen", "Attic"}));
        QCOMPARE(call("PUT", "space/sp%2F7/room/r%3F2", QJsonObject{{"name", "Кухня"}}).status,
                 200);
        // Deleting goes under space/admin, unlike adding and renaming.
        QCOMPARE(call("DELETE", "space/admin/sp%2F7/room/" + id).status, 200);
        QCOMPARE(roomNames(), (QStringList{"Hall", "Кухня"}));
    }

    void refusedRoomCalls_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::newRow("an unknown space") << QByteArray("POST") << "space/sp-nowhere/room" << 404;
        QTest::newRow("an unknown room") << QByteArray("PUT") << "space/sp%2F7/room/r-9" << 404;
        // The default room exists, so this is a conflict, not a 404.
        QTest::newRow("the default room")
            << QByteArray("DELETE") << "space/admin/sp%2F7/room/r-1" << 409;
        QTest::newRow("a blank name") << QByteArray("POST") << "space/sp%2F7/room" << 400;
        QTest::newRow("an unknown device")
            << QByteArray("POST") << "device/d-9/assign-to-room/r-1" << 404;
        QTest::newRow("an unknown room for a device")
            << QByteArray("POST") << "device/d-2/assign-to-room/r-9" << 404;
    }
    void refusedRoomCalls()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(int, status);
        // The blank name goes with each row, so the rows for an unknown space and an unknown room
        // also show that the lookup comes before the name check: they answer 404, not 400.
        QCOMPARE(call(method, path, QJsonObject{{"name", "  "}}).status, status);
        QCOMPARE(roomNames(), (QStringList{"Hall", "Kitchen"}));
    }

    void devicesMoveBetweenRooms()
    {
        QCOMPARE(call("POST", "device/d-2/assign-to-room/r%3F2").status, 200);
        QCOMPARE(roomOf("d-2"), u"r?2");
        QCOMPARE(call("POST", "device/d-1/detach-from-room/r-1").status, 200);
        // Empty, not "absent": detaching clears the room but leaves the device on the hub.
        QCOMPARE(roomOf("d-1"), QString());
    }

    void theDeviceTypesComeInTheirShapes()
    {
        const QJsonArray types = call("GET", "device/types").json()[u"data"].toArray();
        // The counts overlap. Of the 2 types without a description, 1 also lacks a name, so the
        // other has a name only; 1 type has a number for its id.
        int withoutDescription = 0, withNeither = 0, numericIds = 0;
        for (const QJsonValue& type : types) {
            withoutDescription += !type.toObject().contains("description");
            withNeither +=
                !type.toObject().contains("description") && !type.toObject().contains("name");
            numericIds += type[u"id"].isDouble();
        }
        QCOMPARE(withoutDescription, 2);
        QCOMPARE(withNeither, 1);
        QCOMPARE(numericIds, 1);
    }

    // A new device is on the hub's list and told to the company.
    void aNewDeviceIsListedAndTold()
    {
        // The client has to be connected before the device is added, or the push would go out with
        // nobody listening.
        AlertsClient client;
        QVERIFY(m_bed->open(client, kOperator, "c-100") != 0);
        const ClientReply added = call("POST", "hub/h-77/room/r%3F2/devices/add",
                                       QJsonObject{{"name", "Porch"}, {"deviceTypeId", "4"}});
        QCOMPARE(added.status, 200);
        // The push may come after the HTTP reply, so the wait keeps the event loop running until
        // it arrives or the time runs out.
        QVERIFY(
            QTest::qWaitFor([&] { return !client.messagesOfType("OBJECTS_CHANGED").isEmpty(); }));
        const QJsonArray devices = listedHub()[u"devices"].toArray();
        QCOMPARE(devices.size(), 3);
        QCOMPARE(devices.last()[u"title"].toString(), u"Porch");
        QCOMPARE(devices.last()[u"room"][u"id"].toString(), u"r?2");
        // The request gave only type id "4"; the model was looked up from it. An id with no type,
        // such as "99" below, is refused with 400.
        QCOMPARE(devices.last()[u"model"].toString(), u"HomeSiren");
        QCOMPARE(call("POST", "hub/h-77/room/r%3F2/devices/add",
                      QJsonObject{{"name", "Porch"}, {"deviceTypeId", "99"}})
                     .status,
                 400);
    }

    void refusalsOnDemand()
    {
        // The refusal holds for room creation until it is cleared with nullopt. The unchanged room
        // names show that it takes effect before anything is written.
        m_bed->demo().area<DemoObjects>().rooms().setRefusal(
            DemoRooms::Write::create,
            CannedReply::envelope(QJsonValue::Undefined, 403, "Access denied", 403));
        QCOMPARE(call("POST", "space/sp%2F7/room", QJsonObject{{"name", "Attic"}}).status, 403);
        QCOMPARE(roomNames(), (QStringList{"Hall", "Kitchen"}));
        m_bed->demo().area<DemoObjects>().rooms().setRefusal(DemoRooms::Write::create,
                                                             std::nullopt);
        QCOMPARE(call("POST", "space/sp%2F7/room", QJsonObject{{"name", "Attic"}}).status, 200);
    }
};

ZT_TEST_MAIN(DemoRoomsTest)

#include "DemoRoomsTest.moc"
