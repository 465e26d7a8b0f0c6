#pragma once

#include "areas/objects/MonitoredObject.h"
#include "areas/objects/rooms/RoomsPanelState.h"

#include <QtCore/QFuture>
#include <QtWidgets/QWidget>

#include <functional>

class QLabel;
class QStackedLayout;
class QVBoxLayout;

namespace zt {

class DialogActionButton;
class ProviderScope;
class RoomDeviceTile;
class RoomTile;
class SearchField;
class Surface;

// The rooms view of a hub's equipment: its rooms on the left with their device counts, the
// devices of the room picked on the right, searched by name and type. From here rooms are
// added, renamed and deleted (never the default room), free devices attached to the room shown
// and devices detached from it, and a new device added to it. The lists come from the object as
// the objects list delivered it and are rebuilt when the card hands over an object that differs;
// between two such objects each change the service took is applied to them here. A change that
// was refused or failed tells why and leaves the lists as they were. While a change runs, the
// buttons that start one are disabled; picking, renaming and deleting a room stay open.
class RoomsPanel : public QWidget
{
public:
    RoomsPanel(ProviderScope& scope, const MonitoredObject& object, QWidget* parent = nullptr);

    // A fresh copy of the object: the lists are rebuilt only when it differs by value.
    void setObject(const MonitoredObject& object);

    const RoomsPanelState& state() const { return m_state; }
    QStringList shownNames() const;
    QStringList shownDeviceNames() const;
    const QList<RoomTile*>& roomTiles() const { return m_roomTiles; }
    const QList<RoomDeviceTile*>& deviceTiles() const { return m_deviceTiles; }
    bool showsNoRooms() const;
    bool showsNoDevices() const;
    DialogActionButton* createRoomButton() const { return m_create; }
    DialogActionButton* addRoomButton() const { return m_addRoom; }
    Surface* addDeviceButton() const { return m_addDevice; }
    Surface* attachDeviceButton() const { return m_attach; }
    SearchField* search() const { return m_search; }

    // What the buttons and tiles start; each completes when the change has ended (or was
    // never started).
    QFuture<void> addRoom();
    QFuture<void> editRoom(const QString& roomId);
    QFuture<void> deleteRoom(const QString& roomId);
    QFuture<void> detachDevice(const QString& deviceId);
    QFuture<void> attachDevice();
    QFuture<void> addDevice();
    void selectRoom(const QString& roomId);

private:
    using Update = std::function<RoomsPanelState(const RoomsPanelState&, const QJsonObject&)>;
    QFuture<void> runRoomAction(const std::function<QFuture<QJsonObject>()>& send,
                                const Update& update, const QString& success);
    void setState(RoomsPanelState next);
    void render();
    void renderRooms();
    void renderDevices();

    ProviderScope& m_scope;
    MonitoredObject m_object;
    RoomsPanelState m_state;
    QStackedLayout* m_pages = nullptr;
    QWidget* m_emptyPage = nullptr;
    QWidget* m_roomsPage = nullptr;
    DialogActionButton* m_create = nullptr;
    QVBoxLayout* m_roomList = nullptr;
    DialogActionButton* m_addRoom = nullptr;
    SearchField* m_search = nullptr;
    Surface* m_addDevice = nullptr;
    Surface* m_attach = nullptr;
    QVBoxLayout* m_deviceList = nullptr;
    QLabel* m_noDevices = nullptr;
    QList<RoomTile*> m_roomTiles;
    QList<RoomDeviceTile*> m_deviceTiles;
    // The lists as last drawn, so that a change of only the busy flag or the search redraws no
    // more than it must.
    std::optional<RoomsPanelState> m_drawn;
};

} // namespace zt
