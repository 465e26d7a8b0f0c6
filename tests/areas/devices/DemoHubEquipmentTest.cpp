/*
 * Signs in, loads the objects list and walks the raw JSON of the rows whose "devices" is an array.
 * Device entries go through DeviceRowFields and DeviceStateReading, the hub's rooms through
 * parseRoomList, and what they yield is gathered in counters and sets. Checks inside the loop must
 * hold for each hub or device, while those after it ask whether a case occurs somewhere in the
 * whole list.
 */
#include "areas/devices/DeviceRowFields.h"
#include "areas/devices/DeviceStateReading.h"
#include "areas/devices/GroupReading.h"
#include "areas/devices/RoomReading.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "support/Await.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

using namespace zt;
using namespace zt::testing;

// The double's hubs carry devices, rooms and groups on their list rows, and over real sockets
// the card's readers find every case the panels show among them.
class DemoHubEquipmentTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theListedHubsShowEveryDeviceReading()
    {
        SignedIn session;
        ObjectsListNotifier& objects = session.scope->notifier(objectsListProvider);
        QVERIFY(await(objects.loadObjectsList()));
        const ObjectsListState& state = session.scope->read(objectsListProvider);
        QSet<int> signals;
        QSet<QString> power;
        int hubs = 0, lowBattery = 0, tamperOpen = 0, noBattery = 0, defaultRooms = 0,
            withGroups = 0, roomTexts = 0, withFreeDevice = 0, spaceIds = 0, spacesWithoutId = 0,
            oddRooms = 0;
        for (const MonitoredObject& object : state.items) {
            const QJsonValue devices = object.raw.value(QLatin1String("devices"));
            // Rows without a devices array are not counted, so later comparisons with hubs cover
            // only the rows that carry one.
            if (!devices.isArray())
                continue;
            ++hubs;
            QVERIFY(!devices.toArray().isEmpty());
            bool free = false;
            for (const QJsonValue& value : devices.toArray()) {
                const QJsonObject device = value.toObject();
                const DeviceRowFields row = DeviceRowFields::read(device);
                const DeviceStateReading reading = DeviceStateReading::read(device);
                QVERIFY(row.title != u"—");
                // A device in no room says so; every other one names its room.
                QCOMPARE(row.subtitle == u"—", !device.contains("room"));
                free = free || isFreeDevice(device);
                signals.insert(row.signal);
                lowBattery += row.lowBattery;
                tamperOpen += row.tamperOpen;
                // A bool adds as 0 or 1, so the counter grows by one for each device whose battery
                // reading is empty.
                noBattery += reading.battery.isEmpty();
                roomTexts += device.value(QLatin1String("room")).isString();
                // The optional has three outcomes: no value gives "unknown", a held true gives
                // "on" and a held false gives "off".
                power.insert(reading.externalPower ? (*reading.externalPower ? "on" : "off")
                                                   : "unknown");
            }
            // The flag is reset per hub and adds at most one, so the total can equal hubs only if
            // each hub has at least one free device.
            withFreeDevice += free;
            const QJsonValue space = object.raw.value(QLatin1String("space"));
            spaceIds += space.toObject().contains("id");
            // toObject() turns a missing space into an empty object, so isObject() is needed to
            // count only spaces that are there but carry no id.
            spacesWithoutId += space.isObject() && !space.toObject().contains("id");
            // Counts rooms sent as an object where a list is usual; parseRoomList must still find
            // at least one room in them.
            oddRooms += object.raw.value(QLatin1String("rooms")).isObject();
            const QList<QJsonObject> rooms =
                parseRoomList(object.raw.value(QLatin1String("rooms")));
            QVERIFY(!rooms.isEmpty());
            defaultRooms += isDefaultRoom(rooms.first());
            withGroups += !object.raw.value(QLatin1String("groups")).toArray().isEmpty();
        }
        QVERIFY(hubs > 10);
        // Comparing whole sets demands that each of these values occurs and that no other one
        // does.
        QCOMPARE(signals, (QSet<int>{0, 1, 2, 3}));
        QCOMPARE(power, (QSet<QString>{"on", "off", "unknown"}));
        QVERIFY(lowBattery > 0);
        QVERIFY(tamperOpen > 0);
        QVERIFY(noBattery > 0);
        QVERIFY(roomTexts > 0);
        QCOMPARE(defaultRooms, hubs);
        QCOMPARE(withFreeDevice, hubs);
        // The last condition leaves at least one hub with no space object at all: with 12 hubs, 7
        // ids and 3 spaces without one, 2 hubs remain.
        QVERIFY(spaceIds > 0 && spacesWithoutId > 0 && spaceIds + spacesWithoutId < hubs);
        QCOMPARE(oddRooms, 1);
        QVERIFY(withGroups > 0 && withGroups < hubs);
    }
};

ZT_TEST_MAIN(DemoHubEquipmentTest)
#include "DemoHubEquipmentTest.moc"
