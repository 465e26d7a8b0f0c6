#pragma once

#include "app/state/ProviderScope.h"
#include "areas/devices/widgets/settings/SettingsPanelFrame.h"

#include <QtCore/QFuture>
#include <QtCore/QList>

namespace zt {

class SmsRecipientSlotCard;

// The SMS section of a device: its eight slots, each opening the slot's editor unless the object
// is armed or a write runs, and "Sync with the device", offered also while armed. A sync lays
// the frame's dim layer over the panel; each outcome of the device's notifier shows once as a
// toast.
class SmsRecipientsPanel : public SettingsPanelFrame
{
public:
    SmsRecipientsPanel(ProviderScope& scope, const QString& deviceId, bool armed,
                       QWidget* parent = nullptr);

    QList<SmsRecipientSlotCard*> slotCards() const { return m_cards; }

    // The slot's tap: opens its editor; completes when the editor closes.
    QFuture<void> openSlot(int slot);

private:
    void render();

    ProviderScope& m_scope;
    QString m_deviceId;
    QList<SmsRecipientSlotCard*> m_cards;
    Subscription m_state;
    Subscription m_messages;
};

} // namespace zt
