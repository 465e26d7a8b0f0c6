/*
 * Shows the maintenance commands for the selected device, or a notice when there is no listed
 * device or the operator may only read. State flows one way: changes of the card, the privileges
 * or the locale call render(), which rebuilds the content only if mode, message or language differ
 * and otherwise just refreshes the tiles. A press goes through ask(), with a confirmation for the
 * risky commands, to run(), which passes the request to the card's notifier. The notifier's state
 * then says which commands are in flight, while the tab itself keeps only the brief lit mark after
 * a success.
 */
#include "areas/devices/widgets/DeviceCommandsTab.h"

#include "api/access/Privileges.h"
#include "app/LocaleNotifier.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/devices/DeviceApiClients.h"
#include "areas/devices/DeviceCardNotifier.h"
#include "areas/devices/DeviceCommands.h"
#include "areas/devices/texts/DeviceCommandTexts.h"
#include "areas/devices/widgets/CommandErrorBanner.h"
#include "areas/devices/widgets/CommandSection.h"
#include "areas/devices/widgets/DeviceCommandButton.h"
#include "areas/devices/widgets/DeviceCommandConfirmDialog.h"
#include "base/Palette.h"
#include "kit/components/DarkScrollBar.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace zt {

namespace device_commands_tab {

// These keys tie a tile to its command: button(), ask() and run() compare them, and the notifier's
// in-flight state is looked up by the same strings.
const QString kSyncTime = QStringLiteral("sync-time");
const QString kFireReset = QStringLiteral("fire-reset");
const QString kReboot = QStringLiteral("reboot");

// A selected id alone is not enough: it can name a device that is not, or no longer, among the
// items, and then there is nothing to command.
bool listsSelected(const DeviceCardState& state)
{
    if (!state.selectedId)
        return false;
    for (const DeviceListItem& item : state.items) {
        if (item.id == *state.selectedId)
            return true;
    }
    return false;
}

} // namespace device_commands_tab

using namespace device_commands_tab;

