/*
 * Keeps the rooms view of a hub as a value: each step copies the state, changes the copy and
 * returns it. synced() rebuilds rooms and devices from the object's raw JSON, and the later steps
 * apply single changes on top until the next sync replaces them. The queries work out the shown
 * room and its devices from the lists on each call. Ids are compared as text, and a device is tied
 * to a room by the device's own room id. Two free functions check a room name and find the space
 * id for requests.
 */
#include "areas/objects/rooms/RoomsPanelState.h"

#include "api/envelope/JsonValues.h"
#include "areas/devices/RoomReading.h"
#include "areas/objects/MonitoredObject.h"
#include "base/TextForm.h"

#include <QtCore/QJsonArray>

namespace zt {

QString RoomsPanelState::toString() const
{
    return TextForm(*this).str();
}

RoomsPanelState RoomsPanelState::synced(const MonitoredObject& object) const
{
    // Starting from a copy carries the search and the busy flag over; only the lists and, if need
    // be, the selection change.
    RoomsPanelState next = *this;
    next.rooms.clear();
    for (const QJsonObject& room : parseRoomList(object.raw.value(QLatin1String("rooms")))) {
        // A room without an id could be neither selected nor named in a request, so it is left
        // out.
        if (!jsonIdString(room.value(QLatin1String("id"))).isEmpty())
            next.rooms.append(room);
    }
    next.devices.clear();
    for (const QJsonValue& value : object.raw.value(QLatin1String("devices")).toArray()) {
        if (value.isObject() && !roomDeviceId(value.toObject()).isEmpty())
            next.devices.append(value.toObject());
    }
    // The old selection is looked up in the new rooms: with "2" selected and rooms "1" and "3"
    // arriving, it moves to "1"; with no rooms it is cleared.
    const bool stillThere =
        selectedRoomId && std::any_of(next.rooms.cbegin(), next.rooms.cend(), [&](const auto& r) {
            return jsonIdString(r.value(QLatin1String("id"))) == *selectedRoomId;
        });
    if (!stillThere) {
        next.selectedRoomId =
            next.rooms.isEmpty()
                ? std::nullopt
                : std::optional<QString>(jsonIdString(next.rooms.first().value(u"id")));
    }
    return next;
}

std::optional<QJsonObject> RoomsPanelState::shownRoom() const
{
    if (rooms.isEmpty())
        return std::nullopt;
    for (const QJsonObject& room : rooms) {
        if (selectedRoomId && jsonIdString(room.value(QLatin1String("id"))) == *selectedRoomId)
            return room;
    }
    // A selection that is unset or names no room in the list falls back to the first room here,
    // but selectedRoomId itself stays as it is.
    return rooms.first();
}

QString RoomsPanelState::shownRoomId() const
{
    const std::optional<QJsonObject> room = shownRoom();
    return room ? jsonIdString(room->value(QLatin1String("id"))) : QString();
}

QList<QJsonObject> RoomsPanelState::shownDevices() const
{
    const QString roomId = shownRoomId();
    QList<QJsonObject> shown;
    // No room shown, or a room without an id, means no devices.
    if (roomId.isEmpty())
        return shown;
    for (const QJsonObject& device : devices) {
        if (deviceRoomId(device) == roomId && deviceMatchesRoomSearch(device, search))
            shown.append(device);
    }
    return shown;
}

int RoomsPanelState::deviceCountOf(const QJsonObject& room) const
{
    const QString roomId = jsonIdString(room.value(QLatin1String("id")));
    if (roomId.isEmpty())
        return 0;
    // The search plays no part here, so the count can be higher than the number of devices
    // shownDevices() returns.
    return int(std::count_if(devices.cbegin(), devices.cend(), [&](const QJsonObject& device) {
        return deviceRoomId(device) == roomId;
    }));
}

QList<QJsonObject> RoomsPanelState::freeDevices() const
{
    QList<QJsonObject> free;
    for (const QJsonObject& device : devices) {
        if (isFreeDevice(device))
            free.append(device);
    }
    return free;
}

RoomsPanelState RoomsPanelState::withRoomAdded(const QJsonObject& answer, const QString& name,
                                               const QString& localId) const
{
    RoomsPanelState next = *this;
    QJsonObject room;
    // A body that names no room (an envelope without data, a bare acknowledgement) must not
    // become a room without an id that no later request could reach.
    if (!jsonIdString(answer.value(QLatin1String("id"))).isEmpty()) {
        room = answer;
        // A name sent by the service wins over the typed one, which only fills a gap.
        if (!isPresent(answer.value(QLatin1String("name"))))
            room.insert(QStringLiteral("name"), name);
    } else {
        // The local id keeps the room selectable until synced() replaces the list with the
        // service's rooms.
        room = QJsonObject{{QStringLiteral("id"), localId}, {QStringLiteral("name"), name}};
    }
    next.rooms.append(room);
    next.selectedRoomId = jsonIdString(room.value(QLatin1String("id")));
    return next;
}

RoomsPanelState RoomsPanelState::withRoomRenamed(const QString& roomId, const QString& name) const
{
    RoomsPanelState next = *this;
    for (QJsonObject& room : next.rooms) {
        if (jsonIdString(room.value(QLatin1String("id"))) == roomId)
            room.insert(QStringLiteral("name"), name);
    }
    return next;
}

RoomsPanelState RoomsPanelState::withRoomDeleted(const QString& roomId) const
{
    RoomsPanelState next = *this;
    next.rooms.removeIf([&](const QJsonObject& room) {
        return jsonIdString(room.value(QLatin1String("id"))) == roomId;
    });
    // An unset selection equals no id, so it stays unset. With rooms "1", "2" and "3", deleting
    // the selected "2" selects "1", while deleting "3" leaves "2" selected.
    if (selectedRoomId == roomId) {
        next.selectedRoomId =
            next.rooms.isEmpty()
                ? std::nullopt
                : std::optional<QString>(jsonIdString(next.rooms.first().value(u"id")));
    }
    return next;
}

RoomsPanelState RoomsPanelState::withDeviceDetached(const QString& deviceId) const
{
    RoomsPanelState next = *this;
    for (QJsonObject& device : next.devices) {
        if (roomDeviceId(device) == deviceId)
            device.remove(QStringLiteral("room"));
    }
    return next;
}

RoomsPanelState RoomsPanelState::withDeviceAttached(const QString& deviceId,
                                                    const QString& roomId) const
{
    RoomsPanelState next = *this;
    for (QJsonObject& device : next.devices) {
        // insert() replaces a "room" already there, so a device can move from one room to another
        // without being detached first. The new map holds the id alone, not the room's name.
        if (roomDeviceId(device) == deviceId)
            device.insert(QStringLiteral("room"), QJsonObject{{QStringLiteral("id"), roomId}});
    }
    return next;
}

std::optional<RoomNameRefusal> roomNameRefusal(const QList<QJsonObject>& rooms, const QString& name,
                                               const std::optional<QString>& editedRoomId)
{
    const QString wanted = name.trimmed();
    if (wanted.isEmpty())
        return RoomNameRefusal::empty;
    for (const QJsonObject& room : rooms) {
        // The edited room is skipped, so that saving it under its own name, or with only the
        // letter case changed, is not refused as taken.
        if (editedRoomId && jsonIdString(room.value(QLatin1String("id"))) == *editedRoomId)
            continue;
        // Case folding, so that "КУХНЯ" and "кухня" are one name as much as "HALL" and "hall".
        if (roomDisplayName(room).compare(wanted, Qt::CaseInsensitive) == 0)
            return RoomNameRefusal::taken;
    }
    return std::nullopt;
}

QString roomSpaceId(const MonitoredObject& object)
{
    const QJsonValue space = object.raw.value(QLatin1String("space"));
    // A "space" that is no map, or a map without an id, falls through to the object's id: {"id":
    // "s1"} gives "s1", a bare "s1" does not.
    if (space.isObject()) {
        const QString id = jsonIdString(space.toObject().value(QLatin1String("id")));
        if (!id.isEmpty())
            return id;
    }
    return object.id;
}

} // namespace zt
