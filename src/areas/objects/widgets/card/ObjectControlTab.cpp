/*
 * Builds the tab's widgets at a scale taken from its size, decides which command tiles can be
 * pressed, and sends the commands they stand for. A rebuild through build() happens only when the
 * scale or the fill mode changes; new object data, privileges or login state go through
 * refreshTiles(), which updates the existing widgets where it can. A command sets m_busyCommand,
 * sends its request, and on completion shows a toast and clears the busy mark, with a reload of
 * the objects if it succeeded. That one field is shared by arming, alarm and sleep, so a running
 * command holds back the other kinds too.
 */
#include "areas/objects/widgets/card/ObjectControlTab.h"

#include "api/ApiException.h"
#include "api/access/Roles.h"
#include "api/envelope/JsonValues.h"
#include "api/http/HttpClient.h"
#include "api/http/HttpFailure.h"
#include "api/http/SendAndRead.h"
#include "api/session/AuthNotifier.h"
#include "app/log/AppLogger.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/devices/DeviceApiClients.h"
#include "areas/devices/DeviceCommands.h"
#include "areas/devices/DeviceRequests.h"
#include "areas/devices/NotReadyDetails.h"
#include "areas/devices/texts/DeviceCommandTexts.h"
#include "areas/objects/ObjectSleep.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/texts/ControlTabTexts.h"
#include "areas/objects/texts/ObjectSleepTexts.h"
#include "areas/objects/widgets/SleepModeDialog.h"
#include "areas/objects/widgets/card/CommandTileButton.h"
#include "areas/objects/widgets/card/DeviceLockPanel.h"
#include "areas/objects/widgets/card/ObjectCardHeader.h"
#include "areas/objects/widgets/card/SecurityStatusPanel.h"
#include "base/Palette.h"
#include "kit/components/DarkScrollBar.h"
#include "kit/components/SendAlarmConfirmDialog.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "kit/components/WrapLayout.h"
#include "kit/widgets/AnimatedStatusIcon.h"

#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include <cmath>

