/*
 * Shows one receiver over its window and follows the relay state while open. The constructor
 * builds the fixed frame, fills it from the current state and then listens; each published state
 * goes through showState(), which rebuilds only the parts whose data changed and always renews the
 * commissioning actions. Editing, deleting and test events go out through the supplied dialogs and
 * come back as callbacks that may outlive this object, so those hold the scope and the id and
 * reach the dialog or its window only through guarded pointers. Every way of closing ends in
 * dismiss().
 */
#include "areas/relay/widgets/ReceiverSettingsDialog.h"

#include "app/platform/Clipboard.h"
#include "app/platform/PlatformProviders.h"

#include "api/envelope/ErrorTextForm.h"
#include "app/async/Futures.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/relay/RelayController.h"
#include "areas/relay/texts/ForwardingPageTexts.h"
#include "areas/relay/widgets/ReceiverActionRow.h"
#include "areas/relay/widgets/ReceiverDeleteConfirm.h"
#include "areas/relay/widgets/ReceiverInfoSubheading.h"
#include "areas/relay/widgets/ReceiverSettingsParts.h"
#include "areas/relay/widgets/ReceiverTemplate.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/OutsideText.h"
#include "kit/components/SettingsPanel.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "l10n/texts/CommonTexts.h"

#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

#include <memory>

