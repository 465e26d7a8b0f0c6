#include "areas/objects/ObjectDevices.h"
#include "areas/objects/MonitoredObject.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

using namespace zt;

class ObjectDevicesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A hub lists the devices of its row that have an id; another object lists its own device,
    // and nothing while it has no device id.
    void theCardListsTheObjectsDevices_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("techId");
        QTest::addColumn<QJsonValue>("devices");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QList<bool>>("online");
        const QJsonArray hubDevices{
            QJsonObject{{"id", "d-1"}, {"title", "Door"}, {"online", false}},
            QJsonObject{{"id", 42}, {"name", "Motion"}, {"status", "offline"}},
            QJsonObject{{"title", "No id"}},
            QJsonObject{{"id", "  "}},
            QJsonObject{{"id", "d-3"}},
            QJsonValue("not a map")};
        QTest::newRow("a hub") << int(MonitoredObjectType::hub) << "HUB" << QJsonValue(hubDevices)
                               << QStringList{"d-1", "42", "d-3"}
                               << QList<bool>{false, false, true};
        QTest::newRow("a hub whose devices are no list")
            << int(MonitoredObjectType::hub) << "HUB" << QJsonValue("devices") << QStringList{}
            << QList<bool>{};
        QTest::newRow("a device object")
            << int(MonitoredObjectType::noda) << "N-1" << QJsonValue(hubDevices)
            << QStringList{"N-1"} << QList<bool>{true};
        QTest::newRow("a virtual object without a device")
            << int(MonitoredObjectType::virtual_) << "" << QJsonValue() << QStringList{}
            << QList<bool>{};
    }
    void theCardListsTheObjectsDevices()
    {
        QFETCH(int, type);
        QFETCH(QString, techId);
        QFETCH(QJsonValue, devices);
        QFETCH(QStringList, ids);
        QFETCH(QList<bool>, online);
        MonitoredObject object;
        object.id = "o-1";
        object.type = MonitoredObjectType(type);
        object.techId = techId;
        object.number = "1001";
        object.online = true;
        object.raw.insert("devices", devices);
        QStringList listed;
        QList<bool> flags;
        for (const DeviceListItem& item : cardDeviceItems(object)) {
            listed << item.id;
            flags << item.online;
        }
        QCOMPARE(listed, ids);
        QCOMPARE(flags, online);
    }
};

ZT_TEST_MAIN(ObjectDevicesTest)
#include "ObjectDevicesTest.moc"
