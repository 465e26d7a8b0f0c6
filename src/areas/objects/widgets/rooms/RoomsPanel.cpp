/*
 * Draws a hub's rooms and devices from a single RoomsPanelState value and turns presses into
 * service requests. Once the constructor is done, m_state changes only through setState, and
 * render compares it with m_drawn to decide which lists to rebuild. Creating, renaming, deleting,
 * attaching and detaching follow one path: a dialog asks, then runRoomAction sends the request,
 * holds the busy flag and applies the update when the answer comes. Adding a device stays outside
 * that path, and its result arrives through setObject.
 */
#include "areas/objects/widgets/rooms/RoomsPanel.h"

#include "api/envelope/ErrorTextForm.h"
#include "api/envelope/SaveErrorText.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "app/state/NotifierSteps.h"
#include "app/state/ProviderScope.h"
#include "app/time/TimeSourceProvider.h"
#include "app/time/UniqueMicros.h"
#include "areas/devices/DeviceNaming.h"
#include "areas/devices/RoomReading.h"
#include "areas/devices/widgets/AttachDeviceDialog.h"
#include "areas/devices/widgets/PanelIconButton.h"
#include "areas/devices/widgets/RoomDeviceTile.h"
#include "areas/devices/widgets/RoomTile.h"
#include "areas/devices/widgets/config/ActionButtonState.h"
#include "areas/devices/widgets/config/ConfigDeletionConfirm.h"
#include "areas/objects/rooms/RoomsApi.h"
#include "areas/objects/texts/RoomsTexts.h"
#include "areas/objects/widgets/rooms/AddDeviceDialog.h"
#include "areas/objects/widgets/rooms/RoomNameDialog.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DarkScrollBar.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/SearchField.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/texts/CommonTexts.h"

#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStackedLayout>