namespace zt {

namespace {

// A text-only button made from a Surface. The label goes through setOutsideText because the text
// can hold a receiver id; the accessible name gets the same text.
Surface* textButton(const QString& objectName, const QString& text, const QColor& colour,
                    std::function<void()> onPress, QWidget* parent)
{
    auto* button = new Surface(parent);
    button->setObjectName(objectName);
    button->setRadius(8);
    button->setHoverOverlay(colourAt(palette::white, 0.06));
    auto* row = new QHBoxLayout(button);
    row->setContentsMargins(10, 6, 10, 6);
    QLabel* label = makeLabel(QString(), 14, QFont::DemiBold, colour, button);
    setOutsideText(*label, text, text_room::line);
    row->addWidget(label);
    button->setOnPress(std::move(onPress));
    button->setKeyboardFocusRing(colourAt(palette::white));
    button->setAccessibleName(text);
    return button;
}

// Adds an empty column to the body. It keeps its place there, so a part can be emptied and filled
// again without moving its neighbours.
QVBoxLayout* addPart(QVBoxLayout& body)
{
    auto* part = new QVBoxLayout;
    part->setContentsMargins(0, 0, 0, 0);
    part->setSpacing(6);
    body.addLayout(part);
    return part;
}

// A part laid out anew shows at once, so that the card's height counts it when it is fitted.
void showLaidOut(QVBoxLayout& part)
{
    // Qt shows a widget added to a layout only by a later queued call, and a hidden one takes no
    // room in the layout until then. Spacings have no widget and are passed over.
    for (int i = 0; i < part.count(); ++i) {
        if (QWidget* widget = part.itemAt(i)->widget())
            widget->show();
    }
}

void settleQuietly(QFuture<void> future)
{
    // The engine says in its state how an action went; its future fails only once it is gone.
    future.onFailed([](const OwnerGone&) {});
}

} // namespace

// The dialog deletes itself after dismiss(), so a caller that keeps the returned pointer must
// expect it to go stale.
ReceiverSettingsDialog* ReceiverSettingsDialog::open(QWidget* context, ProviderScope& scope,
                                                     RelayDialogs dialogs,
                                                     const QString& receiverId)
{
    QWidget* host = context ? context->window() : nullptr;
    if (!host)
        return nullptr;
    auto* dialog = new ReceiverSettingsDialog(host, scope, std::move(dialogs), receiverId);
    dialog->present();
    // Only after present(), so that the focus goes to a dialog already on screen.
    dialog->m_edit->setFocus(Qt::PopupFocusReason);
    return dialog;
}

ReceiverSettingsDialog::ReceiverSettingsDialog(QWidget* host, ProviderScope& scope,
                                               RelayDialogs dialogs, QString receiverId)
    : OverlayDialog(host, colourAt(palette::cardSurface),
                    {.maxWidth = kMaxWidth, .sideMargin = 24, .verticalMargin = 24}),
      m_scope(scope), m_dialogs(std::move(dialogs)), m_receiverId(std::move(receiverId)),
      m_panel(new SettingsPanel(
          ForwardingPageTexts::receiverSettings(), [this] { dismiss(); }, card()))
{
    setObjectName(QStringLiteral("receiverSettingsDialog"));
    m_panel->setMaximumSize(kMaxWidth, kMaxHeight);
    auto* cardColumn = new QVBoxLayout(card());
    cardColumn->setContentsMargins(0, 0, 0, 0);
    cardColumn->addWidget(m_panel);

    const QColor accent = colourAt(accentColour());
    m_edit = textButton(
        QStringLiteral("receiverSettingsEdit"), CommonTexts::edit(), accent,
        [this] { openEditor(); }, m_panel);
    m_panel->setHeaderAction(m_edit);

    QVBoxLayout& body = *m_panel->body();
    body.setSpacing(6);
    // Three empty columns in their final order; showState() fills them.
    m_settingsPart = addPart(body);
    m_sendingPart = addPart(body);
    m_statePart = addPart(body);

    body.addWidget(new ReceiverInfoSubheading(ForwardingPageTexts::commissioning()));
    // The three rows start without an action. showCommissioning() supplies it on the first
    // showState() below, so they must be made before that call.
    m_link = new ReceiverActionRow(ForwardingPageTexts::startLink(), {});
    m_testNow = new ReceiverActionRow(ForwardingPageTexts::testNow(), {});
    m_testEvent = new ReceiverActionRow(ForwardingPageTexts::sendTestEvent(), {});
    m_link->setObjectName(QStringLiteral("receiverLinkAction"));
    m_testNow->setObjectName(QStringLiteral("receiverTestNowAction"));
    m_testEvent->setObjectName(QStringLiteral("receiverTestEventAction"));
    for (ReceiverActionRow* row : {m_link, m_testNow, m_testEvent})
        body.addWidget(row);
    body.addSpacing(8);
    m_codeRules = new ReceiverActionRow(
        ForwardingPageTexts::codeRules(),
        [this] {
            // The handler is optional; without one a press does nothing.
            if (m_dialogs.showCodeRules)
                m_dialogs.showCodeRules(this, m_receiverId);
        },
        QStringLiteral("altArrowRight"));
    m_codeRules->setObjectName(QStringLiteral("receiverCodeRulesAction"));
    body.addWidget(m_codeRules);
    body.addSpacing(12);
    // The id exactly as stored: an installer reads it out to the service.
    m_id = textButton(
        QStringLiteral("receiverIdButton"), ForwardingPageTexts::receiverId().arg(m_receiverId),
        colourAt(palette::secondaryText),
        [this, id = m_receiverId] { m_scope.read(clipboardProvider).setText(id); }, m_panel);
    body.addWidget(m_id, 0, Qt::AlignHCenter);

    // The current state is laid out before the watch starts, so the dialog has its content by the
    // time open() presents it.
    showState(m_scope.read(relayControllerProvider));
    m_watch =
        m_scope.listen(relayControllerProvider,
                       [this](const RelayState&, const RelayState& next) { showState(next); });
    // showState() fits only a visible dialog, so the first fit is made here.
    fitToHost();
}

void ReceiverSettingsDialog::dismiss()
{
    // Closing can be asked for more than once, for example by the header's button and by a queued
    // call after the receiver has gone. Only the first counts.
    if (m_closed)
        return;
    m_closed = true;
    // No state may reach a dialog that is going away. The deletion is deferred because this can
    // run inside a handler of one of the dialog's own widgets.
    m_watch.cancel();
    hide();
    deleteLater();
}

void ReceiverSettingsDialog::clear(QVBoxLayout& column)
{
    // takeAt() hands over the item, so both it and its widget are freed here. The widget is hidden
    // at once, or it would stay visible beside its replacement until the deferred deletion.
    // Widgets inside a nested layout would not be reached, so a part may hold only widgets and
    // spacings.
    while (QLayoutItem* item = column.takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

void ReceiverSettingsDialog::showState(const RelayState& state)
{
    if (m_closed)
        return;
    const std::optional<ReceiverConfig> receiver = state.receiverById(m_receiverId);
    if (!receiver) {
        // Deleted here or by the server: it shows nothing and goes once this change is through.
        m_panel->hide();
        // Queued because this runs inside the state's notification or the constructor. Qt drops
        // the call if the dialog is destroyed first, and a second one queued by another state
        // change ends at the m_closed check.
        QMetaObject::invokeMethod(
            this, [this] { dismiss(); }, Qt::QueuedConnection);
        return;
    }
    const ChannelStatus status = state.statusFor(m_receiverId);
    bool changed = false;
    // What was shown last is empty at first and so differs from any receiver; the same holds for
    // the other two parts, and the first call builds all three.
    if (receiver != m_shownReceiver) {
        m_shownReceiver = receiver;
        clear(*m_settingsPart);
        layOutReceiverSettings(*m_settingsPart, *receiver);
        showLaidOut(*m_settingsPart);
        changed = true;
    }
    const int objects = int(state.registeredObjects.value(m_receiverId).objects().size());
    // Numbers from the server and local ones are added up: 3 and 2 show as 5.
    const int numbers = int(state.serverObjectMappings.value(m_receiverId).size() +
                            state.localObjectMappings.value(m_receiverId).size());
    if (std::pair(objects, numbers) != m_shownSending) {
        m_shownSending = std::pair(objects, numbers);
        clear(*m_sendingPart);
        layOutWhatWeSend(*m_sendingPart, objects, numbers);
        showLaidOut(*m_sendingPart);
        changed = true;
    }
    if (status != m_shownStatus) {
        m_shownStatus = status;
        clear(*m_statePart);
        layOutLinkState(*m_statePart, status);
        showLaidOut(*m_statePart);
        changed = true;
    }
    // Outside the comparisons, as the actions depend on the receiver and the status together.
    showCommissioning(*receiver, status);
    // One fit after all the parts, and none when nothing was rebuilt.
    if (changed && isVisible())
        fitToHost();
}

void ReceiverSettingsDialog::showCommissioning(const ReceiverConfig& receiver,
                                               const ChannelStatus& status)
{
    RelayController* relay = &m_scope.notifier(relayControllerProvider);
    const QString id = m_receiverId;
    // Captured by value, so a press does what the row's label said when it was set: with running
    // true it reads as stop and passes false to setReceiverEnabled().
    const bool running = status.running;
    m_link->setAction(
        running ? ForwardingPageTexts::stopLink() : ForwardingPageTexts::startLink(),
        [relay, id, running] { settleQuietly(relay->setReceiverEnabled(id, !running)); });
    // The test goes out at once only where the receiver has a periodic test; otherwise the
    // engine ignores the request, so the row says why instead.
    std::function<void()> testNow;
    // Left empty unless both conditions hold. With the periodic test on but no connection, the row
    // has neither an action nor a reason.
    if (status.connected && receiver.testEnabled)
        testNow = [relay, id] { relay->testChannelNow(id); };
    m_testNow->setAction(ForwardingPageTexts::testNow(), std::move(testNow),
                         receiver.testEnabled ? QString() : ForwardingPageTexts::testIsOff());
    // Needs only the connection; the periodic test plays no part.
    std::function<void()> testEvent;
    if (status.connected)
        testEvent = [this] { openTestEvent(); };
    m_testEvent->setAction(ForwardingPageTexts::sendTestEvent(), std::move(testEvent));
}

void ReceiverSettingsDialog::openEditor()
{
    const RelayState& state = m_scope.read(relayControllerProvider);
    const std::optional<ReceiverConfig> receiver = state.receiverById(m_receiverId);
    // The receiver may have left the state while the dialog still waits for its queued dismissal.
    if (!receiver || !m_dialogs.editReceiver)
        return;
    // Once the editor's delete is pressed, nothing it answers is saved.
    auto deleting = std::make_shared<bool>(false);
    // The delete callback needs the dialog and does nothing once it is gone. The save callback
    // needs only the scope, so an edit is still saved after the dialog has closed.
    QPointer<ReceiverSettingsDialog> self = this;
    ProviderScope* in = &m_scope;
    m_dialogs.editReceiver(
        this, *receiver, false, otherReceiverChannels(state, m_receiverId),
        [self, deleting] {
            *deleting = true;
            if (self)
                self->confirmDelete();
        },
        [in, deleting](std::optional<ReceiverConfig> edited) {
            // An empty answer means there is nothing to save.
            if (*deleting || !edited)
                return;
            settleQuietly(in->notifier(relayControllerProvider).saveEditedReceiver(*edited));
        });
}

void ReceiverSettingsDialog::confirmDelete()
{
    if (m_closed)
        return;
    RelayController& relay = m_scope.notifier(relayControllerProvider);
    // Read afresh, since the receiver may have changed or gone while the editor was open.
    const std::optional<ReceiverConfig> receiver = relay.state().receiverById(m_receiverId);
    if (!receiver)
        return;
    // Counted when the question is asked; events queued while it is open are not in the number.
    const int queued = relay.queuedEventCount(m_receiverId);
    QPointer<ReceiverSettingsDialog> self = this;
    ProviderScope* in = &m_scope;
    const QString id = m_receiverId;
    ReceiverDeleteConfirm::ask(this, receiver->displayName(), queued)
        .then([self, in, id](bool confirmed) {
            if (!confirmed)
                return;
            // Closed first, which cancels the watch, so the dialog doesn't react to the removal it
            // causes. The deletion goes by id and happens even if the dialog is already gone.
            if (self)
                self->dismiss();
            settleQuietly(in->notifier(relayControllerProvider).deleteReceiver(id));
        });
}

void ReceiverSettingsDialog::openTestEvent()
{
    const std::optional<ReceiverConfig> receiver =
        m_scope.read(relayControllerProvider).receiverById(m_receiverId);
    if (!receiver || !m_dialogs.sendTestEvent)
        return;
    ProviderScope* in = &m_scope;
    // A failure can arrive long after this dialog has closed, so the toast is given the window,
    // through a pointer that turns null if the window is destroyed.
    QPointer<QWidget> window = this->window();
    const QString id = m_receiverId;
    m_dialogs.sendTestEvent(
        this, *receiver, [in, window, id](std::optional<RelayDialogs::TestEvent> event) {
            if (!event)
                return;
            // The handler takes any standard exception and sorts out OwnerGone itself, before it
            // touches the scope for the time source.
            in->notifier(relayControllerProvider)
                .sendTestEvent(id, event->objectNumber, event->code, event->restore,
                               event->partition, event->zone)
                .onFailed([in, window](const std::exception& error) {
                    // Gone with the engine: nobody is there to tell.
                    if (dynamic_cast<const OwnerGone*>(&error))
                        return;
                    showToast(window,
                              ForwardingPageTexts::testEventNotSent().arg(errorMessageText(error)),
                              in->read(timeSourceProvider));
                });
        });
}

} // namespace zt
