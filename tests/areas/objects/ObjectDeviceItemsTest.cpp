/*
 * Checks how device data is read out of an object's raw JSON: the partition number, the list of
 * devices, and the single item that stands for an object that is itself a device. The rows supply
 * JSON text, objectWithRaw turns it into an object with a fixed id, and the reader under test is
 * called on that object. Malformed values are expected to read as absent and malformed list
 * entries to be skipped, so none of the rows expects an error.
 */
#include "areas/objects/MonitoredObject.h"
#include "areas/objects/ObjectDevices.h"
#include "areas/objects/ObjectPartition.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

using namespace zt;

namespace object_device_items_test {

// Text that is not valid JSON, or whose top level is not an object, gives an empty raw. A typing
// slip in a row would therefore behave like an absent key.
MonitoredObject objectWithRaw(const QByteArray& raw)
{
    MonitoredObject object;
    object.id = "o-1";
    object.raw = QJsonDocument::fromJson(raw).object();
    return object;
}

} // namespace object_device_items_test

using namespace object_device_items_test;

// The device items and the partition that the device requests read from a guarded object.
class ObjectDeviceItemsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void partitionNumberOfTheRow_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("present");
        QTest::newRow("integer") << QByteArray(R"({"partitionNum":3})") << 3 << true;
        QTest::newRow("text") << QByteArray(R"({"partitionNum":"4"})") << 4 << true;
        // Zero is a real partition, so presence has to be asked of the optional and not of the
        // number.
        QTest::newRow("zero stays a number") << QByteArray(R"({"partitionNum":0})") << 0 << true;
        // A fraction is refused rather than cut to 2, which would address another partition.
        QTest::newRow("fraction") << QByteArray(R"({"partitionNum":2.5})") << 0 << false;
        QTest::newRow("word") << QByteArray(R"({"partitionNum":"two"})") << 0 << false;
        QTest::newRow("flag") << QByteArray(R"({"partitionNum":true})") << 0 << false;
        QTest::newRow("null") << QByteArray(R"({"partitionNum":null})") << 0 << false;
        QTest::newRow("absent") << QByteArray("{}") << 0 << false;
    }
    void partitionNumberOfTheRow()
    {
        QFETCH(QByteArray, raw);
        QFETCH(int, number);
        QFETCH(bool, present);
        const std::optional<int> read = objectPartitionNumber(objectWithRaw(raw));
        QCOMPARE(read.has_value(), present);
        // In the rows without a partition the 0 is a mere filler, and an empty optional must not
        // be dereferenced.
        if (present)
            QCOMPARE(*read, number);
    }

    // Devices without an id are dropped, the others keep their order and their names.
    void devicesOfTheRow_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QStringList>("items");
        // The first device takes its name from title and is offline as nothing says otherwise. The
        // second has no id and 7 is no object, so both go. The last has the numeric id 1, which
        // becomes text and doubles as its name, and its status makes it online.
        QTest::newRow("mixed") << QByteArray(R"({"devices":[{"id":"b","title":"Door"},
                                      {"name":"no id"},7,{"deviceId":1,"status":"ONLINE"}]})")
                               << QStringList{"b Door offline", "1 1 online"};
        // A list nested under content is not unwrapped: devices must itself be an array.
        QTest::newRow("not a list")
            << QByteArray(R"({"devices":{"content":[{"id":"x"}]}})") << QStringList{};
        QTest::newRow("absent") << QByteArray("{}") << QStringList{};
    }
    void devicesOfTheRow()
    {
        QFETCH(QByteArray, raw);
        QFETCH(QStringList, items);
        QStringList read;
        for (const DeviceListItem& item : objectDeviceItems(objectWithRaw(raw)))
            read << item.id + ' ' + item.name + ' ' + (item.online ? "online" : "offline");
        QCOMPARE(read, items);
    }

    void theObjectsOwnDevice_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("named") << "Pharmacy"
                               << "Pharmacy";
        QTest::newRow("unnamed: its number") << ""
                                             << "2002";
    }
    void theObjectsOwnDevice()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        MonitoredObject object = objectWithRaw(R"({"deviceId":"n-20"})");
        object.techId = "n-20";
        object.name = name;
        object.number = "2002";
        object.online = true;
        // Whole items are compared, so the raw object must be carried over unchanged along with
        // the number and the online flag.
        QCOMPARE(
            deviceListItemFromObject(object),
            (DeviceListItem{
                .id = "n-20", .name = shown, .number = "2002", .online = true, .raw = object.raw}));
    }
};

ZT_TEST_MAIN(ObjectDeviceItemsTest)
#include "ObjectDeviceItemsTest.moc"
