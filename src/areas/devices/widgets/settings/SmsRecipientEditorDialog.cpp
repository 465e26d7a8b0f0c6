/*
 * Edits one SMS slot in a dialog laid over a window; openSmsRecipientEditor() creates it, takes
 * its answer and shows it. The constructor puts a header and a footer around a scrolling form,
 * fills the form from the stored recipient or with defaults, then listens to the device's SMS
 * state. The saving flag of that state reaches follow(), which freezes or frees the controls, and
 * the handlers for saving, deleting, setting events and dismissing do nothing while it is set. A
 * successful write closes the dialog with true; closing it without one answers false.
 */
#include "areas/devices/widgets/settings/SmsRecipientEditorDialog.h"

#include "app/time/TimeSourceProvider.h"
#include "areas/devices/settings/SmsRecipientsNotifier.h"
#include "areas/devices/texts/DeviceSmsTexts.h"
#include "areas/devices/widgets/settings/PhoneInputFilter.h"
#include "areas/devices/widgets/settings/SmsRecipientPieces.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/CardScrollBar.h"
#include "kit/components/ConfirmActionDialog.h"
#include "kit/components/OutsideText.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "kit/components/ToggleSwitch.h"
#include "l10n/texts/CommonTexts.h"

#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace zt {

namespace sms_editor {

// The radius of 18 is half the 36 px side, which makes the button round. The tooltip goes through
// plainToolTip(), while the accessible name takes the text as it came.
Surface* headerButton(const QString& icon, const QColor& colour, const QString& tooltip,
                      std::function<void()> action, QWidget* parent)
{
    auto* button = new Surface(parent);
    button->setFixedSize(36, 36);
    button->setRadius(18);
    button->setToolTip(plainToolTip(tooltip));
    button->setAccessibleName(tooltip);
    auto* row = new QHBoxLayout(button);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(makeIcon(icon, 24, colour, button), 0, Qt::AlignCenter);
    button->setHoverOverlay(withOpacity(colour, 0.12));
    button->setOnPress(std::move(action));
    button->setKeyboardFocusRing(colourAt(palette::white));
    return button;
}

// The set behind the alarms chip. It is listed by hand, so a new kind of alarm has to be added
// here, whereas the chip for all events follows enumValues().
QList<SmsEvent> alarmEvents()
{
    return {SmsEvent::intrusion, SmsEvent::fire};
}

} // namespace sms_editor

using namespace sms_editor;

