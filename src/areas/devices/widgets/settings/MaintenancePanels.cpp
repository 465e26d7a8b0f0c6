/*
 * Shows the fire reset, reboot and factory reset sections and sends their commands. A tap calls
 * the panel's ask(), which checks the state, opens a dialog and passes its answer to
 * runIfConfirmed(); a yes runs the command on the device's notifier. The notifier's busy flag then
 * comes back through the listener in the base class, and render() replaces the blocks with ones
 * built for the new state. Each subclass supplies those blocks and makes the first render() call
 * itself.
 */
#include "areas/devices/widgets/settings/MaintenancePanels.h"

#include "api/config/ServiceConfig.h"
#include "app/state/ProviderScope.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/devices/DeviceLiveStatesNotifier.h"
#include "areas/devices/texts/DeviceMaintenanceTexts.h"
#include "areas/devices/widgets/settings/FactoryResetDialog.h"
#include "areas/devices/widgets/settings/MaintenanceActionRow.h"
#include "areas/devices/widgets/settings/MaintenanceBlocks.h"
#include "areas/devices/widgets/settings/MessageToastListener.h"
#include "base/Palette.h"
#include "kit/components/ConfirmActionDialog.h"
#include "kit/components/DangerActionTile.h"
#include "kit/components/PanelCaption.h"
#include "l10n/texts/CommonTexts.h"
#include "l10n/texts/ObjectTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace maintenance_panels {

QWidget* column(QWidget* parent, QVBoxLayout** layout)
{
    auto* blocks = new QWidget(parent);
    *layout = new QVBoxLayout(blocks);
    (*layout)->setContentsMargins(0, 0, 0, 0);
    (*layout)->setSpacing(0);
    return blocks;
}

// Runs the command once the question was answered yes; the notifier outlives the section, so
// an answer given as the section closes still goes out.
QFuture<void> runIfConfirmed(QFuture<std::optional<bool>> answer, MaintenanceNotifier& notifier,
                             MaintenanceCommand command)
{
    // The answer comes later, so the notifier is held weakly and checked again before use.
    QPointer<MaintenanceNotifier> target(&notifier);
    return answer
        .then([target, command](std::optional<bool> yes) -> QFuture<void> {
            // A dialog closed without an answer ends here just like a no, since an empty optional
            // also differs from true.
            if (yes != true || !target || target->isDisposed())
                return QtFuture::makeReadyFuture();
            // The bool result is dropped; the outcome reaches the user as a message in the
            // notifier's state. The unwrap() below makes the returned future wait for the command
            // and not just for the answer.
            return target->run(command).then([](bool) {});
        })
        .unwrap();
}

} // namespace maintenance_panels

using namespace maintenance_panels;

// Sets up the frame and the listeners but no blocks: while this constructor runs, blocks() is
// still pure virtual. Each subclass therefore calls render() at the end of its own constructor,
// once its members are set.
MaintenancePanel::MaintenancePanel(ProviderScope& scope, const QString& deviceId, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope),
      m_time(scope.read(timeSourceProvider)), m_deviceId(deviceId)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* list = new SettingsPanelList(this);
    outer->addWidget(list);
    // A holder with its own column lets render() swap the blocks while the scroll list around them
    // stays in place.
    auto* holder = new QWidget(list->widget());
    m_column = new QVBoxLayout(holder);
    m_column->setContentsMargins(0, 0, 0, 0);
    list->add(holder);
    const auto& provider = maintenanceProviderFamily(m_deviceId);
    // Only a change of busy rebuilds the layout; a message set or cleared on its own does not.
    keep(m_scope.listen(provider,
                        [this](const MaintenanceState& before, const MaintenanceState& after) {
                            if (before.busy != after.busy)
                                render();
                        }));
    keep(messageToastListener(m_scope, provider, this));
}

const MaintenanceState& MaintenancePanel::commands() const
{
    return m_scope.read(maintenanceProviderFamily(m_deviceId));
}

MaintenanceNotifier& MaintenancePanel::notifier() const
{
    return m_scope.notifier(maintenanceProviderFamily(m_deviceId));
}

