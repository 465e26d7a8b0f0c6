#pragma once

#include "areas/objects/card/HubIncidentHistoryItem.h"
#include "kit/components/Surface.h"

class QLabel;

namespace zt {

class AppIcon;

// One entry of the chronology: an alarm in red with the danger triangle, anything else neutral
// with the settings icon; its title ("—" for none), its message when it has one, and the meta
// line of its date and initiator.
class TimelineEntryCard : public Surface
{
public:
    explicit TimelineEntryCard(const HubIncidentHistoryItem& entry, QWidget* parent = nullptr);

    const HubIncidentHistoryItem& entry() const { return m_entry; }
    QString titleText() const;
    // Empty when the entry has no message.
    QString messageText() const;
    QString metaText() const;
    bool isAlarm() const;
    AppIcon* icon() const { return m_icon; }

private:
    HubIncidentHistoryItem m_entry;
    AppIcon* m_icon;
    QLabel* m_title;
    QLabel* m_message = nullptr;
    QLabel* m_meta;
};

} // namespace zt
