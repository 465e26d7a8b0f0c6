#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

struct MonitoredObject;

// Why a room name is not taken.
enum class RoomNameRefusal
{
    empty,
    taken
};

// What the rooms view of a hub holds: the rooms and devices as the service sent them (changed
// locally after each change the service took), the room picked, the device search and whether
// a change is on its way. Every step returns a new state.
struct RoomsPanelState
{
    QList<QJsonObject> rooms;
    QList<QJsonObject> devices;
    std::optional<QString> selectedRoomId;
    QString search;
    bool busy = false;

    // The rooms of the object's raw "rooms" and the devices of its raw "devices" list, each
    // with an id; the room picked before stays picked while it is still there, else the first.
    RoomsPanelState synced(const MonitoredObject& object) const;

    // The room on the right: the selected one, else the first; none without rooms.
    std::optional<QJsonObject> shownRoom() const;
    QString shownRoomId() const;
    // The devices of that room that match the search.
    QList<QJsonObject> shownDevices() const;
    int deviceCountOf(const QJsonObject& room) const;
    QList<QJsonObject> freeDevices() const;

    // The room appended and picked: the service's answer when it names an id (with the typed
    // name unless it has its own), else {id: localId, name}.
    RoomsPanelState withRoomAdded(const QJsonObject& answer, const QString& name,
                                  const QString& localId) const;
    RoomsPanelState withRoomRenamed(const QString& roomId, const QString& name) const;
    // The devices keep their room until the object is read again; a removed selection moves to
    // the first room left.
    RoomsPanelState withRoomDeleted(const QString& roomId) const;
    RoomsPanelState withDeviceDetached(const QString& deviceId) const;
    RoomsPanelState withDeviceAttached(const QString& deviceId, const QString& roomId) const;

    ZT_VALUE(RoomsPanelState, rooms, devices, selectedRoomId, search, busy);
};

// The trimmed name refused: empty, or the display name of another room than the one edited
// (by id) in any letter case. None when the name may be saved.
std::optional<RoomNameRefusal> roomNameRefusal(const QList<QJsonObject>& rooms, const QString& name,
                                               const std::optional<QString>& editedRoomId);

// The space of every room request: the "id" of the raw "space" map when it has one, else the
// object's own id.
QString roomSpaceId(const MonitoredObject& object);

} // namespace zt