// Builds the new blocks first, then puts them in place of the old ones. blocks() has by then moved
// the subclass's m_row, m_hint or m_tile to the new widgets, so a pointer got earlier from row()
// or tile() must not be kept across a render.
void MaintenancePanel::render()
{
    // Read before the swap, because hiding the old blocks would move the focus away from them.
    const bool hadFocus = m_blocks && m_blocks->isAncestorOf(focusWidget());
    QWidget* next = blocks();
    if (m_blocks) {
        m_column->replaceWidget(m_blocks, next);
        m_blocks->hide();
        // Deferred deletion keeps the old widgets alive until control is back in the event loop,
        // in case a handler of theirs is still on the stack.
        m_blocks->deleteLater();
    } else {
        m_column->addWidget(next);
    }
    m_blocks = next;
    // A child made under a visible parent starts hidden, and a hidden widget can't take focus at
    // once, so this comes before the focus step.
    next->show();
    // Focus is set only if it was in the old blocks, so a rebuild doesn't pull it from elsewhere.
    // If the first Surface found doesn't accept focus, the screen itself takes it.
    if (hadFocus) {
        if (QWidget* first = m_blocks->findChild<Surface*>();
            first && first->focusPolicy() != Qt::NoFocus)
            first->setFocus(Qt::OtherFocusReason);
        else
            setFocus(Qt::OtherFocusReason);
    }
}

FireResetPanel::FireResetPanel(ProviderScope& scope, const QString& deviceId, QWidget* parent)
    : MaintenancePanel(scope, deviceId, parent)
{
    setObjectName(QStringLiteral("fireResetPanel"));
    // The note follows the zones as they change.
    keep(m_scope.listen(deviceLiveStatesProvider, [this](const DeviceLiveStates& before,
                                                         const DeviceLiveStates& after) {
        // Live states cover more than this question, so the panel rebuilds only when the answer
        // for its own device flips.
        if (hasFireZone(before, this->deviceId()) != hasFireZone(after, this->deviceId()))
            render();
    }));
    render();
}

QString FireResetPanel::hint() const
{
    return m_hint ? m_hint->text() : QString();
}

QWidget* FireResetPanel::blocks()
{
    const bool busy = commands().busy;
    const bool fire = hasFireZone(m_scope.read(deviceLiveStatesProvider), deviceId());
    QVBoxLayout* layout = nullptr;
    QWidget* blocks = column(this, &layout);
    std::function<void()> action;
    // While busy the empty action leaves the row inert. Without a fire zone the row can still be
    // tapped, and ask() then explains why nothing is sent.
    if (!busy)
        action = [this] { ask(); };
    m_row = new MaintenanceActionRow(m_time, QStringLiteral("fire"),
                                     DeviceMaintenanceTexts::fireReset(), std::move(action), busy,
                                     blocks);
    layout->addWidget(maintenanceActionCard(m_row, blocks));
    QWidget* hint = maintenanceHint(fire ? DeviceMaintenanceTexts::fireResetQuestion()
                                         : DeviceMaintenanceTexts::noFireZones(),
                                    blocks);
    m_hint = maintenanceHintLabel(hint);
    layout->addWidget(hint);
    return blocks;
}

QFuture<void> FireResetPanel::ask()
{
    // Checked here as well as in blocks(), because ask() is public and can be called without the
    // row.
    if (commands().busy)
        return QtFuture::makeReadyFuture();
    if (!hasFireZone(m_scope.read(deviceLiveStatesProvider), deviceId())) {
        return showConfirmActionDialog(
                   this, DeviceMaintenanceTexts::noFireAlarm(),
                   DeviceMaintenanceTexts::noFireZones(),
                   {{DeviceMaintenanceTexts::ok(), colourAt(palette::white), false}})
            .then([](std::optional<bool>) {});
    }
    // Only the red choice carries true, the one value runIfConfirmed() lets through to the
    // command.
    return runIfConfirmed(
        showConfirmActionDialog(
            this, DeviceMaintenanceTexts::fireReset(), DeviceMaintenanceTexts::fireResetQuestion(),
            {{CommonTexts::cancel(), colourAt(palette::secondaryText), false},
             {DeviceMaintenanceTexts::fireReset(), colourAt(palette::accentRed), true}}),
        notifier(), MaintenanceCommand::fireReset);
}