// No recipient means an empty slot: the title differs and no delete button is made, so m_delete
// stays null and has to be tested before use. The slot counts from zero and is shown as slot + 1,
// so slot 0 reads as 1.
SmsRecipientEditorDialog::SmsRecipientEditorDialog(QWidget* host, ProviderScope& scope,
                                                   const QString& deviceId, int slot,
                                                   const std::optional<SmsRecipient>& recipient)
    : OverlayQuestion(host, colourAt(palette::dialogSurface),
                      {.maxWidth = kMaxWidth, .sideMargin = 24, .verticalMargin = 24}, false),
      m_scope(scope), m_time(scope.read(timeSourceProvider)), m_deviceId(deviceId), m_slot(slot)
{
    setObjectName(QStringLiteral("smsRecipientEditorDialog"));
    static_cast<Surface*>(card())->setRadius(20);
    card()->setMaximumHeight(kMaxHeight);
    const QColor accent = colourAt(accentColour());
    const QColor red = colourAt(palette::accentRed);
    auto* frame = new QVBoxLayout(card());
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(24, 18, 16, 8);
    header->setSpacing(6);
    m_title = makeLabel(recipient ? DeviceSmsTexts::recipientTitle().arg(slot + 1)
                                  : DeviceSmsTexts::newRecipientTitle().arg(slot + 1),
                        18, QFont::Bold, colourAt(palette::white), card());
    m_title->setWordWrap(true);
    header->addWidget(m_title, 1);
    if (recipient) {
        m_delete = headerButton(
            QStringLiteral("trashBinMinimalistic"), red, CommonTexts::remove(),
            [this] { onDelete(); }, card());
        m_delete->setObjectName(QStringLiteral("smsEditorDelete"));
        header->addWidget(m_delete, 0, Qt::AlignTop);
    }
    m_close = headerButton(
        QStringLiteral("closeCircle"), accent, CommonTexts::close(), [this] { choose(false); },
        card());
    m_close->setObjectName(QStringLiteral("smsEditorClose"));
    header->addWidget(m_close, 0, Qt::AlignTop);
    frame->addLayout(header);

    auto* scroll = new QScrollArea(card());
    useCardScrollBar(*scroll);
    scroll->setWidgetResizable(true);
    // Made without a parent because setWidget() hands it to the scroll area. The fields, chips,
    // switch and boxes all sit under it, so disabling this one widget disables them together.
    m_form = new QWidget;
    scroll->setWidget(m_form);
    // setWidget() fills the content's background; it shows the ground under it.
    m_form->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(m_form);
    column->setContentsMargins(24, 8, 24, 16);
    column->setSpacing(6);

    column->addWidget(formFieldLabel(DeviceSmsTexts::nameCaption(), m_form));
    m_name = recipientTextField(DeviceSmsTexts::nameHint(), kSmsNameMaxChars, m_form);
    m_name->setObjectName(QStringLiteral("smsNameField"));
    m_name->setText(recipient ? recipient->name.value_or(QString()) : QString());
    column->addWidget(m_name);
    column->addSpacing(12);
    column->addWidget(formFieldLabel(DeviceSmsTexts::phoneCaption(), m_form));
    // The limit is 0 because the filter installed below does the counting. A maximum length on the
    // field itself would also cut a longer stored phone in setText().
    m_phone = recipientTextField(DeviceSmsTexts::phoneHint(), 0, m_form);
    m_phone->setObjectName(QStringLiteral("smsPhoneField"));
    // A stored phone is shown as stored, however the device keeps it; the filter acts on edits.
    m_phone->setText(recipient ? recipient->phone : QString());
    installPhoneInputFilter(*m_phone, kSmsPhoneMaxChars);
    column->addWidget(m_phone);
    column->addSpacing(12);

    auto* enabledRow = new QHBoxLayout;
    enabledRow->setSpacing(12);
    auto* enabledWords = new QVBoxLayout;
    enabledWords->setSpacing(2);
    enabledWords->addWidget(makeLabel(DeviceSmsTexts::enabled(), 15, QFont::DemiBold,
                                      colourAt(palette::white), m_form));
    QLabel* enabledNote = makeLabel(DeviceSmsTexts::enabledNote(), 12, QFont::Normal,
                                    colourAt(palette::secondaryText), m_form);
    enabledNote->setWordWrap(true);
    enabledWords->addWidget(enabledNote);
    enabledRow->addLayout(enabledWords, 1);
    m_enabled = new ToggleSwitch(recipient ? recipient->enabled : true, accent, 0.85, m_form);
    m_enabled->setObjectName(QStringLiteral("smsEnabledSwitch"));
    enabledRow->addWidget(m_enabled, 0, Qt::AlignVCenter);
    column->addLayout(enabledRow);
    column->addSpacing(12);

    auto* chips = new QHBoxLayout;
    chips->setSpacing(8);
    chips->addWidget(formFieldLabel(DeviceSmsTexts::eventsCaption(), m_form), 1);
    const QList<std::pair<QString, QList<SmsEvent>>> choices{
        {DeviceSmsTexts::chipAll(), enumValues<SmsEvent>()},
        {DeviceSmsTexts::chipAlarms(), alarmEvents()},
        {DeviceSmsTexts::chipNone(), {}},
    };
    for (const auto& [label, events] : choices) {
        // The chip's handler captures this copy by value: choices ends with the constructor, while
        // the chip can be pressed long after.
        const QList<SmsEvent> set = events;
        Surface* chip = eventQuickChoiceChip(
            label, [this, set] { setEvents(set); }, m_form);
        chips->addWidget(chip);
        m_chips.append(chip);
    }
    column->addLayout(chips);
    const QList<SmsEvent> initial =
        recipient ? smsEventsOfMask(recipient->events) : enumValues<SmsEvent>();
    // Boxes are appended in the order of enumValues(), and events() and setEvents() pair box i
    // with value i. Adding a box in any other order would tie it to the wrong event.
    for (SmsEvent event : enumValues<SmsEvent>()) {
        auto* box = new QCheckBox(smsEventLabel(event), m_form);
        box->setStyleSheet(QStringLiteral("QCheckBox { color: white; font-size: 14px; "
                                          "padding: 4px 0; }"));
        box->setChecked(initial.contains(event));
        column->addWidget(box);
        m_boxes.append(box);
    }
    // Takes up the spare height, so that the rows stay together at the top of a tall form.
    column->addStretch(1);
    frame->addWidget(scroll, 1);

    auto* footer = new QVBoxLayout;
    footer->setContentsMargins(24, 8, 24, 20);
    m_save = new RecipientSaveBar(
        m_time, [this] { onSave(); }, card());
    footer->addWidget(m_save);
    frame->addLayout(footer);
    setDefaultButton(m_save);

    const auto& provider = smsRecipientsProvider(m_deviceId);
    // Subscribes only after the controls exist, because follow() touches the form, both header
    // buttons and the save bar.
    m_state =
        m_scope.listen(provider, [this](const SmsRecipientsState&,
                                        const SmsRecipientsState& after) { follow(after.saving); });
    // Sets the starting state from the current flag, so a dialog opened while a write is running
    // begins frozen.
    follow(m_scope.read(provider).saving);
    fitToHost();
}

void SmsRecipientEditorDialog::open()
{
    present();
    m_name->setFocus(Qt::PopupFocusReason);
}

// The result follows the order of enumValues(), not the order of ticking: with the first and third
// boxes ticked it holds all[0] and all[2].
QList<SmsEvent> SmsRecipientEditorDialog::events() const
{
    QList<SmsEvent> ticked;
    const QList<SmsEvent> all = enumValues<SmsEvent>();
    for (qsizetype i = 0; i < m_boxes.size(); ++i) {
        if (m_boxes[i]->isChecked())
            ticked.append(all[i]);
    }
    return ticked;
}

