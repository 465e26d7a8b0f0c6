/*
 * Shows one kind of a device's records (zones, groups, users or history) and runs the actions on
 * them. State changes end in render(), which merges loaded and live records, sums up what the
 * widgets depend on in a Shape, and then keeps the widgets, updates them in place or has build()
 * replace them. Loads are numbered so that a late answer to an older one is dropped. Actions
 * follow one pattern: check rights or the lock notice, ask the user, send the command, then reload
 * the records.
 */
#include "areas/objects/widgets/config/DeviceConfigScreen.h"

#include "api/access/Privileges.h"
#include "api/live/AlertsProviders.h"
#include "api/live/AlertsSocket.h"
#include "api/session/AuthNotifier.h"
#include "app/LocaleNotifier.h"
#include "app/log/AppLogger.h"
#include "app/platform/PlatformProviders.h"
#include "app/state/ProviderScope.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/devices/DeviceApiClients.h"
#include "areas/devices/DeviceCardNotifier.h"
#include "areas/devices/DeviceLiveStatesNotifier.h"
#include "areas/devices/config/DeviceConfigIcon.h"
#include "areas/devices/config/DeviceConfigLive.h"
#include "areas/devices/config/DeviceConfigLoads.h"
#include "areas/devices/config/DeviceConfigSlots.h"
#include "areas/devices/config/DeviceConfigWording.h"
#include "areas/devices/config/DeviceRecordReaders.h"
#include "areas/devices/texts/DeviceConfigTexts.h"
#include "areas/devices/widgets/config/ArmPartitionDialog.h"
#include "areas/devices/widgets/config/ChangePinDialog.h"
#include "areas/devices/widgets/config/ConfigDeletionConfirm.h"
#include "areas/devices/widgets/config/ConfigLockNotice.h"
#include "areas/devices/widgets/config/DeviceHistoryEntryCard.h"
#include "areas/devices/widgets/config/DeviceUsersTable.h"
#include "areas/devices/widgets/config/FreeSlotPickerDialog.h"
#include "areas/devices/widgets/config/GroupCard.h"
#include "areas/devices/widgets/config/NoUsersView.h"
#include "areas/devices/widgets/config/RecordDetailsDialog.h"
#include "areas/devices/widgets/config/TabMessageView.h"
#include "areas/devices/widgets/config/ZoneCard.h"
#include "areas/objects/ObjectPartition.h"
#include "areas/objects/config/DeviceConfigRules.h"
#include "areas/objects/widgets/config/RecordGrid.h"
#include "areas/objects/widgets/list/ToolbarButton.h"
#include "base/Palette.h"
#include "kit/components/DarkScrollBar.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/SmallSpinner.h"
#include "l10n/texts/CommonTexts.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include <exception>
#include <memory>