// The armed flag is kept as given and nothing here listens for it, so a change of arming needs a
// new panel.
RebootPanel::RebootPanel(ProviderScope& scope, const QString& deviceId, bool armed, QWidget* parent)
    : MaintenancePanel(scope, deviceId, parent), m_armed(armed)
{
    setObjectName(QStringLiteral("rebootPanel"));
    render();
}

QString RebootPanel::hint() const
{
    return m_hint ? m_hint->text() : QString();
}

QWidget* RebootPanel::blocks()
{
    const bool busy = commands().busy;
    QVBoxLayout* layout = nullptr;
    QWidget* blocks = column(this, &layout);
    std::function<void()> action;
    // Two cases withhold the action: a busy row shows the spinner and a white label, while one
    // that is only armed turns grey, keeps its arrow and gets the other hint.
    if (!busy && !m_armed)
        action = [this] { ask(); };
    m_row = new MaintenanceActionRow(m_time, QStringLiteral("restart"),
                                     DeviceMaintenanceTexts::rebootDevice(), std::move(action),
                                     busy, blocks);
    layout->addWidget(maintenanceActionCard(m_row, blocks));
    QWidget* hint = maintenanceHint(m_armed ? DeviceMaintenanceTexts::disarmFirst()
                                            : DeviceMaintenanceTexts::rebootQuestion(),
                                    blocks);
    m_hint = maintenanceHintLabel(hint);
    layout->addWidget(hint);
    return blocks;
}

QFuture<void> RebootPanel::ask()
{
    if (m_armed || commands().busy)
        return QtFuture::makeReadyFuture();
    return runIfConfirmed(
        showConfirmActionDialog(
            this, DeviceMaintenanceTexts::rebootDevice(), DeviceMaintenanceTexts::rebootQuestion(),
            {{CommonTexts::cancel(), colourAt(palette::secondaryText), false},
             {DeviceMaintenanceTexts::rebootDevice(), colourAt(palette::accentRed), true}}),
        notifier(), MaintenanceCommand::reboot);
}

FactoryResetPanel::FactoryResetPanel(ProviderScope& scope, const QString& deviceId,
                                     const QString& siteName, bool armed, QWidget* parent)
    : MaintenancePanel(scope, deviceId, parent), m_siteName(siteName), m_armed(armed)
{
    setObjectName(QStringLiteral("factoryResetPanel"));
    render();
}

QString FactoryResetPanel::description() const
{
    return m_armed ? DeviceMaintenanceTexts::disarmFirst()
                   : DeviceMaintenanceTexts::factoryResetAbout();
}

QWidget* FactoryResetPanel::blocks()
{
    const bool busy = commands().busy;
    QVBoxLayout* layout = nullptr;
    QWidget* blocks = column(this, &layout);
    layout->addWidget(new PanelCaption(ObjectTexts::dangerZone(), blocks));
    std::function<void()> action;
    if (!busy && !m_armed)
        action = [this] { ask(); };
    // The tile is made before its margins widget exists, so it starts under blocks and is moved a
    // few lines further down.
    m_tile = new DangerActionTile(m_time, QStringLiteral("restart"),
                                  DeviceMaintenanceTexts::factoryReset(), description(),
                                  std::move(action), busy, blocks);
    auto* margins = new QWidget(blocks);
    auto* inMargins = new QVBoxLayout(margins);
    inMargins->setContentsMargins(16, 0, 16, 0);
    m_tile->setParent(margins);
    inMargins->addWidget(m_tile);
    layout->addWidget(margins);
    return blocks;
}

QFuture<void> FactoryResetPanel::ask()
{
    if (m_armed || commands().busy)
        return QtFuture::makeReadyFuture();
    // The dialog gets the site name and the configured factoryEngineerCode; its answer then passes
    // through the same check as those of the other two panels.
    return runIfConfirmed(
        showFactoryResetDialog(this, m_siteName,
                               m_scope.read(serviceConfigProvider).factoryEngineerCode),
        notifier(), MaintenanceCommand::factoryReset);
}

} // namespace zt