namespace zt {

namespace rooms_panel {

// The left column keeps this width and the device side takes the rest. In a panel 1000 wide the
// right column gets 1000 - 330 - 1 for the divider - 2 x 16 of spacing = 637.
constexpr int kRoomColumnWidth = 330;

// The body is handed over to the scroll area, which becomes its parent, so callers create it
// without one. The body follows the viewport's width and the horizontal bar is off, so rows have
// to fit the width they are given; only the height scrolls.
QScrollArea* scrollOf(QWidget* body, QWidget* parent)
{
    auto* scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->verticalScrollBar()->setStyleSheet(darkScrollBarStyle());
    scroll->setWidget(body);
    return scroll;
}

// Empties the layout but leaves the layout itself in place for the next fill. Pointers kept
// elsewhere to the removed widgets must be dropped by the caller, as renderRooms and renderDevices
// do with their tile lists.
void clearList(QVBoxLayout* list)
{
    // takeAt(0) shifts the remaining items down and returns null once the layout is empty, which
    // ends the loop.
    while (QLayoutItem* item = list->takeAt(0)) {
        if (QWidget* old = item->widget()) {
            // Deletion is deferred because the redraw may have been started by a press on this
            // very widget: picking a room runs selectRoom, setState and render while the tile's
            // callback is still on the stack. Hiding it keeps the old row from showing until the
            // event loop deletes it.
            old->hide();
            old->deleteLater();
        }
        // A taken item belongs to the caller. Stretches have an item but no widget, so this runs
        // for them as well.
        delete item;
    }
}

// A toolbar action beside the search: outlined, or filled in the accent, one short line.
Surface* toolbarButton(const QString& label, bool filled, std::function<void()> onPress,
                       QWidget* parent)
{
    const QColor accent = colourAt(accentColour());
    auto* button = new Surface(parent);
    button->setFixedHeight(SearchField::kHeight);
    button->setRadius(10);
    if (filled)
        button->setFill(accent);
    else
        button->setBorder(accent, 1);
    button->setHoverOverlay(colourAt(palette::white, 0.06));
    button->setKeyboardFocusRing(colourAt(palette::white));
    // The text sits in a child label, so the button needs the name set on itself for assistive
    // technology.
    button->setAccessibleName(label);
    auto* row = new QHBoxLayout(button);
    row->setContentsMargins(14, 0, 14, 0);
    QLabel* text =
        makeLabel(label, 13, QFont::DemiBold, filled ? colourAt(palette::black) : accent, button);
    text->setAlignment(Qt::AlignCenter);
    row->addWidget(text);
    button->setOnPress(std::move(onPress));
    return button;
}

// Gives requests without a response body the type runRoomAction expects. The continuation runs
// only on success; a failure passes through to the returned future, so the error still reaches
// runRoomAction. Updates paired with it ignore the empty object.
QFuture<QJsonObject> answered(QFuture<void> sent)
{
    return sent.then([] { return QJsonObject{}; });
}

} // namespace rooms_panel

using namespace rooms_panel;

// Builds both pages once; later changes only switch between them and refill the two lists. The
// lists and buttons must exist before render runs, because it uses them without null checks.
RoomsPanel::RoomsPanel(ProviderScope& scope, const MonitoredObject& object, QWidget* parent)
    : QWidget(parent), m_scope(scope), m_object(object)
{
    setObjectName(QStringLiteral("roomsPanel"));
    m_pages = new QStackedLayout(this);

    m_emptyPage = new QWidget(this);
    auto* empty = new QVBoxLayout(m_emptyPage);
    empty->addStretch(1);
    auto* mark =
        makeIcon(QStringLiteral("buildings"), 64, colourAt(palette::mutedText), m_emptyPage);
    empty->addWidget(mark, 0, Qt::AlignHCenter);
    empty->addSpacing(12);
    QLabel* none = makeLabel(RoomsTexts::noRooms(), 15, QFont::Medium,
                             colourAt(palette::secondaryText), m_emptyPage);
    none->setObjectName(QStringLiteral("noRoomsText"));
    none->setAlignment(Qt::AlignCenter);
    empty->addWidget(none);
    empty->addSpacing(16);
    m_create = new DialogActionButton(
        RoomsTexts::createRoom(), [this] { addRoom(); }, true, m_emptyPage);
    m_create->setObjectName(QStringLiteral("createRoomButton"));
    m_create->setFixedWidth(260);
    empty->addWidget(m_create, 0, Qt::AlignHCenter);
    empty->addStretch(2);
    m_pages->addWidget(m_emptyPage);

    m_roomsPage = new QWidget(this);
    auto* columns = new QHBoxLayout(m_roomsPage);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(16);

    auto* left = new QWidget(m_roomsPage);
    left->setFixedWidth(kRoomColumnWidth);
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    leftColumn->setSpacing(8);
    auto* roomsBody = new QWidget;
    m_roomList = new QVBoxLayout(roomsBody);
    m_roomList->setContentsMargins(0, 0, 4, 0);
    m_roomList->setSpacing(8);
    leftColumn->addWidget(scrollOf(roomsBody, left), 1);
    m_addRoom = new DialogActionButton(
        RoomsTexts::addRoom(), [this] { addRoom(); }, false, left);
    m_addRoom->setObjectName(QStringLiteral("addRoomButton"));
    leftColumn->addWidget(m_addRoom);
    columns->addWidget(left);

    auto* divider = new Surface(m_roomsPage);
    divider->setFill(colourAt(palette::border));
    divider->setFixedWidth(1);
    columns->addWidget(divider);

    auto* right = new QWidget(m_roomsPage);
    auto* rightColumn = new QVBoxLayout(right);
    rightColumn->setContentsMargins(0, 0, 0, 0);
    rightColumn->setSpacing(12);
    auto* toolbar = new QHBoxLayout;
    toolbar->setSpacing(8);
    m_search = new SearchField(
        RoomsTexts::searchHint(),
        [this](const QString& text) {
            // The handler changes a copy and leaves m_state alone, because setState finds out
            // whether anything changed by comparing the two.
            RoomsPanelState next = m_state;
            next.search = text;
            setState(std::move(next));
        },
        right);
    m_search->setMinimumWidth(120);
    toolbar->addWidget(m_search, 1);
    m_addDevice = toolbarButton(
        RoomsTexts::addDevice(), false, [this] { addDevice(); }, right);
    m_addDevice->setObjectName(QStringLiteral("addDeviceButton"));
    toolbar->addWidget(m_addDevice);
    m_attach = toolbarButton(
        RoomsTexts::attachDevice(), true, [this] { attachDevice(); }, right);
    m_attach->setObjectName(QStringLiteral("attachDeviceButton"));
    toolbar->addWidget(m_attach);
    rightColumn->addLayout(toolbar);
    auto* devicesBody = new QWidget;
    m_deviceList = new QVBoxLayout(devicesBody);
    m_deviceList->setContentsMargins(0, 0, 4, 0);
    m_deviceList->setSpacing(8);
    rightColumn->addWidget(scrollOf(devicesBody, right), 1);
    columns->addWidget(right, 1);
    m_pages->addWidget(m_roomsPage);

    // Assigned directly, with render called by hand, because setState returns early when the new
    // state equals the current one. An object whose synced state equals the initial one would
    // otherwise never get its first drawing, and m_drawn would stay unset.
    m_state = m_state.synced(m_object);
    render();
}

// An equal object returns before the state is touched. For a different one, m_object is replaced
// first, since later requests take the space id from it, and the current state is then synced with
// it.
void RoomsPanel::setObject(const MonitoredObject& object)
{
    if (object == m_object)
        return;
    m_object = object;
    setState(m_state.synced(m_object));
}

// Reads the names from the tiles themselves, in drawing order, so it reports what is on screen and
// not what the state holds.
QStringList RoomsPanel::shownNames() const
{
    QStringList names;
    for (const RoomTile* tile : m_roomTiles)
        names.append(tile->shownName());
    return names;
}

QStringList RoomsPanel::shownDeviceNames() const
{
    QStringList names;
    for (const RoomDeviceTile* tile : m_deviceTiles)
        names.append(tile->shownName());
    return names;
}

bool RoomsPanel::showsNoRooms() const
{
    return m_pages->currentWidget() == m_emptyPage;
}

// The label exists only while the device list is drawn empty; renderDevices resets the pointer
// before each fill, so the pointer itself serves as the flag.
bool RoomsPanel::showsNoDevices() const
{
    return m_noDevices != nullptr;
}

// Stores the pick as given, without checking that the room exists. Drawing and requests go by
// shownRoomId(), which the state works out. Picking the room already selected changes nothing and
// redraws nothing.
void RoomsPanel::selectRoom(const QString& roomId)
{
    RoomsPanelState next = m_state;
    next.selectedRoomId = roomId;
    setState(std::move(next));
}

// The new state has to be in m_state before render, which reads it from there. The comparison
// keeps repeated values from rebuilding tiles.
void RoomsPanel::setState(RoomsPanelState next)
{
    if (next == m_state)
        return;
    m_state = std::move(next);
    render();
}

// Button states and the visible page are refreshed on each call, being cheap; the lists are
// rebuilt only where their input differs from m_drawn. Typing in the search leaves rooms, devices
// and the shown room equal, so only the device list is redrawn, while a renamed room rebuilds
// both.
void RoomsPanel::render()
{
    const bool idle = !m_state.busy;
    showUsable(m_create, idle);
    showUsable(m_addRoom, idle);
    showUsable(m_addDevice, idle);
    // Attaching also needs a free device to offer, so with none left this button is disabled while
    // the one for adding a device stays usable.
    showUsable(m_attach, idle && !m_state.freeDevices().isEmpty());
    m_pages->setCurrentWidget(m_state.rooms.isEmpty() ? m_emptyPage : m_roomsPage);
    // The shown room is compared rather than the selected id, since that is what the highlighted
    // tile and the device list depend on. The first test covers the first drawing, when there is
    // nothing to compare with.
    const bool roomsChanged = !m_drawn || m_drawn->rooms != m_state.rooms ||
                              m_drawn->devices != m_state.devices ||
                              m_drawn->shownRoomId() != m_state.shownRoomId();
    if (roomsChanged)
        renderRooms();
    // m_drawn may be dereferenced here only because roomsChanged is true whenever it is unset, and
    // the || stops there. The busy flag matters for devices because each tile's detach button
    // depends on it; room tiles are built without it.
    if (roomsChanged || m_drawn->search != m_state.search || m_drawn->busy != m_state.busy)
        renderDevices();
    m_drawn = m_state;
}

void RoomsPanel::renderRooms()
{
    // Layout and tile list are emptied together, so that m_roomTiles keeps no pointer to a tile
    // waiting for deletion.
    clearList(m_roomList);
    m_roomTiles.clear();
    QWidget* body = m_roomList->parentWidget();
    const QString shown = m_state.shownRoomId();
    for (const QJsonObject& room : m_state.rooms) {
        const QString id = jsonIdString(room.value(QLatin1String("id")));
        // Stays empty for the default room, so its tile is given no delete action. The other
        // callbacks capture the id by value, because the room object they were built from may be
        // replaced by the time they run.
        std::function<void()> onDelete;
        if (!isDefaultRoom(room))
            onDelete = [this, id] { deleteRoom(id); };
        auto* tile = new RoomTile(
            room, id == shown, m_state.deviceCountOf(room), [this, id] { selectRoom(id); },
            [this, id] { editRoom(id); }, std::move(onDelete), body);
        m_roomList->addWidget(tile);
        m_roomTiles.append(tile);
    }
    m_roomList->addStretch(1);
}

void RoomsPanel::renderDevices()
{
    clearList(m_deviceList);
    m_deviceTiles.clear();
    m_noDevices = nullptr;
    QWidget* body = m_deviceList->parentWidget();
    const QList<QJsonObject> devices = m_state.shownDevices();
    for (const QJsonObject& device : devices) {
        const QString id = roomDeviceId(device);
        auto* tile = new RoomDeviceTile(
            device, [this, id] { detachDevice(id); }, body);
        // The state is set while the tile is being built, so a change of the busy flag has to
        // redraw this list to take effect.
        showUsable(tile->detachButton(), !m_state.busy);
        m_deviceList->addWidget(tile);
        m_deviceTiles.append(tile);
    }
    // The empty text takes all the spare height and is centred in it. With devices present, a
    // stretch below the last tile takes that height and keeps the tiles at the top.
    if (devices.isEmpty()) {
        m_noDevices = makeLabel(RoomsTexts::noDevicesInRoom(), 13, QFont::Normal,
                                colourAt(palette::secondaryText), body);
        m_noDevices->setObjectName(QStringLiteral("noDevicesInRoom"));
        m_noDevices->setAlignment(Qt::AlignCenter);
        m_deviceList->addWidget(m_noDevices, 1);
    } else {
        m_deviceList->addStretch(1);
    }
}

// Runs one change from request to toast. send starts the request, update turns the state and the
// answer into the next state, and success is the toast shown if neither throws. The busy flag is
// set before send is called, so the buttons are already disabled while the request is out. Callers
// do their asking and checking beforehand; this method does not look at whether another change is
// running.
QFuture<void> RoomsPanel::runRoomAction(const std::function<QFuture<QJsonObject>()>& send,
                                        const Update& update, const QString& success)
{
    RoomsPanelState busy = m_state;
    busy.busy = true;
    setState(std::move(busy));
    ProviderScope* scope = &m_scope;
    // The continuation takes the future rather than its value, so it also runs after a failure;
    // done.result() then rethrows the error inside the try block. The last onFailed swallows
    // whatever still escapes, so callers get a future that ends without an exception.
    return requestOf<QJsonObject>(send)
        .then(guarded(this,
                      [this, scope, update, success](QFuture<QJsonObject> done) {
                          // Each change lands on the lists as they are when its answer comes.
                          RoomsPanelState next = m_state;
                          QString toast = success;
                          try {
                              next = update(next, done.result());
                          } catch (...) {
                              appLogger().warning(QStringLiteral("✗ Room change: ") +
                                                  errorTextForm(std::current_exception()));
                              // Falls back to the current lists, so the failure changes nothing
                              // but the busy flag and the toast text.
                              next = m_state;
                              toast = describeSaveError(std::current_exception());
                          }
                          // Cleared in the same state as the update, so one setState shows the new
                          // lists and frees the buttons, after success and failure alike.
                          next.busy = false;
                          setState(std::move(next));
                          showToast(this, toast, scope->read(timeSourceProvider));
                      }))
        .onFailed([] {});
}

// Returns a finished future when a change is running or the dialog is dismissed. Otherwise the
// name goes to the service, and the room is added to the list from its answer.
QFuture<void> RoomsPanel::addRoom()
{
    if (m_state.busy)
        return readyFuture();
    return RoomNameDialog::ask(this, RoomsTexts::addRoom(), QString(), m_state.rooms, std::nullopt)
        .then(
            guarded(this,
                    [this](const std::optional<QString>& name) -> QFuture<void> {
                        if (!name)
                            return readyFuture();
                        RoomsApi& api = m_scope.read(roomsApiProvider);
                        const QString spaceId = roomSpaceId(m_object);
                        // Kept as a pointer because the update runs only when the answer arrives;
                        // the number made from the clock is taken at that moment, not when the
                        // request is sent.
                        TimeSource* time = &m_scope.read(timeSourceProvider);
                        return runRoomAction(
                            [&api, spaceId, name] { return api.createRoom(spaceId, *name); },
                            [name, time](const RoomsPanelState& state, const QJsonObject& answer) {
                                return state.withRoomAdded(
                                    answer, *name, QString::number(uniqueMicrosSinceEpoch(*time)));
                            },
                            RoomsTexts::roomCreated());
                    }))
        .unwrap()
        .onFailed([] {});
}

// Does not test the busy flag, so it can open while another change runs. Its continuation returns
// a future of its own, and unwrap flattens the two; without it the result would complete when the
// dialog closes instead of when the change has ended.
QFuture<void> RoomsPanel::editRoom(const QString& roomId)
{
    // Stays empty if no room has this id, in which case the dialog starts with a blank name.
    QString initial;
    for (const QJsonObject& room : m_state.rooms) {
        if (jsonIdString(room.value(QLatin1String("id"))) == roomId)
            initial = roomDisplayName(room);
    }
    return RoomNameDialog::ask(this, RoomsTexts::editRoom(), initial, m_state.rooms, roomId)
        .then(guarded(this,
                      [this, roomId](const std::optional<QString>& name) -> QFuture<void> {
                          if (!name)
                              return readyFuture();
                          RoomsApi& api = m_scope.read(roomsApiProvider);
                          const QString spaceId = roomSpaceId(m_object);
                          return runRoomAction(
                              [&api, spaceId, roomId, name] {
                                  return answered(api.renameRoom(spaceId, roomId, *name));
                              },
                              [roomId, name](const RoomsPanelState& state, const QJsonObject&) {
                                  return state.withRoomRenamed(roomId, *name);
                              },
                              RoomsTexts::roomSaved());
                      }))
        .unwrap()
        .onFailed([] {});
}

// Asks with the room's name in the question and sends nothing unless the answer is yes. The room
// leaves the list only after the service has accepted, through withRoomDeleted.
QFuture<void> RoomsPanel::deleteRoom(const QString& roomId)
{
    QString name;
    for (const QJsonObject& room : m_state.rooms) {
        if (jsonIdString(room.value(QLatin1String("id"))) == roomId)
            name = roomDisplayName(room);
    }
    // The sentence is joined from a part before the name and a part after it; an id that matches
    // no room leaves the name out.
    return confirmConfigDeletion(this, RoomsTexts::deleteTitle(),
                                 RoomsTexts::deleteBefore() + name + RoomsTexts::deleteAfter(),
                                 CommonTexts::yes())
        .then(guarded(this,
                      [this, roomId](bool yes) -> QFuture<void> {
                          if (!yes)
                              return readyFuture();
                          RoomsApi& api = m_scope.read(roomsApiProvider);
                          const QString spaceId = roomSpaceId(m_object);
                          return runRoomAction(
                              [&api, spaceId, roomId] {
                                  return answered(api.deleteRoom(spaceId, roomId));
                              },
                              [roomId](const RoomsPanelState& state, const QJsonObject&) {
                                  return state.withRoomDeleted(roomId);
                              },
                              RoomsTexts::roomDeleted());
                      }))
        .unwrap()
        .onFailed([] {});
}

// Starts nothing while another change runs. The name is looked up among all devices of the state,
// not just those matching the search, and serves only the question; the request goes by id.
QFuture<void> RoomsPanel::detachDevice(const QString& deviceId)
{
    if (m_state.busy)
        return readyFuture();
    QString name;
    for (const QJsonObject& device : m_state.devices) {
        if (roomDeviceId(device) == deviceId)
            name = deviceDisplayName(device);
    }
    return confirmConfigDeletion(this, RoomsTexts::detachTitle(),
                                 RoomsTexts::detachBefore() + name + RoomsTexts::detachAfter(),
                                 CommonTexts::yes())
        .then(guarded(this,
                      [this, deviceId](bool yes) -> QFuture<void> {
                          if (!yes)
                              return readyFuture();
                          RoomsApi& api = m_scope.read(roomsApiProvider);
                          const QString roomId = m_state.shownRoomId();
                          return runRoomAction(
                              [&api, deviceId, roomId] {
                                  return answered(api.detachDeviceFromRoom(deviceId, roomId));
                              },
                              [deviceId](const RoomsPanelState& state, const QJsonObject&) {
                                  return state.withDeviceDetached(deviceId);
                              },
                              RoomsTexts::deviceDetached());
                      }))
        .unwrap()
        .onFailed([] {});
}

// Repeats the condition that render uses for the button, because the method is public and can be
// called without a press.
QFuture<void> RoomsPanel::attachDevice()
{
    if (m_state.busy || m_state.freeDevices().isEmpty())
        return readyFuture();
    return AttachDeviceDialog::ask(this, m_state.freeDevices())
        .then(guarded(this,
                      [this](const std::optional<QJsonObject>& device) -> QFuture<void> {
                          if (!device)
                              return readyFuture();
                          RoomsApi& api = m_scope.read(roomsApiProvider);
                          const QString deviceId = roomDeviceId(*device);
                          // Read after the dialog has closed and captured by value in both
                          // functions, so the request and the later list update name the same room
                          // even if another one is picked in between.
                          const QString roomId = m_state.shownRoomId();
                          return runRoomAction(
                              [&api, deviceId, roomId] {
                                  return answered(api.assignDeviceToRoom(deviceId, roomId));
                              },
                              [deviceId, roomId](const RoomsPanelState& state, const QJsonObject&) {
                                  return state.withDeviceAttached(deviceId, roomId);
                              },
                              RoomsTexts::deviceAttached());
                      }))
        .unwrap()
        .onFailed([] {});
}

// Needs a room to add to, so nothing opens when none is shown. The room is fixed before the dialog
// appears, and picking another one meanwhile does not change it. The busy flag is not set here,
// and the continuation returns no future, so no unwrap is needed.
QFuture<void> RoomsPanel::addDevice()
{
    const QString roomId = m_state.shownRoomId();
    if (m_state.busy || roomId.isEmpty())
        return readyFuture();
    ProviderScope* scope = &m_scope;
    // The list shows the new device once the card hands over the reloaded object.
    return AddDeviceDialog::ask(this, m_scope, m_object.id, roomId)
        .then(guarded(this,
                      [this, scope](bool added) {
                          if (added)
                              showToast(this, RoomsTexts::deviceAdded(),
                                        scope->read(timeSourceProvider));
                      }))
        .onFailed([] {});
}

} // namespace zt
