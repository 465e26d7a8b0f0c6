/*
 * Checks how an object is picked from a list of rows by hub or device id and optional partition,
 * and how it is turned into the form forwarding uses. The rows go through the real row parsers, so
 * a change in parsing can fail these tests too. One hub, one device and virtual objects of that
 * device are enough to make the ids compete.
 */
#include "areas/objects/ObjectAtHub.h"
#include "areas/objects/ForwardedObjectOf.h"
#include "areas/objects/MonitoredObjectJson.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

namespace object_at_hub_test {

MonitoredObject hubRow()
{
    return parseHubObjectRow(jsonObject(R"({"id": "h-10", "hubId": "h-10", "hubNumber": "1001",
                                            "facilityName": "Central bank"})"));
}

MonitoredObject deviceRow()
{
    return parseNodaDeviceRow(jsonObject(R"({"id": "n-20", "deviceId": "n-20",
                                             "nodaNumber": "2002", "title": "Pharmacy"})"));
}

// The partition number is woven into several fields, since arg() replaces every %1. For 2 the id
// is "v-22", the object number "2002-2" and the partition 2, all under device n-20.
MonitoredObject virtualRow(int partition)
{
    return parseVirtualObjectRow(jsonObject(
        QStringLiteral(R"({"id": "v-2%1", "nodaDeviceId": "n-20", "objectNumber": "2002-%1",
                           "address": "Dostyk 5", "partitionNum": %1})")
            .arg(partition)
            .toUtf8()));
}

} // namespace object_at_hub_test

using namespace object_at_hub_test;

class ObjectAtHubTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pickingTheObject_data()
    {
        QTest::addColumn<QString>("hubId");
        QTest::addColumn<std::optional<int>>("partition");
        QTest::addColumn<std::optional<QString>>("found");
        const std::optional<int> none;
        QTest::newRow("a hub by its id") << "h-10" << none << std::optional<QString>("h-10");
        // The virtual objects carry the same device id, but without a partition the device's own
        // row has to win.
        QTest::newRow("a device, not its virtual objects")
            << "n-20" << none << std::optional<QString>("n-20");
        QTest::newRow("a partition of a device")
            << "n-20" << std::optional<int>(2) << std::optional<QString>("v-22");
        // A missing partition gives nothing; the lookup does not fall back to the device itself.
        QTest::newRow("a partition that is not there")
            << "n-20" << std::optional<int>(5) << std::optional<QString>();
        QTest::newRow("unknown") << "h-99" << none << std::optional<QString>();
        // An id of spaces matches no row and is not taken as "any object".
        QTest::newRow("blank") << "  " << none << std::optional<QString>();
    }

    void pickingTheObject()
    {
        QFETCH(QString, hubId);
        QFETCH(std::optional<int>, partition);
        QFETCH(std::optional<QString>, found);
        // A virtual object stands before the device on purpose: a lookup that took the first row
        // mentioning n-20 would return v-21.
        const QList<MonitoredObject> rows{virtualRow(1), hubRow(), virtualRow(2), deviceRow()};
        const std::optional<MonitoredObject> object = objectAtHub(rows, hubId, partition);
        // Only the id is compared, and an empty result stays an empty optional, so the missing
        // cases use the same check.
        QCOMPARE(object ? std::optional<QString>(object->id) : std::nullopt, found);
    }

    // Only a virtual object carries a partition into forwarding, and its keys with it.
    void asForwardingReadsIt_data()
    {
        QTest::addColumn<MonitoredObject>("object");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<std::optional<int>>("partition");
        QTest::addColumn<QString>("title");
        // A hub gives its id and its number as keys. Its id and hubId are both "h-10", yet the key
        // appears once.
        QTest::newRow("hub") << hubRow() << QStringList{"h-10", "1001"} << std::optional<int>()
                             << "Central bank";
        // The keys are the object's own id, the device id joined to the partition by "#", and
        // 20022, which is "2002-2" without the dash. The row has no name, so the address becomes
        // the title.
        QTest::newRow("virtual object, partition 2")
            << virtualRow(2) << QStringList{"v-22", "n-20#2", "20022"} << std::optional<int>(2)
            << "Dostyk 5";
    }

    void asForwardingReadsIt()
    {
        QFETCH(MonitoredObject, object);
        QFETCH(QStringList, keys);
        QFETCH(std::optional<int>, partition);
        QFETCH(QString, title);
        const ForwardedObject forwarded = forwardedObjectOf(object);
        // Lists are compared in order, so the sequence of the keys is part of what is fixed here.
        QCOMPARE(forwarded.keys(), keys);
        QCOMPARE(forwarded.partition, partition);
        QCOMPARE(forwarded.registration().title, title);
    }
};

ZT_TEST_MAIN(ObjectAtHubTest)
#include "ObjectAtHubTest.moc"
