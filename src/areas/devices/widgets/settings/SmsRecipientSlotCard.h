#pragma once

#include "areas/devices/settings/SmsRecipient.h"
#include "kit/components/Surface.h"

#include <functional>
#include <optional>

class QLabel;

namespace zt {

// One of the eight SMS slots: an empty one offers "Slot N · Add recipient"; a filled one shows
// the name (or "Unnamed"), an "off" tag when disabled, the phone as stored and the events.
// Without a tap action it takes no press.
class SmsRecipientSlotCard : public Surface
{
public:
    SmsRecipientSlotCard(int slot, const std::optional<SmsRecipient>& recipient,
                         std::function<void()> onTap, QWidget* parent = nullptr);

    int slot() const { return m_slot; }
    bool isFilled() const { return m_filled; }
    // The lines of the text block as shown, top to bottom.
    QStringList lines() const;
    bool showsOffTag() const { return m_offTag; }

private:
    int m_slot;
    bool m_filled;
    bool m_offTag = false;
    QList<QLabel*> m_lines;
};

} // namespace zt
