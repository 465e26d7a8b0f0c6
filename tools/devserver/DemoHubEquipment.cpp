/*
 * Builds a demo hub's equipment by arithmetic on its index, with no stored state and no
 * randomness, so the same index gives the same devices, rooms and groups on every call. Each
 * device has a slot, the hub's index plus its place in the hub, and the remainders of that slot
 * pick its kind and readings. Devices and rooms share the helpers for room counts and ids, which
 * keeps a device's room among those its hub lists. Indexes are expected from zero up, since a
 * negative remainder would fall outside the tables.
 */
#include "devserver/DemoHubEquipment.h"

#include <QtCore/QJsonObject>

#include <array>

namespace zt::dev {

namespace {

struct DemoDeviceKind
{
    const char* title;
    const char* model;
    const char* category;
};

const std::array<DemoDeviceKind, 6> kDeviceKinds = {{
    {"Входная дверь", "DoorProtect", "door"},
    {"Датчик движения", "MotionProtect", "motion"},
    {"Пожарный датчик", "FireProtect", "fire"},
    {"Клавиатура", "KeyPad", "keypad"},
    {"Сирена", "HomeSiren", "siren"},
    {"Протечка", "LeaksProtect", "leak"},
}};

const std::array<const char*, 4> kRoomNames = {"Холл", "Кухня", "Кеңсе", "Склад"};

// The tables hold Cyrillic and Kazakh text as UTF-8, which has to be decoded as such;
// QLatin1String, used for the plain ASCII values, would garble it.
QString demoText(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Battery and signal both follow the slot's remainder by 5, so they come in fixed pairs: 92 with
// 3, "15 %" with "2", "78%" with 1, no battery with "high", and 8 with 0.
QJsonValue batteryAt(int slot)
{
    switch (slot % 5) {
    case 0:
        return 92;
    case 1:
        return QStringLiteral("15 %");
    case 2:
        return QStringLiteral("78%");
    case 3:
        return QJsonValue::Undefined;
    default:
        return 8;
    }
}

QJsonValue signalAt(int slot)
{
    switch (slot % 5) {
    case 0:
        return 3;
    case 1:
        return QStringLiteral("2");
    case 2:
        return 1;
    case 3:
        return QStringLiteral("high");
    default:
        return 0;
    }
}

// The cycle of 4 here and that of 3 for the power run against the 5 of battery and signal, so a
// combination of the four readings comes back after 60 slots.
QJsonValue caseStateAt(int slot)
{
    switch (slot % 4) {
    case 1:
        return QStringLiteral("open");
    case 2:
        return QStringLiteral("CLOSED");
    case 3:
        return QJsonValue::Undefined;
    default:
        return QStringLiteral("closed");
    }
}

QJsonValue powerAt(int slot)
{
    switch (slot % 3) {
    case 0:
        return QStringLiteral("on");
    case 1:
        return QStringLiteral("battery");
    default:
        return QJsonValue::Undefined;
    }
}

// Undefined stands for a reading the device does not send: its key stays out of the map and is not
// written as null.
void insertPresent(QJsonObject& map, const char* key, const QJsonValue& value)
{
    if (!value.isUndefined())
        map.insert(QLatin1String(key), value);
}

// Gives 2 to 4 rooms, no more than there are room names, so no name repeats within a hub.
int roomCountOf(int hubIndex)
{
    return 2 + hubIndex % 3;
}

QString roomIdOf(int hubIndex, int room)
{
    return QStringLiteral("room-%1-%2").arg(hubIndex).arg(room);
}

} // namespace

QJsonArray DemoHubEquipment::devices(int hubIndex)
{
    QJsonArray out;
    // Three to five placed devices. Hub 7 gets four, in slots 7 to 10: a motion, a fire, a keypad
    // and a siren device.
    const int count = 3 + hubIndex % 3;
    for (int i = 0; i < count; ++i) {
        const int slot = hubIndex + i;
        const DemoDeviceKind& kind = kDeviceKinds.at(std::size_t(slot % int(kDeviceKinds.size())));
        // The id is the hub's number in hex followed by the device's place: the first device of
        // hub 7 is "d0070". The unplaced device below ends in "f", which no place from 0 to 4 can
        // give.
        QJsonObject device{{"id", QStringLiteral("%1%2").arg(0xD000 + hubIndex, 0, 16).arg(i)},
                           {"title", demoText(kind.title)},
                           {"model", QLatin1String(kind.model)},
                           {"category", QLatin1String(kind.category)},
                           {"status", slot % 7 == 6 ? "offline" : "online"}};
        // Devices go round the hub's rooms: with three rooms, the fourth device is back in room 0.
        const int room = i % roomCountOf(hubIndex);
        // Some hubs name the room only by its text.
        if (slot % 4 == 3)
            device.insert("room", demoText(kRoomNames.at(std::size_t(room % 4))));
        else
            device.insert("room",
                          QJsonObject{{"id", roomIdOf(hubIndex, room)},
                                      {"name", demoText(kRoomNames.at(std::size_t(room % 4)))}});
        insertPresent(device, "battery", batteryAt(slot));
        insertPresent(device, "signal", signalAt(slot));
        insertPresent(device, "caseState", caseStateAt(slot));
        insertPresent(device, "power", powerAt(slot));
        if (slot % 3 != 2)
            device.insert("temperature", 18 + slot % 9);
        // The string_view makes this a comparison of the text; two char pointers would be compared
        // by address.
        if (kind.category == std::string_view("siren")) {
            device.insert("alarmVolume", demoText("Громко"));
            device.insert("alarmDuration", QStringLiteral("3 min"));
        }
        out.append(device);
    }
    // Put in by the installer and not yet placed in a room.
    out.append(QJsonObject{{"id", QStringLiteral("%1f").arg(0xD000 + hubIndex, 0, 16)},
                           {"title", demoText(hubIndex % 2 ? "Уличная сирена" : "Есік датчигі")},
                           {"model", hubIndex % 2 ? "StreetSiren" : "DoorProtect Plus"},
                           {"status", "online"}});
    return out;
}

QJsonValue DemoHubEquipment::space(int hubIndex)
{
    switch (hubIndex % 3) {
    case 0:
        return QJsonObject{{"id", QStringLiteral("sp-%1").arg(hubIndex)},
                           {"name", demoText("Пространство объекта")}};
    case 1:
        return QJsonObject{{"name", demoText("Пространство объекта")}};
    default:
        // Undefined here means that the hub has no space, so a caller should test for it before
        // storing the value.
        return QJsonValue::Undefined;
    }
}

QJsonValue DemoHubEquipment::rooms(int hubIndex)
{
    QJsonArray out;
    for (int room = 0; room < roomCountOf(hubIndex); ++room) {
        QJsonObject map{{"id", roomIdOf(hubIndex, room)},
                        {"name", demoText(kRoomNames.at(std::size_t(room % 4)))}};
        if (room == 0)
            map.insert("defaultRoom", true);
        out.append(map);
    }
    if (hubIndex != oddRoomsHub)
        return out;
    out.append(demoText("Подвал"));
    out.append(42);
    out.append(QJsonObject{});
    out.append(QJsonObject{{"name", "  "}});
    // For this hub the list holds its three proper rooms followed by the four odd entries.
    return QJsonObject{{"data", out}};
}

QJsonArray DemoHubEquipment::groups(int hubIndex)
{
    // Hubs 3, 7, 11 and so on have no groups, which gives an empty list and not a missing one.
    if (hubIndex % 4 == 3)
        return {};
    // The ids are numbers that do not repeat between hubs: hub 2 has 21 and 22. The second group
    // carries a "title" in place of a "name", and neither description nor status.
    return QJsonArray{
        QJsonObject{{"id", hubIndex * 10 + 1},
                    {"name", demoText("Периметр")},
                    {"description", demoText("Первый этаж")},
                    {"status", "ARMED"}},
        QJsonObject{{"id", hubIndex * 10 + 2}, {"title", demoText("Қойма")}},
    };
}

} // namespace zt::dev