DeviceCommandsTab::DeviceCommandsTab(ProviderScope& scope, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope),
      m_time(scope.read(timeSourceProvider))
{
    setObjectName(QStringLiteral("deviceCommandsTab"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Needs the layout made just above, since placeContent() adds to it.
    render();
}

// Starts following the three sources the content depends on. The closing render() catches whatever
// changed between construction and this call, which no listener reported.
void DeviceCommandsTab::start()
{
    keep(m_scope.listen(deviceCardProvider,
                        [this](const DeviceCardState&, const DeviceCardState&) { render(); }));
    keep(m_scope.listen(privilegesProvider,
                        [this](const PrivilegesState&, const PrivilegesState&) { render(); }));
    keep(m_scope.listen(localeProvider, [this](const AppLocale&, const AppLocale&) { render(); }));
    render();
}

DeviceCommandsTab::Mode DeviceCommandsTab::modeOf(const DeviceCardState& state) const
{
    // Read-only comes first, so such an operator sees that notice even with no device selected.
    if (m_scope.read(privilegesProvider).readonlyOperator)
        return Mode::readOnly;
    return listsSelected(state) ? Mode::commands : Mode::selectDevice;
}

void DeviceCommandsTab::render()
{
    const DeviceCardState& state = m_scope.read(deviceCardProvider);
    const Mode mode = modeOf(state);
    // A message counts only while commands are shown. Under a notice it is treated as absent, so
    // its arrival doesn't rebuild a page that couldn't show it.
    const std::optional<QString> message = mode == Mode::commands ? state.message : std::nullopt;
    const AppLocale locale = m_scope.read(localeProvider);
    // Rebuilding replaces the widgets and with them the scroll position and the keyboard focus, so
    // a mere change of the in-flight commands must not cause it. The first call gets through
    // because m_shownMode is still empty.
    if (!m_shownMode || *m_shownMode != mode || m_shownMessage != message ||
        m_shownLocale != locale)
        rebuild(mode, message);
    m_shownLocale = locale;
    updateButtons();
}

void DeviceCommandsTab::rebuild(Mode mode, const std::optional<QString>& message)
{
    m_shownMode = mode;
    m_shownMessage = message;
    if (m_content) {
        layout()->removeWidget(m_content);
        m_content->hide();
        // Deletion is deferred because the rebuild can start inside the old content: closing the
        // banner clears the message, which can lead back here while the close button is still
        // handling its press.
        m_content->deleteLater();
    }
    // The old widgets are on their way out, so the pointers into them are cleared first. In the
    // notice modes the tiles stay null, and button() passes that on.
    m_notice = nullptr;
    m_banner = nullptr;
    m_syncTime = m_fireReset = m_reboot = nullptr;

    if (mode != Mode::commands) {
        m_notice = makeLabel(mode == Mode::readOnly ? DeviceCommandTexts::readOnly()
                                                    : DeviceCommandTexts::selectDevice(),
                             13, QFont::Normal, colourAt(palette::secondaryText), this);
        m_notice->setObjectName(QStringLiteral("deviceCommandsNotice"));
        m_notice->setAlignment(Qt::AlignCenter);
        m_notice->setWordWrap(true);
        placeContent(m_notice);
        return;
    }

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The sections stretch and their labels wrap: only a short window scrolls, and downwards,
    // on the console's own dark bar.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->verticalScrollBar()->setStyleSheet(darkScrollBarStyle());
    auto* body = new QWidget(scroll);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(0);
    if (message) {
        // Closing only clears the message in the shared state; the banner disappears through the
        // render() that follows this change.
        m_banner = new CommandErrorBanner(
            *message, [this] { m_scope.notifier(deviceCardProvider).clearMessage(); }, body);
        column->addWidget(m_banner);
        column->addSpacing(12);
    }
    auto* requests = new CommandSection(DeviceCommandTexts::stateRequests(),
                                        colourAt(palette::secondaryText), body);
    m_syncTime = new DeviceCommandButton(
        m_time, DeviceCommandTexts::syncTime(), QStringLiteral("clockCircle"),
        colourAt(palette::white), [this] { ask(kSyncTime); }, body);
    requests->addButton(m_syncTime);
    column->addWidget(requests);
    column->addSpacing(14);
    const QColor red = colourAt(palette::accentRed);
    auto* emergency = new CommandSection(DeviceCommandTexts::emergency(), red, body);
    m_fireReset = new DeviceCommandButton(
        m_time, DeviceCommandTexts::alarmReset(), QStringLiteral("fire"), red,
        [this] { ask(kFireReset); }, body);
    m_reboot = new DeviceCommandButton(
        m_time, DeviceCommandTexts::reboot(), QStringLiteral("power"), red,
        [this] { ask(kReboot); }, body);
    emergency->addButton(m_fireReset);
    emergency->addButton(m_reboot);
    column->addWidget(emergency);
    column->addStretch(1);
    scroll->setWidget(body);
    placeContent(scroll);
}

void DeviceCommandsTab::placeContent(QWidget* content)
{
    m_content = content;
    layout()->addWidget(content);
    // Shown and laid out at once, not on the next turn of the event loop: the old content is
    // already hidden, and whatever draws the tab in between (a repaint, a grab of the window)
    // would find it empty, or its scroll area still at its first size with both bars out.
    if (isVisible()) {
        // Order matters: the tab's layout gives the content its size, then it is shown, and then
        // the layout requests queued by the widgets inside are delivered at once. The null
        // receiver means for all objects, not only this tab's.
        layout()->activate();
        content->show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
}

void DeviceCommandsTab::updateButtons()
{
    // Each tile follows its own command, so that starting another one never gives a running
    // command its action back.
    const DeviceCardState& card = m_scope.read(deviceCardProvider);
    for (const QString& key : {kSyncTime, kFireReset, kReboot}) {
        // The tile is null under a notice, when there is nothing to refresh. Lit compares against
        // a single remembered key, so at most one tile is lit.
        if (DeviceCommandButton* shown = button(key))
            shown->setState(card.isInFlight(key), m_lastSent == key);
    }
}

DeviceCommandButton* DeviceCommandsTab::button(const QString& key) const
{
    if (key == kSyncTime)
        return m_syncTime;
    if (key == kFireReset)
        return m_fireReset;
    if (key == kReboot)
        return m_reboot;
    return nullptr;
}

QString DeviceCommandsTab::noticeText() const
{
    return m_notice ? m_notice->text() : QString();
}

void DeviceCommandsTab::ask(const QString& key)
{
    // Setting the clock runs without a question; the other two commands are confirmed first.
    if (key == kSyncTime) {
        run(key);
        return;
    }
    const bool reboot = key == kReboot;
    // The answer arrives later, perhaps after the tab is gone. Passing this as the context drops
    // the continuation if the tab has been destroyed.
    DeviceCommandConfirmDialog::ask(
        this, reboot ? DeviceCommandTexts::rebootTitle() : DeviceCommandTexts::alarmResetTitle(),
        reboot ? DeviceCommandTexts::rebootQuestion() : DeviceCommandTexts::alarmResetQuestion())
        .then(this, whileShown([this, key](bool confirmed) {
                  if (confirmed)
                      run(key);
              }));
}

// Checks the state again instead of relying on what ask() saw: the selection may have changed
// while the question was open, and the command goes to the device selected now.
void DeviceCommandsTab::run(const QString& key)
{
    const DeviceCardState& state = m_scope.read(deviceCardProvider);
    // Confirmed while the same command was already sent: that one answers, and nothing fails.
    if (!state.selectedId || state.selectedId->isEmpty() || state.isInFlight(key))
        return;
    // The id is copied, as the request may run after the selection has moved on.
    const QString deviceId = *state.selectedId;
    const bool makerLine = state.kind != EngineerDeviceApiMode::hub;
    // The request captures the scope and plain values but not the tab, so it can go on after the
    // tab is closed; the scope has to outlive it.
    ProviderScope* scope = &m_scope;
    auto request = [scope, key, deviceId, makerLine]() -> QFuture<void> {
        const DeviceApiClients& clients = scope->read(deviceApiClientsProvider);
        if (key == kSyncTime)
            return syncDeviceTime(clients, deviceId, makerLine, scope->read(timeSourceProvider));
        if (key == kFireReset)
            return fireResetDevice(clients, deviceId, makerLine);
        // Reached by any key other than the two above, so a new command needs its own branch
        // before this line or it would reboot the device.
        return rebootDevice(clients, deviceId, makerLine);
    };
    m_scope.notifier(deviceCardProvider)
        .runDeviceCommand(key, request)
        .then(this, whileShown([this, key](bool succeeded) {
                  if (succeeded) {
                      lightUp(key);
                      showToast(this, DeviceCommandTexts::sent(), m_time);
                      return;
                  }
                  // Read anew, because the failure may have put its text into the state after
                  // run() began; without one the general wording is used.
                  const std::optional<QString>& message = m_scope.read(deviceCardProvider).message;
                  showToast(this, message.value_or(DeviceCommandTexts::failed()), m_time);
              }));
}

// Lights one tile for kLitMs. The generation tells an outdated timer from the current one: if time
// sync succeeds as number 1 and a reboot as number 2 soon after, the first timer finds 1 against 2
// and leaves the reboot tile lit until its own timer ends.
void DeviceCommandsTab::lightUp(const QString& key)
{
    m_lastSent = key;
    const quint64 generation = ++m_litGeneration;
    startTimer(kLitMs, false, [this, generation] {
        if (generation != m_litGeneration)
            return;
        // Only the latest timer gets here, so the mark it clears is its own; the tiles then have
        // to be refreshed by hand, as no shared state has changed.
        m_lastSent.reset();
        updateButtons();
    });
    updateButtons();
}

} // namespace zt