namespace zt {

namespace control_tab {

// Rounds to the nearest whole pixel: 24 at scale 0.7 is 16.8 and gives 17, where a plain cast
// would give 16.
int scaled(double size, double scale)
{
    return int(std::lround(size * scale));
}

// Arming, disarming and night mode for the whole device, by the device request table.
QFuture<void> sendArming(const DeviceApiClients& clients, const QString& command,
                         const QString& deviceId, bool nodaPath)
{
    // Whatever is neither arm nor disarm falls through to the stay-arm request, so callers must
    // pass only arming commands here.
    if (command == controlCommand::arm)
        return armDevice(clients, deviceId, nodaPath);
    if (command == controlCommand::disarm)
        return disarmDevice(clients, deviceId, nodaPath);
    return stayArmDevice(clients, deviceId, nodaPath);
}

// Reads the status from whichever of the two failure types was thrown; 0 means that the error
// carries none, as with an error of another type.
int failureStatus(const std::exception& error)
{
    if (const auto* http = dynamic_cast<const HttpFailure*>(&error))
        return http->status();
    if (const auto* api = dynamic_cast<const ApiException*>(&error))
        return api->statusCode();
    return 0;
}

// Checks the status first and falls back to searching the texts. The error's own text, the Failure
// message and the server's message are joined by spaces and lowercased as a whole, so the phrase
// searched for must itself stay in lower case.
bool isRightsRefusal(const std::exception& error)
{
    if (failureStatus(error) == 403)
        return true;
    QString text = QString::fromUtf8(error.what());
    if (const auto* failure = dynamic_cast<const Failure*>(&error))
        text += u' ' + failure->message();
    // The service says it in the answer's message when the refusal is no 403.
    if (const auto* http = dynamic_cast<const HttpFailure*>(&error); http && http->response())
        text += u' ' + serverMessage(http->response()->json()).value_or(QString());
    return text.toLower().contains(QStringLiteral("нет доступа"));
}

// Runs the step with the failure of the finished future, or with none when it succeeded.
template <class Step> void afterSent(QFuture<void>& done, Step step)
{
    // The future has already finished here, so waitForFinished() doesn't block but rethrows a
    // stored exception. The success step runs after the try block, so that an exception of its own
    // isn't taken for a failed send.
    try {
        done.waitForFinished();
    } catch (const std::exception& error) {
        // The error pointer is valid only during this call; a step must not keep it.
        step(&error, true);
        return;
    } catch (...) {
        // Something other than a std::exception was thrown: failed is true while the error is
        // null, so steps must test the flag and not the pointer.
        step(nullptr, true);
        return;
    }
    step(nullptr, false);
}

} // namespace control_tab

using control_tab::scaled;

// The scroll area has to exist before build(), which puts the body into it. This first build uses
// the default scale of 1.0; resizeEvent() fits it to the real size later.
ObjectControlTab::ObjectControlTab(ProviderScope& scope, const MonitoredObject& object,
                                   QWidget* lockCard, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope), m_object(object),
      m_lockCard(lockCard)
{
    setObjectName(QStringLiteral("objectControlTab"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Past its smallest scale the tab scrolls, on the console's dark bar, not a light one.
    m_scroll->verticalScrollBar()->setStyleSheet(darkScrollBarStyle());
    outer->addWidget(m_scroll);
    if (m_lockCard)
        m_lockCard->setParent(this);
    build();
}

// Tiles depend on both the privileges and the login state, so either change recomputes them. The
// last call takes in what changed between the build in the constructor and these subscriptions.
void ObjectControlTab::start()
{
    keep(m_scope.listen(privilegesProvider, [this](const PrivilegesState&, const PrivilegesState&) {
        refreshTiles();
    }));
    keep(m_scope.listen(authProvider,
                        [this](const AuthState&, const AuthState&) { refreshTiles(); }));
    refreshTiles();
}

SecurityStatusView ObjectControlTab::status() const
{
    return cardStatusOf(m_object);
}

void ObjectControlTab::setObject(const MonitoredObject& object)
{
    // Must be stored first: status() and refreshTiles() read m_object, not the argument.
    m_object = object;
    m_panel->setObject(m_object, status());
    m_offline->setVisible(status() == SecurityStatusView::offline);
    // The lock card reads its device again only when the id or the device id changed.
    if (auto* lock = dynamic_cast<DeviceLockPanel*>(m_lockCard.data()))
        lock->setObject(m_object);
    refreshTiles();
}

void ObjectControlTab::resizeEvent(QResizeEvent* event)
{
    Screen::resizeEvent(event);
    fitToSize();
}

void ObjectControlTab::fitToSize()
{
    const bool lockShown = m_lockCard != nullptr;
    const double scale = controlTabScale(width(), double(height()), lockShown);
    const bool fills = statusPanelFillsHeight(double(height()), scale, lockShown);
    if (std::abs(scale - m_scale) < 0.005 && fills == m_fills)
        return;
    m_scale = scale;
    m_fills = fills;
    build();
}

void ObjectControlTab::build()
{
    // The lock card outlives each body. It's moved out first, because deleting the old body would
    // delete its children with it.
    if (m_lockCard)
        m_lockCard->setParent(this);
    // The old panel is a child of the old body, which is deleted only later from the event loop,
    // so its icon can still be read below.
    QPointer<SecurityStatusPanel> replaced = m_panel;
    if (m_body) {
        // takeWidget() hands the old body back to this code, which then has to delete it. Leaving
        // it in place would make setWidget() below delete it at once.
        m_scroll->takeWidget();
        m_body->hide();
        m_body->deleteLater();
    }
    // The old buttons go with the old body. An empty list makes refreshTiles() create new ones at
    // the new scale, and a null row makes it stop before touching any button.
    m_buttons.clear();
    m_tileRow = nullptr;

    m_body = new QWidget;
    m_body->setObjectName(QStringLiteral("objectControlBody"));
    auto* column = new QVBoxLayout(m_body);
    column->setContentsMargins(scaled(32, m_scale), scaled(32, m_scale), scaled(32, m_scale),
                               scaled(24, m_scale));
    column->setSpacing(0);

    m_panel = new SecurityStatusPanel(m_scope.read(timeSourceProvider), m_object, status(), m_scale,
                                      m_body);
    // Carries the icon's turn over from the replaced panel, so that a resize doesn't restart the
    // animation.
    if (replaced)
        m_panel->icon()->continueTurnOf(*replaced->icon());
    m_panel->setHeightBounded(m_fills);
    // With m_fills the panel takes the spare height; otherwise the stretch added at the end of the
    // column takes it, so the contents stay at the top.
    column->addWidget(m_panel, m_fills ? 1 : 0);
    column->addSpacing(scaled(24, m_scale));

    // Why the arming tiles are off must stay readable in the smallest window.
    m_offline = makeLabel(ControlTabTexts::offlineNotice(), controlTabTextSize(13, m_scale),
                          QFont::Normal, colourAt(palette::secondaryText), m_body);
    m_offline->setObjectName(QStringLiteral("controlOfflineNotice"));
    m_offline->setAlignment(Qt::AlignCenter);
    m_offline->setWordWrap(true);
    m_offline->setContentsMargins(0, 0, 0, scaled(12, m_scale));
    m_offline->setVisible(status() == SecurityStatusView::offline);
    column->addWidget(m_offline);

    m_tileRow = new QWidget(m_body);
    m_tileRow->setObjectName(QStringLiteral("controlTileRow"));
    auto* wrap = new WrapLayout(scaled(16, m_scale), scaled(16, m_scale), m_tileRow);
    wrap->setRowsCentred(true);
    // The five tiles fill the designed width exactly; a narrower row wraps and stays centred.
    auto* centre = new QHBoxLayout;
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addStretch(1);
    // Room for five tiles and the four gaps between them; at scale 0.75 each gap is 12 pixels, 48
    // in all.
    m_tileRow->setMaximumWidth(5 * CommandTileButton::tileSize(m_scale).width() +
                               4 * scaled(16, m_scale));
    // The factor of 100 against 1 on each side gives the row nearly all the width until it reaches
    // its maximum; what is left over is then split evenly between the sides.
    centre->addWidget(m_tileRow, 100);
    centre->addStretch(1);
    column->addLayout(centre);

    if (m_lockCard) {
        column->addSpacing(scaled(32, m_scale));
        m_lockCard->setParent(m_body);
        column->addWidget(m_lockCard);
        // Changing a widget's parent hides it, so it has to be shown again after the move.
        m_lockCard->show();
    }
    if (!m_fills)
        column->addStretch(1);
    // QScrollArea needs the widget's layout in place before this call, and it owns the body from
    // here on.
    m_scroll->setWidget(m_body);
    refreshTiles();
}

// Recomputes the tiles from the current state and brings the buttons into line. Afterwards m_tiles
// and m_buttons match index by index, which tileButton() relies on.
void ObjectControlTab::refreshTiles()
{
    const PrivilegesState& privileges = m_scope.read(privilegesProvider);
    const AuthState& auth = m_scope.read(authProvider);
    const SecurityStatusView shown = status();
    m_tiles =
        controlTiles({.type = m_object.type,
                      .status = shown,
                      .sleeping = isObjectSleeping(m_object),
                      .privileges = privileges,
                      .readonlyOperator = privileges.readonlyOperator || isReadonlyOperator(auth),
                      .busyCommand = m_busyCommand});
    if (!m_tileRow)
        return;
    // Buttons are replaced only when the number or order of labels changes; a mere change of
    // enabled, busy or hint keeps them. Comparing the sizes first keeps both lists in range in the
    // loop.
    bool sameLabels = m_buttons.size() == m_tiles.size();
    for (int i = 0; sameLabels && i < m_tiles.size(); ++i)
        sameLabels = m_buttons.at(i)->accessibleName() == m_tiles.at(i).label;
    if (!sameLabels) {
        auto* row = static_cast<WrapLayout*>(m_tileRow->layout());
        row->clearWidgets();
        m_buttons.clear();
        for (const ControlTile& tile : m_tiles) {
            auto* button =
                new CommandTileButton(m_scope.read(timeSourceProvider), tile.id, tile.label, {},
                                      false, m_scale, std::nullopt, m_tileRow);
            button->setObjectName(QStringLiteral("controlTile-") + tile.command);
            row->addWidget(button);
            m_buttons.append(button);
        }
    }
    for (int i = 0; i < m_tiles.size(); ++i) {
        const ControlTile& tile = m_tiles.at(i);
        std::function<void()> action;
        // A disabled tile hands its button an empty action.
        if (tile.enabled)
            action = [this, command = tile.command] { runTile(command); };
        m_buttons.at(i)->setState(std::move(action), tile.busy);
        m_buttons.at(i)->setToolTip(tile.hint.value_or(QString()));
    }
}

// Returns null when no current tile carries the command.
CommandTileButton* ObjectControlTab::tileButton(const QString& command) const
{
    for (int i = 0; i < m_tiles.size() && i < m_buttons.size(); ++i) {
        if (m_tiles.at(i).command == command)
            return m_buttons.at(i);
    }
    return nullptr;
}

void ObjectControlTab::runTile(const QString& command)
{
    if (command == controlCommand::alarm)
        runAlarmCommand();
    else if (command == controlCommand::sleep)
        runSleepCommand();
    else
        runArmingCommand(command);
}

// An empty command means that nothing runs. The tiles are recomputed at once, since their busy
// state comes from this field.
void ObjectControlTab::setBusy(const QString& command)
{
    m_busyCommand = command;
    refreshTiles();
}

void ObjectControlTab::tell(const QString& text)
{
    showToast(this, text, m_scope.read(timeSourceProvider));
}

void ObjectControlTab::reloadObjects()
{
    // The card rebuilds from the reloaded object; the reload logs its own failure.
    m_scope.notifier(objectsListProvider).reloadSelectedHub().onFailed([](const std::exception&) {
    });
}

void ObjectControlTab::runArmingCommand(const QString& command)
{
    if (!m_busyCommand.isEmpty())
        return;
    // Marked before sending, so that a second start is stopped by the check above while the
    // request is on its way.
    setBusy(command);
    // True for every type except a hub.
    const bool nodaPath = m_object.type != MonitoredObjectType::hub;
    control_tab::sendArming(m_scope.read(deviceApiClientsProvider), command, m_object.techId,
                            nodaPath)
        .then(whileShown([this, command](QFuture<void> done) {
            control_tab::afterSent(done, [&](const std::exception* error, bool failed) {
                if (failed) {
                    armingFailed(command, error);
                } else {
                    reloadObjects();
                    tell(DeviceCommandTexts::sent());
                }
                // Cleared after success and failure alike; otherwise the checks on m_busyCommand
                // would refuse every later command.
                setBusy({});
            });
        }));
}

// Picks the most specific message: missing rights, then the reasons a device isn't ready, then a
// general failure. The error may be null, which leaves only the last.
void ObjectControlTab::armingFailed(const QString& command, const std::exception* error)
{
    appLogger().warning(
        QStringLiteral("Команда охраны «") + command + QStringLiteral("» не выполнена") +
        (error ? QStringLiteral(": ") + QString::fromUtf8(error->what()) : QString()));
    if (error && control_tab::isRightsRefusal(*error)) {
        tell(DeviceCommandTexts::noRights());
        // The refusal suggests that the known privileges are stale. Once reloaded, they reach the
        // tiles through the listener set in start().
        m_scope.notifier(privilegesProvider).reloadPrivileges().onFailed([](const std::exception&) {
        });
        return;
    }
    if (error) {
        if (const std::optional<NotReadyDetails> details = parseNotReadyDetails(*error)) {
            tell(describeNotReady(*details));
            return;
        }
    }
    tell(DeviceCommandTexts::couldNotExecute());
}

void ObjectControlTab::runAlarmCommand()
{
    if (!m_busyCommand.isEmpty() || m_object.type == MonitoredObjectType::hub)
        return;
    // The tab may be gone or released by the time the dialog is answered, and another command may
    // have started, so all of this is checked again on the answer.
    QPointer<ObjectControlTab> self(this);
    confirmSendAlarm(this, [self](bool confirmed) {
        if (!confirmed || !self || self->isReleased() || !self->m_busyCommand.isEmpty())
            return;
        self->setBusy(controlCommand::alarm);
        // The device id is read after the confirmation, so it comes from the object held at that
        // moment.
        sendDeviceAlarm(self->m_scope.read(deviceApiClientsProvider), self->m_object.techId)
            .then(self->whileShown([tab = self.data()](QFuture<void> done) {
                control_tab::afterSent(done, [&](const std::exception* error, bool failed) {
                    if (failed) {
                        appLogger().warning(
                            QStringLiteral("Сигнал тревоги не отправлен") +
                            (error ? QStringLiteral(": ") + QString::fromUtf8(error->what())
                                   : QString()));
                        tab->tell(ControlTabTexts::alarmFailed());
                    } else {
                        tab->reloadObjects();
                        tab->tell(ControlTabTexts::alarmSent());
                    }
                    tab->setBusy({});
                });
            }));
    });
}

// One tile works both ways: a sleeping object is woken without a question, any other first gets
// the dialog for the duration.
void ObjectControlTab::runSleepCommand()
{
    if (!m_busyCommand.isEmpty())
        return;
    const DeviceApiClients& clients = m_scope.read(deviceApiClientsProvider);
    const QString deviceId = m_object.techId;
    // Makes the completion handler for both directions, which differ only in their texts. The
    // texts are captured by value because the request ends after this method has returned.
    const auto finish = [this](const QString& done, const QString& failedText) {
        return whileShown([this, done, failedText](QFuture<void> sent) {
            control_tab::afterSent(sent, [&](const std::exception* error, bool failed) {
                if (failed) {
                    appLogger().warning(
                        QStringLiteral("Спящий режим не изменён") +
                        (error ? QStringLiteral(": ") + QString::fromUtf8(error->what())
                               : QString()));
                    tell(failedText);
                } else {
                    reloadObjects();
                    tell(done);
                }
                setBusy({});
            });
        });
    };
    if (isObjectSleeping(m_object)) {
        setBusy(controlCommand::sleep);
        cancelDeviceSleep(clients, deviceId)
            .then(finish(ObjectSleepTexts::sleepDisabled(), ObjectSleepTexts::disableFailed()));
        return;
    }
    SleepModeDialog::ask(this).then(
        whileShown([this, &clients, deviceId, finish](std::optional<int> minutes) {
            // No minutes means that no duration was chosen. The busy mark isn't set while the
            // dialog is open, so a command started meanwhile is checked for here.
            if (!minutes || !m_busyCommand.isEmpty())
                return;
            setBusy(controlCommand::sleep);
            // A choice of 30 sends 30 to the device and puts the same 30 into the success text.
            enableDeviceSleep(clients, deviceId, *minutes)
                .then(finish(ObjectSleepTexts::sleepEnabled().arg(*minutes),
                             ObjectSleepTexts::enableFailed()));
        }));
}

} // namespace zt
