/*
 * Shows the SMS recipient slots of one device and leads a tap to the editor dialog. The provider's
 * state is the single source: a change of it calls render(), which builds a new body instead of
 * updating the cards in place. Pointers from slotCards() therefore hold only until the next
 * render(), and keyboard focus has to be carried over by slot number.
 */
#include "areas/devices/widgets/settings/SmsRecipientsPanel.h"

#include "areas/devices/settings/SettingsBody.h"
#include "areas/devices/settings/SmsRecipientsNotifier.h"
#include "areas/devices/texts/DeviceSmsTexts.h"
#include "areas/devices/widgets/settings/DeviceSettingsRetryView.h"
#include "areas/devices/widgets/settings/MessageToastListener.h"
#include "areas/devices/widgets/settings/SmsRecipientEditorDialog.h"
#include "areas/devices/widgets/settings/SmsRecipientSlotCard.h"
#include "kit/components/CardScrollBar.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace zt {

SmsRecipientsPanel::SmsRecipientsPanel(ProviderScope& scope, const QString& deviceId, bool armed,
                                       QWidget* parent)
    : SettingsPanelFrame(scope.read(timeSourceProvider), parent), m_scope(scope),
      m_deviceId(deviceId)
{
    setObjectName(QStringLiteral("smsRecipientsPanel"));
    const auto& provider = smsRecipientsProvider(m_deviceId);
    addToolbar(DeviceSmsTexts::syncWithDevice(),
               [this] { m_scope.notifier(smsRecipientsProvider(m_deviceId)).syncWithDevice(); });
    // The armed flag is set before the first render(), which asks isReadOnly() when it decides
    // whether the cards get a tap.
    setArmed(armed, DeviceSmsTexts::armedNotice());
    m_state = m_scope.listen(
        provider, [this](const SmsRecipientsState&, const SmsRecipientsState&) { render(); });
    m_messages = messageToastListener(m_scope, provider, this);
    render();
}

QFuture<void> SmsRecipientsPanel::openSlot(int slot)
{
    const SmsRecipientsState& state = m_scope.read(smsRecipientsProvider(m_deviceId));
    // Checked here too, because openSlot() is public and can be called without a card's tap; the
    // ready future lets the caller go on at once.
    if (isReadOnly(state.saving))
        return QtFuture::makeReadyFuture();
    return openSmsRecipientEditor(this, m_scope, m_deviceId, state.recipientIn(slot), slot);
}

void SmsRecipientsPanel::render()
{
    const SmsRecipientsState& state = m_scope.read(smsRecipientsProvider(m_deviceId));
    // Armed or not, the device may be asked for its slots; only a running step holds it back.
    setToolbarState(state.refreshing, !state.refreshing && !state.loading && !state.saving);
    setDimmed(state.refreshing);
    // -1 stands for no focused card. The slot must be read before m_cards is cleared.
    int focusedSlot = -1;
    for (SmsRecipientSlotCard* card : std::as_const(m_cards)) {
        if (card->hasFocus())
            focusedSlot = card->slot();
    }
    // Cleared before the body is chosen, so slotCards() is empty while the progress or retry view
    // shows.
    m_cards.clear();
    switch (chooseSettingsBody(state.loading, state.loadError.has_value(),
                               !state.recipients.isEmpty())) {
    case SettingsBody::progress:
        setBody(progressBody());
        return;
    case SettingsBody::retry:
        // Reading *state.loadError relies on chooseSettingsBody() picking retry only when there is
        // an error.
        setBody(new DeviceSettingsRetryView(
            *state.loadError,
            [this] { m_scope.notifier(smsRecipientsProvider(m_deviceId)).load(); },
            RetryViewLook::alert, this));
        return;
    case SettingsBody::empty:
    // With no recipients stored the slots still show, so that one can be added.
    case SettingsBody::content:
        break;
    }
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("smsSlots"));
    useCardScrollBar(*scroll);
    scroll->setWidgetResizable(true);
    auto* content = new QWidget;
    scroll->setWidget(content);
    // setWidget() fills the content's background; it shows the ground under it.
    content->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 4, 8);
    column->setSpacing(10);
    const bool readOnly = isReadOnly(state.saving);
    for (int slot = 0; slot < kSmsSlotCount; ++slot) {
        std::function<void()> tap;
        if (!readOnly)
            tap = [this, slot] { openSlot(slot); };
        auto* card =
            new SmsRecipientSlotCard(slot, state.recipientIn(slot), std::move(tap), content);
        column->addWidget(card);
        // Appended in slot order, so the index in m_cards equals the slot number, which the focus
        // code below relies on.
        m_cards.append(card);
    }
    column->addStretch(1);
    setBody(scroll);
    // Focus can return only once setBody() has placed the new cards. If slot 3 had it, m_cards[3]
    // gets it back, unless a read-only state left that card without a press.
    if (focusedSlot >= 0 && focusedSlot < m_cards.size() && m_cards[focusedSlot]->isPressable())
        m_cards[focusedSlot]->setFocus(Qt::OtherFocusReason);
}

} // namespace zt
