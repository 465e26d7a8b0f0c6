/*
 * Checks which devices an object's card works on and how they are addressed. Each row builds an
 * object from its kind, device id and raw devices, passes it to deviceCardSubject, and flattens
 * the result into one line of text. That line holds the kind, the hub id, the items with their
 * state, and the partition, so one comparison covers the whole subject.
 */
#include "areas/objects/ObjectDevices.h"
#include "areas/objects/MonitoredObject.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

using namespace zt;

class ObjectDevicesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A hub is asked for its devices by its id, the devices of its row with an id standing
    // in; another object is its own device with its partition, and none without a device id.
    void theCardShowsTheObjectsDevices_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("techId");
        QTest::addColumn<QJsonValue>("devices");
        QTest::addColumn<QString>("subject");
        // Of these five entries three survive. The number 42 becomes text and is online by its
        // status, and the null id gives way to the uuid d-3. The entry without an id and the plain
        // string are dropped.
        const QJsonArray hubDevices{
            QJsonObject{{"id", "d-1"}, {"title", "Door"}, {"online", false}},
            QJsonObject{{"deviceId", 42}, {"name", "Motion"}, {"status", "ONLINE"}},
            QJsonObject{{"title", "No id"}}, QJsonObject{{"id", QJsonValue::Null}, {"uuid", "d-3"}},
            QJsonValue("not a map")};
        QTest::newRow("a hub") << int(MonitoredObjectType::hub) << "HUB" << QJsonValue(hubDevices)
                               << "hub o-1: d-1 off, 42 on, d-3 off; partition -";
        // A text in place of the list gives no items, yet the hub is still named, so it can be
        // asked for its devices.
        QTest::newRow("a hub whose devices are no list")
            << int(MonitoredObjectType::hub) << "HUB" << QJsonValue("devices")
            << "hub o-1: ; partition -";
        // The devices in the row are ignored for this kind; the one item comes from the techId.
        QTest::newRow("a device object") << int(MonitoredObjectType::noda) << "N-1"
                                         << QJsonValue(hubDevices) << "noda : N-1 on; partition 3";
        QTest::newRow("a virtual object") << int(MonitoredObjectType::virtual_) << "N-2"
                                          << QJsonValue() << "virtualObject : N-2 on; partition 3";
        // A techId of one blank counts as no device id. The partition is read all the same.
        QTest::newRow("a virtual object without a device")
            << int(MonitoredObjectType::virtual_) << " " << QJsonValue()
            << "virtualObject : ; partition 3";
    }
    void theCardShowsTheObjectsDevices()
    {
        QFETCH(int, type);
        QFETCH(QString, techId);
        QFETCH(QJsonValue, devices);
        QFETCH(QString, subject);
        MonitoredObject object;
        object.id = "o-1";
        object.type = MonitoredObjectType(type);
        object.techId = techId;
        object.number = "1001";
        object.online = true;
        object.raw.insert("devices", devices);
        // The number is set for the hub rows too, where the expected "-" shows that a hub's
        // subject carries no partition.
        object.raw.insert("partitionNum", 3);
        const DeviceCardSubject shown = deviceCardSubject(object);
        QStringList items;
        for (const DeviceListItem& item : shown.items)
            items << item.id + (item.online ? " on" : " off");
        // A kind other than hub and noda prints as virtualObject, so a kind added to the enum
        // would need its own branch here to be told apart.
        const QString kind = shown.kind == EngineerDeviceApiMode::hub    ? "hub"
                             : shown.kind == EngineerDeviceApiMode::noda ? "noda"
                                                                         : "virtualObject";
        QCOMPARE(kind + ' ' + shown.hubId + ": " + items.join(", ") + "; partition " +
                     (shown.partition ? QString::number(*shown.partition) : "-"),
                 subject);
    }
};

ZT_TEST_MAIN(ObjectDevicesTest)
#include "ObjectDevicesTest.moc"