// Replaces the whole choice rather than adding to it: a box whose event is not in the list is
// unticked, so an empty list clears them all. The check of m_saving also covers calls that do not
// come from the disabled form.
void SmsRecipientEditorDialog::setEvents(const QList<SmsEvent>& events)
{
    if (m_saving)
        return;
    const QList<SmsEvent> all = enumValues<SmsEvent>();
    for (qsizetype i = 0; i < m_boxes.size(); ++i)
        m_boxes[i]->setChecked(events.contains(all[i]));
}

// Carries the saving flag to the controls, and is where m_saving changes. The flag belongs to the
// state of the device, not to this dialog, so a write started elsewhere that sets it freezes this
// editor as well.
void SmsRecipientEditorDialog::follow(bool saving)
{
    m_saving = saving;
    m_form->setEnabled(!saving);
    m_close->setPressable(!saving);
    m_close->setEnabled(!saving);
    if (m_delete) {
        m_delete->setPressable(!saving);
        m_delete->setEnabled(!saving);
    }
    m_save->setSaving(saving);
}

void SmsRecipientEditorDialog::dismiss()
{
    // During a write the wish to close is dropped, so the dialog is still there for the outcome.
    if (!m_saving)
        choose(false);
}

// Checks the input and passes it to the notifier. It does not set m_saving itself; that comes back
// through the state and follow(). When the phone is empty the returned future is already finished
// and the dialog stays open.
QFuture<void> SmsRecipientEditorDialog::onSave()
{
    if (m_saving)
        return QtFuture::makeReadyFuture();
    const QString phone = m_phone->text().trimmed();
    if (phone.isEmpty()) {
        showToast(this, DeviceSmsTexts::enterPhone(), m_time);
        return QtFuture::makeReadyFuture();
    }
    const QString name = m_name->text().trimmed();
    // A blank name is sent as no name rather than as an empty string: "  " becomes nullopt, " Home
    // " becomes "Home".
    const std::optional<QString> sentName =
        name.isEmpty() ? std::nullopt : std::optional<QString>(name);
    // The dialog can be destroyed before the write ends. The pointer is then null and the handler
    // touches nothing; if the write did not succeed, the dialog stays open with the input as
    // typed.
    QPointer<SmsRecipientEditorDialog> self(this);
    return m_scope.notifier(smsRecipientsProvider(m_deviceId))
        .save(m_slot, sentName, phone, m_enabled->isChecked(), smsEventMask(events()))
        .then([self](bool saved) {
            if (saved && self)
                self->choose(true);
        });
}

// Asks first and deletes after. The handler of the question returns a future of its own, and
// unwrap() joins the two, so the result completes only when the deletion is over or was not begun.
QFuture<void> SmsRecipientEditorDialog::onDelete()
{
    if (m_saving)
        return QtFuture::makeReadyFuture();
    QPointer<SmsRecipientEditorDialog> self(this);
    // These copies let the handler work without reading members through the dialog. The scope is
    // held by reference, so it has to outlive the question.
    ProviderScope& scope = m_scope;
    const QString deviceId = m_deviceId;
    const int slot = m_slot;
    return showSmsRecipientDeleteDialog(this, slot)
        .then([self, &scope, deviceId, slot](std::optional<bool> answer) -> QFuture<void> {
            // Only a definite true goes on. False from "Cancel" and nullopt from any other close
            // both stop here, and so does an editor that has gone in the meantime.
            if (answer != true || !self)
                return QtFuture::makeReadyFuture();
            return scope.notifier(smsRecipientsProvider(deviceId))
                .deleteRecipient(slot)
                .then([self](bool deleted) {
                    if (deleted && self)
                        self->choose(true);
                });
        })
        .unwrap();
}

// The slot counts from zero here too: slot 2 is named as 3 in the explanation.
QFuture<std::optional<bool>> showSmsRecipientDeleteDialog(QWidget* context, int slot)
{
    return showConfirmActionDialog(
        context, DeviceSmsTexts::deleteQuestion(),
        DeviceSmsTexts::deleteExplanation().arg(slot + 1),
        {{CommonTexts::cancel(), colourAt(palette::secondaryText), false},
         {CommonTexts::remove(), colourAt(palette::accentRed), true, true}});
}

QFuture<void> openSmsRecipientEditor(QWidget* context, ProviderScope& scope,
                                     const QString& deviceId,
                                     const std::optional<SmsRecipient>& recipient, int slot)
{
    // The top-level window of the context becomes the host, so the editor covers more than the
    // section it was opened from. Without a context no dialog is made and the future is already
    // finished.
    QWidget* host = context ? context->window() : nullptr;
    if (!host)
        return QtFuture::makeReadyFuture();
    auto* dialog = new SmsRecipientEditorDialog(host, scope, deviceId, slot, recipient);
    // Taken before the dialog is shown, so the future is in hand before any close can happen.
    QFuture<bool> closed = dialog->answer();
    dialog->open();
    // The answer is dropped: the caller learns that the editor closed, not whether anything was
    // written.
    return closed.then([](bool) {});
}

} // namespace zt