namespace zt {

namespace device_config_screen {

// The tile sizes are handed to RecordGrid by buildBody(), which picks the height by mode; the
// history column has a spacing of its own because it does not use the grid.
constexpr int kTileMaxWidth = 480;
constexpr int kTileSpacing = 12;
constexpr int kZoneTileHeight = 104;
constexpr int kGroupTileHeight = 116;
constexpr int kHistorySpacing = 10;

// The icon stands in the header and also on the "nothing found" view, so both show the same sign
// for a mode.
QString modeIcon(DeviceConfigMode mode)
{
    switch (mode) {
    case DeviceConfigMode::zones:
        return QStringLiteral("shieldWarning");
    case DeviceConfigMode::partitions:
        return QStringLiteral("codeScan");
    case DeviceConfigMode::history:
        return QStringLiteral("history");
    case DeviceConfigMode::users:
        break;
    }
    // Users leave the switch by break and land here, which also gives the function a value on
    // every path without a default label.
    return QStringLiteral("usersGroupTwoRounded");
}

// what() gives bytes, read here as UTF-8; the text goes to the log and, for a failed load, to the
// error view.
QString whatFailed(const std::exception& error)
{
    return QString::fromUtf8(error.what());
}

// The lists the device's live messages change.
bool followsLiveStates(DeviceConfigMode mode)
{
    return mode == DeviceConfigMode::zones || mode == DeviceConfigMode::partitions;
}

// Used for the message that stands in place of the tiles; wrapping lets a long translation fit a
// narrow window.
QLabel* greyText(const QString& text, QWidget* parent)
{
    auto* label = makeLabel(text, 14, QFont::Normal, colourAt(palette::secondaryText), parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace device_config_screen

using namespace device_config_screen;

// Only the outer column exists after construction. Its single item is the content widget that
// build() replaces as a whole, so nothing is drawn or requested before start().
DeviceConfigScreen::DeviceConfigScreen(ProviderScope& scope, const MonitoredObject& object,
                                       DeviceConfigMode mode, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope), m_object(object),
      m_mode(mode), m_dialogs(DeviceConfigDialogs::standard())
{
    setObjectName(QStringLiteral("deviceConfigScreen"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 12, 0, 0);
    m_column->setSpacing(0);
}

// Listens first and loads afterwards, so a change of state that arrives during the first load is
// not missed.
void DeviceConfigScreen::start()
{
    // The card's state takes part in choosing the device, so render() has to check it for another
    // device id.
    keep(m_scope.listen(deviceCardProvider,
                        [this](const DeviceCardState&, const DeviceCardState&) { render(); }));
    if (followsLiveStates(m_mode)) {
        keep(m_scope.listen(deviceLiveStatesProvider,
                            [this](const DeviceLiveStates& before, const DeviceLiveStates& now) {
                                // The revision stands for the whole set of live states: comparing
                                // two numbers avoids a render when nothing new has come.
                                if (before.revision != now.revision)
                                    render();
                            }));
    }
    // The locale is part of the Shape, so a new language makes render() rebuild the content; the
    // texts are fixed when the widgets are made.
    keep(m_scope.listen(localeProvider, [this](const AppLocale&, const AppLocale&) { render(); }));
    // The id has to be set before load(): load() renders at once, and render() would take a
    // differing id for a switch of device and start a second load.
    m_deviceId = configScreenDeviceId(m_object, m_scope.read(deviceCardProvider));
    m_deviceIdKnown = true;
    load(false);
    subscribe();
    loadPartitionNames();
}

// Affects dialogs opened from now on; one that is already open keeps running with its own
// callbacks.
void DeviceConfigScreen::setDialogs(DeviceConfigDialogs dialogs)
{
    m_dialogs = std::move(dialogs);
}

// Takes a fresh copy of the object and decides whether its records must be fetched again or only
// drawn again.
void DeviceConfigScreen::setObject(const MonitoredObject& object)
{
    // The partition counts as well as the device: a virtual object that moves from partition 2 to
    // 3 on the same device shows other records and needs a new load.
    const bool other = object.id != m_object.id || object.techId != m_object.techId ||
                       object.type != m_object.type ||
                       objectPartitionNumber(object) != objectPartitionNumber(m_object);
    // Stored before anything else runs, because render(), load() and the notice all read m_object.
    // Before the start this is all there is to do, as start() loads from it.
    m_object = object;
    if (!isStarted())
        return;
    if (!other) {
        // The same device: its state (and with it the notice) may have changed.
        render();
        return;
    }
    // The same order as in start(): the id first, then the load that renders with it.
    m_deviceId = configScreenDeviceId(m_object, m_scope.read(deviceCardProvider));
    load(false);
    subscribe();
    loadPartitionNames();
}

// The plain load after a saved change or from the error view. It leaves m_busy alone, so the
// header's buttons are not blocked by it.
QFuture<void> DeviceConfigScreen::reload()
{
    return load(false);
}

// The header's refresh button. It asks for the records with the reread flag set and keeps the
// buttons inactive until the answer is there.
QFuture<void> DeviceConfigScreen::reread()
{
    // A second press while one reading runs is answered with a finished future, so requests do not
    // pile up.
    if (m_deviceId.isEmpty() || m_busy)
        return QtFuture::makeReadyFuture();
    // Set before load(), whose immediate render() then already shows the spinner if live records
    // keep the header on screen.
    m_busy = true;
    return load(true).then(whileShown([this](QFuture<void>) {
        // Cleared before the render() below, which sees a changed Shape and builds the header with
        // active buttons again.
        m_busy = false;
        // A failure gets no toast, as load() has already stored it for the error view.
        if (!m_records.failure)
            tell(DeviceConfigTexts::reread());
        render();
    }));
}

// Every fetch of records passes through here. The returned future finishes after the answer has
// been stored and rendered, which reread() relies on.
QFuture<void> DeviceConfigScreen::load(bool reread)
{
    // Each load takes the next number. If load 5 starts while load 4 is still out, the answer to 4
    // finds m_load at 5 and is dropped, so records of a former device cannot replace the new ones.
    const quint64 load = ++m_load;
    // The old records go at once: the screen shows the new load's progress, not stale records.
    m_records = {};
    render();
    // Worked out from the card's state at the moment of the load, since a hub's card can switch
    // devices.
    const DeviceConfigSource source =
        deviceConfigSource(m_object, m_scope.read(deviceCardProvider));
    return loadDeviceConfigRecords(m_scope.read(deviceApiClientsProvider), source, m_mode, reread)
        .then(whileShown([this, load](QFuture<QList<QJsonObject>> done) {
            if (load != m_load)
                return;
            // Filled aside and moved in at the end, so success and failure both replace the whole
            // state and no mix of old and new is left.
            Records records;
            records.loading = false;
            try {
                // result() throws again what the load failed with, which is why it stands inside
                // the try.
                records.list = done.result();
            } catch (const std::exception& error) {
                records.failure = whatFailed(error);
                appLogger().warning(QStringLiteral("Записи прибора ") + m_deviceId +
                                    QStringLiteral(" не загружены: ") + *records.failure);
            }
            m_records = std::move(records);
            render();
        }));
}

// Fetches the group names apart from the records, so a slow or failed answer does not hold back
// the list.
void DeviceConfigScreen::loadPartitionNames()
{
    // Only zones and users name their groups.
    if (m_mode == DeviceConfigMode::partitions || m_mode == DeviceConfigMode::history ||
        m_deviceId.isEmpty())
        return;
    // Names have a counter of their own: a reload of the records must not discard a names answer
    // that is still valid, and the other way round.
    const quint64 load = ++m_namesLoad;
    const DeviceConfigSource source =
        deviceConfigSource(m_object, m_scope.read(deviceCardProvider));
    fetchPartitionNames(m_scope.read(deviceApiClientsProvider), source.deviceId, source.noda)
        .then(whileShown([this, load](QFuture<QMap<int, QString>> done) {
            if (load != m_namesLoad)
                return;
            try {
                m_partitionNames = done.result();
            } catch (const std::exception&) {
                // The names only label the groups: the old ones stay.
                return;
            }
            // The users table takes the names in place; the cards show none.
            render();
        }));
}

// Called again whenever the device changes, so that live messages for the new one arrive.
void DeviceConfigScreen::subscribe()
{
    // Unsubscribing is the card's: it knows which devices it still shows.
    if (m_deviceId.isEmpty() || !m_scope.isAlive(alertsSocketProvider))
        return;
    m_scope.read(alertsSocketProvider).subscribeDevice(m_deviceId);
}

// Worked out from the object on each call instead of being stored, so an action started later is
// judged by the object's latest state.
std::optional<QString> DeviceConfigScreen::currentNotice() const
{
    return deviceConfigNotice(m_object);
}

// Reads the rights afresh for each render.
bool DeviceConfigScreen::mayEdit() const
{
    return mayEditDeviceConfig(m_scope.read(authProvider));
}

// The one place that decides what is on screen. It settles the device, picks the source of the
// records, describes the result as a Shape, and compares that with the Shape last built.
void DeviceConfigScreen::render()
{
    // Listeners and answers may call in outside the screen's working life; nothing is drawn then.
    if (!isStarted() || isReleased())
        return;
    const QString id = configScreenDeviceId(m_object, m_scope.read(deviceCardProvider));
    if (id != m_deviceId) {
        // A hub's card chose another device.
        m_deviceId = id;
        // This load() renders by itself with the new id, so the outer render() stops after
        // starting the three requests.
        load(false);
        subscribe();
        loadPartitionNames();
        return;
    }
    // Live records, when there are some, win over the loaded ones. Users and history have no live
    // source, so for them the list stays empty and the loaded records are used.
    QList<QJsonObject> live =
        followsLiveStates(m_mode)
            ? liveConfigRecords(m_scope.read(deviceLiveStatesProvider), m_deviceId, m_mode)
            : QList<QJsonObject>();
    // The device of a virtual object tells of all its zones; the object shows its partition's.
    if (m_mode == DeviceConfigMode::zones && m_object.type == MonitoredObjectType::virtual_) {
        // An object without a partition number keeps the unfiltered list.
        if (const std::optional<int> partition = objectPartitionNumber(m_object))
            live = zonesOfPartition(live, *partition);
    }

    // The Shape holds what decides which widgets exist and how they are set up. Whatever a new
    // build must react to belongs in it; the contents of records do not, as cards can take those
    // in place.
    Shape shape;
    shape.locale = m_scope.read(localeProvider);
    QList<QJsonObject> visible;
    // Progress and failure count only while there are no live records: with live zones at hand, a
    // running or failed load leaves the list on screen.
    if (live.isEmpty() && m_records.loading) {
        shape.view = View::progress;
        // No records are on show, so none may be left for createRecord() to look for free slots
        // in.
        m_raw.clear();
    } else if (live.isEmpty() && m_records.failure) {
        shape.view = View::loadError;
        m_raw.clear();
    } else {
        // m_raw keeps the disabled records too. The filter below removes them from view, but
        // createRecord() needs them when it looks for a free slot.
        m_raw = live.isEmpty() ? m_records.list : live;
        // Events are shown as they come: none is a disabled record.
        for (const QJsonObject& record : std::as_const(m_raw)) {
            if (m_mode == DeviceConfigMode::history || isRecordEnabled(record))
                visible.append(record);
        }
        const bool history = m_mode == DeviceConfigMode::history;
        shape.mayEdit = !history && mayEdit();
        shape.notice = history ? std::nullopt : currentNotice();
        // Adding means putting an existing free slot to use, so it needs records to choose from.
        // Users are added by their own button, see addUser.
        shape.canAdd = shape.mayEdit && m_mode != DeviceConfigMode::users &&
                       m_object.type != MonitoredObjectType::virtual_ && !m_raw.isEmpty();
        // Take a device whose 8 groups are all disabled: someone who may edit keeps the records
        // view with its add button, while someone who may not gets "not found". Users have their
        // own empty view and stay with the records view as well.
        shape.view = visible.isEmpty() && m_mode != DeviceConfigMode::users && !shape.canAdd
                         ? View::notFound
                         : View::records;
        shape.busy = m_busy;
        // During a lock the button for zones and groups stays visible but inactive, whereas the
        // one for users is left out altogether.
        shape.addEnabled = !m_busy && !shape.notice;
        shape.addUser = m_mode == DeviceConfigMode::users && shape.mayEdit && !shape.notice;
        shape.iconOffered =
            shape.mayEdit && !shape.notice && m_object.type != MonitoredObjectType::hub;
        // The count makes a longer or shorter list rebuild. With 8 tiles and 9 records the pairing
        // by position in updateInPlace() would leave the ninth record without a card.
        shape.count = int(visible.size());
    }
    m_view = shape.view;
    // A history read anew with as many events shows the new ones: its cards are not updated
    // in place.
    if (m_shape == shape && shape.view == View::records &&
        (m_mode != DeviceConfigMode::history || visible == m_history)) {
        // The widgets fit as they are, so scroll position and cards survive a live message.
        updateInPlace(visible);
        return;
    }
    // An unchanged progress or message view is left standing. A history with the same count but
    // other events passes this test and is built anew.
    if (m_shape == shape && (m_mode != DeviceConfigMode::history || shape.view != View::records))
        return;
    build(shape, visible);
}

// Takes the old content away and forgets every pointer into it.
void DeviceConfigScreen::clear()
{
    if (m_content) {
        m_column->removeWidget(m_content);
        m_content->hide();
        // Deletion waits for the event loop, because the call often comes from a button inside
        // this content: refresh leads through reread(), load() and render() to here while its
        // handler is still running.
        m_content->deleteLater();
    }
    // The pointers below name children that go with the content; updateInPlace(), cards() and
    // emptyText() rely on null to tell which body is present.
    m_content = nullptr;
    m_add = nullptr;
    m_refresh = nullptr;
    m_notice = nullptr;
    m_error = nullptr;
    m_users = nullptr;
    m_grid = nullptr;
    m_empty = nullptr;
    m_historyCards.clear();
    m_history.clear();
}

// Replaces the content according to the Shape and remembers that Shape for the next comparison in
// render().
void DeviceConfigScreen::build(const Shape& shape, const QList<QJsonObject>& visible)
{
    clear();
    m_shape = shape;
    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // Set before the switch, since buildHeader() and buildBody() use m_content as the parent of
    // what they make.
    m_content = content;
    m_column->addWidget(content, 1);

    switch (shape.view) {
    case View::progress: {
        // One part of stretch above and two below put the spinner a third of the way down the free
        // height.
        column->addStretch(1);
        auto* spinner = new SmallSpinner(m_scope.read(timeSourceProvider), 28, 3,
                                         colourAt(palette::accentBlue), content);
        column->addWidget(spinner, 0, Qt::AlignHCenter);
        column->addStretch(2);
        break;
    }
    case View::loadError:
    case View::notFound: {
        // Both messages share one view and one retry button; they differ in icon, title and text.
        const bool failed = shape.view == View::loadError;
        m_error = new TabMessageView(
            failed ? QStringLiteral("dangerCircle") : modeIcon(m_mode),
            failed ? configLoadFailedTitle(m_mode) : configNotFoundTitle(m_mode),
            failed ? configLoadFailureText(m_records.failure.value_or(QString()))
                   : DeviceConfigTexts::notFoundText(),
            [this] { reload(); }, content);
        column->addWidget(m_error, 1);
        break;
    }
    case View::records:
        column->addWidget(buildHeader(shape));
        // The notice explains why changes are locked, so it is left out for those who may not
        // change anything anyway.
        if (shape.mayEdit && shape.notice) {
            m_notice = new ConfigLockNotice(*shape.notice, content);
            column->addWidget(m_notice);
        }
        column->addWidget(buildBody(shape, visible), 1);
        break;
    }
    content->show();
}

// Lays out icon, title, at most one add button, and the refresh button, all set up from the Shape.
QWidget* DeviceConfigScreen::buildHeader(const Shape& shape)
{
    auto* header = new QWidget(m_content);
    header->setObjectName(QStringLiteral("deviceConfigHeader"));
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(
        new AppIcon(AppIconData{modeIcon(m_mode)}, 22, colourAt(palette::secondaryText), header));
    auto* title =
        makeLabel(configModeTitle(m_mode), 17, QFont::DemiBold, colourAt(palette::white), header);
    // A minimum width of 1 lets the title give way in a narrow window, so the buttons keep their
    // place.
    title->setMinimumWidth(1);
    row->addWidget(title, 1);
    // canAdd excludes the users mode and addUser requires it, so at most one of the two blocks
    // runs and m_add names a single button.
    if (shape.canAdd) {
        const bool zones = m_mode == DeviceConfigMode::zones;
        m_add = new ToolbarButton(
            zones ? DeviceConfigTexts::addZone() : DeviceConfigTexts::addGroup(),
            QStringLiteral("addCircle"), [this] { createRecord(); }, false, header);
        m_add->setActive(shape.addEnabled);
        row->addWidget(m_add);
    }
    if (shape.addUser) {
        m_add = new ToolbarButton(
            DeviceConfigTexts::addUser(), QStringLiteral("addCircle"),
            [this] { openUserDialog({}); }, false, header);
        // Only the busy state is left to check: addUser is already false while a notice stands.
        m_add->setActive(!shape.busy);
        row->addWidget(m_add);
    }
    // A list of records is refreshed; anything else is read from the device again.
    const bool records = m_mode != DeviceConfigMode::history;
    m_refresh = new ToolbarButton(
        records ? CommonTexts::refresh() : DeviceConfigTexts::rereadFromDevice(),
        QStringLiteral("refresh"), [this] { reread(); }, false, header);
    m_refresh->setActive(!shape.busy);
    if (shape.busy)
        m_refresh->showSpinner(m_scope.read(timeSourceProvider));
    row->addWidget(m_refresh);
    return header;
}

// Picks the body by mode and hands it back to build(), recording it in m_users, m_grid or m_empty
// so that later updates can find it.
QWidget* DeviceConfigScreen::buildBody(const Shape& shape, const QList<QJsonObject>& visible)
{
    if (m_mode == DeviceConfigMode::users) {
        if (visible.isEmpty()) {
            m_empty = new NoUsersView(m_content);
            return m_empty;
        }
        // Under a notice the table is built without its actions; the notice is in the Shape, so
        // its coming or going builds the table again.
        const bool actions = shape.mayEdit && !shape.notice;
        // The table passes the user's record to each callback, so the handlers need no selection
        // kept here.
        m_users = new DeviceUsersTable(
            visible, m_partitionNames, actions,
            [this](const QJsonObject& user) { openUserDialog(user); },
            [this](const QJsonObject& user) { changePin(user); },
            [this](const QJsonObject& user) { deleteUser(user); }, m_content);
        return m_users;
    }
    if (visible.isEmpty()) {
        // Zones and groups get here only when canAdd kept the records view for an empty list: the
        // header with its add button stays and this text fills the rest.
        m_empty = greyText(configNotFoundTitle(m_mode), m_content);
        return m_empty;
    }
    if (m_mode == DeviceConfigMode::history)
        return buildHistory(visible);
    auto* scroll = new QScrollArea(m_content);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* holder = new QWidget(scroll);
    auto* holderColumn = new QVBoxLayout(holder);
    holderColumn->setContentsMargins(0, 0, 0, 12);
    m_grid = new RecordGrid(m_mode == DeviceConfigMode::zones ? kZoneTileHeight : kGroupTileHeight,
                            kTileMaxWidth, kTileSpacing, holder);
    // The tiles follow the order of the visible records, and updateInPlace() depends on that
    // order.
    QList<QWidget*> tiles;
    for (const QJsonObject& record : visible)
        tiles.append(makeCard(record, shape));
    m_grid->setTiles(tiles);
    holderColumn->addWidget(m_grid);
    // The stretch takes up the spare height, so a few tiles stay at the top.
    holderColumn->addStretch(1);
    scroll->setWidget(holder);
    return scroll;
}

// One card per event in the order received, in a scroll area with the dark bar.
QWidget* DeviceConfigScreen::buildHistory(const QList<QJsonObject>& entries)
{
    auto* scroll = new QScrollArea(m_content);
    scroll->setObjectName(QStringLiteral("deviceHistoryScroll"));
    scroll->verticalScrollBar()->setStyleSheet(darkScrollBarStyle());
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* holder = new QWidget(scroll);
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 12);
    column->setSpacing(kHistorySpacing);
    for (const QJsonObject& entry : entries) {
        auto* card = new DeviceHistoryEntryCard(entry, holder);
        column->addWidget(card);
        m_historyCards.append(card);
    }
    column->addStretch(1);
    scroll->setWidget(holder);
    // Kept for render(), which compares the events themselves: two readings of 50 events have
    // equal Shapes even when the events differ.
    m_history = entries;
    return scroll;
}

// Makes a zone or group card with the actions the Shape allows.
DeviceRecordCard* DeviceConfigScreen::makeCard(const QJsonObject& record, const Shape& shape)
{
    // The actions read the card's record when they run: a live message may have replaced it.
    auto holder = std::make_shared<QPointer<DeviceRecordCard>>();
    // The callbacks are needed before the card exists, so they share a holder that is filled after
    // construction. Its QPointer turns null when the card is deleted, and the actions then get an
    // empty record.
    const auto current = [holder] { return *holder ? (*holder)->record() : QJsonObject(); };
    const bool zones = m_mode == DeviceConfigMode::zones;
    // A tap means different things: a zone opens its details, a group asks whether to arm it.
    std::function<void()> onTap =
        zones ? std::function<void()>([this, current] { showRecordDetails(current()); })
              : std::function<void()>([this, current] { armGroup(current()); });
    // The edit and icon callbacks stay empty unless the Shape allows them.
    std::function<void()> onEdit;
    if (shape.mayEdit)
        onEdit = [this, current] { editRecord(current()); };
    std::function<void()> onIcon;
    if (shape.iconOffered)
        onIcon = [this, current] { uploadIcon(current()); };
    DeviceRecordCard* card = nullptr;
    if (zones)
        card = new ZoneCard(m_scope, record, shape.mayEdit, std::move(onTap), std::move(onEdit),
                            std::move(onIcon), nullptr);
    else
        card = new GroupCard(m_scope, record, shape.mayEdit, std::move(onTap), std::move(onEdit),
                             std::move(onIcon), nullptr);
    *holder = card;
    // Counts the cards constructed; an update in place leaves it as it is, which tells the two
    // ways of showing a change apart.
    ++m_cardsMade;
    return card;
}

// Feeds new records to the existing widgets. It runs only when the Shape is unchanged, so the
// number of records is the one the widgets were built for.
void DeviceConfigScreen::updateInPlace(const QList<QJsonObject>& visible)
{
    if (m_users) {
        // The table gets the names each time, which is how an answer to loadPartitionNames()
        // reaches it without a rebuild.
        m_users->setUsers(visible, m_partitionNames);
        return;
    }
    // An empty body or the history has nothing to update.
    if (!m_grid)
        return;
    // A live message changes one record of hundreds: only the cards whose record changed lay
    // their texts out again.
    const QList<QWidget*>& tiles = m_grid->tiles();
    for (int index = 0; index < tiles.size() && index < visible.size(); ++index) {
        // The cast holds because buildBody() fills the grid with nothing but the cards from
        // makeCard().
        auto* card = static_cast<DeviceRecordCard*>(tiles[index]);
        if (card->record() != visible[index])
            card->setRecord(visible[index]);
    }
}

// The cards in the order of their records; empty in the modes and views without a grid.
QList<DeviceRecordCard*> DeviceConfigScreen::cards() const
{
    QList<DeviceRecordCard*> cards;
    if (!m_grid)
        return cards;
    for (QWidget* tile : m_grid->tiles())
        cards.append(static_cast<DeviceRecordCard*>(tile));
    return cards;
}

QString DeviceConfigScreen::emptyText() const
{
    // m_empty is either the grey label, whose text is read back, or the view for no users, for
    // which the text is looked up.
    if (auto* label = qobject_cast<QLabel*>(m_empty))
        return label->text();
    if (m_empty)
        return DeviceConfigTexts::noUsers();
    return {};
}

void DeviceConfigScreen::tell(const QString& text)
{
    showToast(this, text, m_scope.read(timeSourceProvider));
}

// Asked at the moment of the action, since a lock may have come after the button was drawn. It
// tells the user the reason itself, so callers simply stop on false.
bool DeviceConfigScreen::guardChange()
{
    if (const std::optional<QString> notice = currentNotice()) {
        tell(*notice);
        return false;
    }
    return true;
}

// Gathers what the editor needs from the state at the moment of opening. The partition is passed
// only when an existing record of a virtual object is edited: partition 2 gives 2, while a new
// record gives none.
ZoneGroupEditorInputs DeviceConfigScreen::editorInputs(const QJsonObject& record, bool isNew) const
{
    return {.deviceId = m_deviceId,
            .mode = m_mode,
            .record = record,
            .noda = m_object.type != MonitoredObjectType::hub,
            .partitionNames = m_partitionNames,
            .partition = isNew || m_object.type != MonitoredObjectType::virtual_
                             ? std::nullopt
                             : objectPartitionNumber(m_object),
            .notice = currentNotice(),
            .offline = deviceOffline(m_object),
            .isNew = isNew};
}

void DeviceConfigScreen::showRecordDetails(const QJsonObject& record)
{
    showRecordDetailsDialog(this, recordTitle(record, m_mode), m_mode, record);
}

// Does not call guardChange(): the editor opens even under a lock and receives the notice among
// its inputs.
void DeviceConfigScreen::editRecord(const QJsonObject& record)
{
    if (m_deviceId.isEmpty() || m_mode == DeviceConfigMode::users)
        return;
    m_dialogs.editor(this, m_scope, editorInputs(record, false))
        .then(whileShown([this](QFuture<bool> saved) {
            if (saved.result())
                reload();
        }));
}

void DeviceConfigScreen::createRecord()
{
    // guardChange() comes last in the condition because it shows a toast, which would be out of
    // place if the action does not apply at all.
    if (m_deviceId.isEmpty() || m_mode == DeviceConfigMode::users || !guardChange())
        return;
    // Searched in m_raw, as the visible list has already lost the disabled records.
    const QList<QJsonObject> freeSlots = freeConfigSlots(m_raw, m_mode);
    const bool zones = m_mode == DeviceConfigMode::zones;
    if (freeSlots.isEmpty()) {
        tell(zones ? DeviceConfigTexts::allZonesInUse() : DeviceConfigTexts::allGroupsInUse());
        return;
    }
    showFreeSlotPicker(
        this, zones ? DeviceConfigTexts::pickFreeZone() : DeviceConfigTexts::pickFreeGroup(),
        freeSlots, m_mode)
        .then(whileShown([this](QFuture<std::optional<QJsonObject>> picked) {
            // Closing the picker without a choice gives no value, and the editor is not opened.
            const std::optional<QJsonObject> slot = picked.result();
            if (!slot)
                return;
            // The chosen slot's record goes to the editor marked as new, and the list is reloaded
            // only if the editor saved it.
            m_dialogs.editor(this, m_scope, editorInputs(*slot, true))
                .then(whileShown([this](QFuture<bool> saved) {
                    if (saved.result())
                        reload();
                }));
        }));
}

// Arming is a command, not a change of configuration, so it is checked against the arm privilege
// and not against the lock notice.
void DeviceConfigScreen::armGroup(const QJsonObject& record)
{
    if (!hasPrivilege(m_scope.read(privilegesProvider), AppPrivilege::arm)) {
        tell(privilegeDeniedText(AppPrivilege::arm));
        return;
    }
    // The number is taken before the question opens, so the answer applies to the group that was
    // tapped even if its card gets another record meanwhile.
    const std::optional<int> group = recordNumber(record, DeviceConfigMode::partitions);
    showArmPartitionDialog(this, group).then(whileShown([this, group](QFuture<bool> answer) {
        if (!answer.result() || m_deviceId.isEmpty() || !group)
            return;
        // The rights may have changed while the question was open.
        if (!hasPrivilege(m_scope.read(privilegesProvider), AppPrivilege::arm)) {
            tell(privilegeDeniedText(AppPrivilege::arm));
            return;
        }
        // An arm request already on its way answers for this one too: nothing to send or tell.
        if (m_scope.read(deviceCardProvider).isInFlight(QStringLiteral("arm")))
            return;
        m_scope.notifier(deviceCardProvider)
            .arm(m_scope.read(deviceApiClientsProvider), m_deviceId, group)
            .then(whileShown([this](QFuture<bool> done) {
                if (done.result()) {
                    tell(DeviceConfigTexts::commandSent());
                    reload();
                    return;
                }
                // On failure the card's state may hold a message with the reason; the general text
                // is used when it has none.
                tell(m_scope.read(deviceCardProvider)
                         .message.value_or(DeviceConfigTexts::commandFailed()));
            }));
    }));
}

// The chain is: choose a file, find the record's number, upload, reload. The record is captured by
// value, so live messages during the file dialog do not change which slot gets the icon.
void DeviceConfigScreen::uploadIcon(const QJsonObject& record)
{
    if (m_mode == DeviceConfigMode::users || !guardChange())
        return;
    const DeviceConfigMode mode = m_mode;
    // The console sets no size limit and does not look into the file: the service judges it.
    m_scope.read(fileOpenDialogProvider)
        .chooseFile(DeviceConfigTexts::chooseIcon(),
                    {QStringLiteral("bmp"), QStringLiteral("gif"), QStringLiteral("jpeg"),
                     QStringLiteral("jpg"), QStringLiteral("png"), QStringLiteral("webp")})
        .then(whileShown([this, record, mode](QFuture<std::optional<QUrl>> chosen) {
            const std::optional<QUrl> file = chosen.result();
            // The upload takes a path on disk, so a URL of another kind ends here, as does a
            // cancelled dialog.
            if (!file || !file->isLocalFile() || m_deviceId.isEmpty())
                return;
            const bool zones = mode == DeviceConfigMode::zones;
            // The number as the record's key text spells it, whole: "A3" or "3.5" name no slot.
            bool whole = false;
            const int number = firstTextOf(record, recordNumberKeys(mode)).toInt(&whole);
            if (!whole) {
                appLogger().warning(
                    (zones ? QStringLiteral("[ICON] не удалось определить номер зоны из ")
                           : QStringLiteral("[ICON] не удалось определить номер раздела из ")) +
                    QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact)));
                return;
            }
            const QString path = file->toLocalFile();
            appLogger().info((zones ? QStringLiteral("[ICON] загрузка иконки зоны ")
                                    : QStringLiteral("[ICON] загрузка иконки раздела ")) +
                             QString::number(number) + QStringLiteral(", device=") + m_deviceId +
                             QStringLiteral(", file=") + path);
            uploadConfigRecordIcon(m_scope.read(deviceApiClientsProvider), m_deviceId, mode, number,
                                   path)
                .then(whileShown([this](QFuture<QString> done) {
                    // Nothing is done with the returned text; result() is called because it throws
                    // if the upload failed.
                    try {
                        // The new address comes with the reloaded record.
                        done.result();
                    } catch (const std::exception& error) {
                        appLogger().warning(QStringLiteral("[ICON] иконка не загружена: ") +
                                            whatFailed(error));
                        tell(DeviceConfigTexts::iconNotUploaded());
                        return;
                    }
                    tell(DeviceConfigTexts::iconUploaded());
                    reload();
                }));
        }));
}

// Serves both the add button, with an empty record, and the table's edit action, with the user's
// record.
void DeviceConfigScreen::openUserDialog(const QJsonObject& user)
{
    if (m_deviceId.isEmpty() || !guardChange())
        return;
    m_dialogs
        .userDialog(this, m_scope,
                    {.deviceId = m_deviceId, .user = user, .partitionNames = m_partitionNames})
        .then(whileShown([this](QFuture<bool> saved) {
            if (saved.result())
                reload();
        }));
}

void DeviceConfigScreen::changePin(const QJsonObject& user)
{
    // The service addresses a user by number, so a record without one cannot be changed and the
    // dialog does not open.
    const std::optional<int> number = recordNumber(user, DeviceConfigMode::users);
    if (m_deviceId.isEmpty() || !number || !guardChange())
        return;
    showChangePinDialog(this).then(whileShown([this, number](QFuture<std::optional<QString>> pin) {
        const std::optional<QString> chosen = pin.result();
        // A cancelled dialog and a code of nothing but spaces both end without a request.
        if (!chosen || chosen->trimmed().isEmpty())
            return;
        // Spaces around the code are cut off: " 1234 " is sent as "1234".
        m_scope.notifier(deviceCardProvider)
            .setUserPin(m_scope.read(deviceApiClientsProvider), m_deviceId, *number,
                        chosen->trimmed())
            .then(whileShown([this](QFuture<bool> done) {
                if (done.result()) {
                    tell(DeviceConfigTexts::pinSaved());
                    reload();
                    return;
                }
                tell(m_scope.read(deviceCardProvider)
                         .message.value_or(DeviceConfigTexts::pinNotSaved()));
            }));
    }));
}

// Asks first and names the user by number in the question; the same number, fixed before the
// question, goes into the request.
void DeviceConfigScreen::deleteUser(const QJsonObject& user)
{
    const std::optional<int> number = recordNumber(user, DeviceConfigMode::users);
    if (m_deviceId.isEmpty() || !number || !guardChange())
        return;
    confirmConfigDeletion(this, DeviceConfigTexts::deleteUserTitle(),
                          DeviceConfigTexts::deleteUser(QString::number(*number)))
        .then(whileShown([this, number](QFuture<bool> answer) {
            if (!answer.result())
                return;
            m_scope.notifier(deviceCardProvider)
                .deleteUser(m_scope.read(deviceApiClientsProvider), m_deviceId, *number)
                .then(whileShown([this](QFuture<bool> done) {
                    if (done.result()) {
                        tell(DeviceConfigTexts::userDeleted());
                        // The row is not removed by hand: the reloaded list shows what the service
                        // now holds.
                        reload();
                        return;
                    }
                    tell(m_scope.read(deviceCardProvider)
                             .message.value_or(DeviceConfigTexts::userNotDeleted()));
                }));
        }));
}

} // namespace zt
