/*
 * Builds the value describing an event's badge, either from a bare code with the caller's size and
 * colour or from an entry, where a few codes override the row's colour.
 */
#include "areas/journal/EventBadge.h"

#include "areas/journal/EventCodeIcons.h"
#include "areas/journal/JournalEvent.h"
#include "areas/journal/JournalRowColours.h"
#include "base/TextForm.h"

namespace zt {

QString EventBadge::toString() const
{
    return TextForm(*this).str();
}

EventBadge badgeForCode(const QString& code, int size, quint32 colour)
{
    return EventBadge{eventCodeIconName(code), size, colour};
}

EventBadge badgeForEvent(const JournalEvent& event, quint32 rowColour)
{
    // The code decides only the colour; the icon comes from the entry.
    const QString code = event.codeKey();
    quint32 colour = rowColour;
    if (code == u"USER_LOGIN" || code == u"USER_LOGOUT")
        colour = journalColours::successGreen;
    else if (code == u"DEVICE_LOST")
        colour = journalColours::warningYellow;
    return EventBadge{iconName(event), EventBadge::kRowSize, colour};
}

} // namespace zt
