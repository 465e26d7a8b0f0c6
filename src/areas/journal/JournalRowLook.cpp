/*
 * Turns a journal entry into the plain values a table row is painted from. The colour helpers may
 * answer with an alpha byte, so their results pass through one mask before they reach the rows.
 */
#include "areas/journal/JournalRowLook.h"

#include "areas/journal/CleanEventText.h"
#include "areas/journal/EventBadge.h"
#include "areas/journal/EventCodeIcons.h"
#include "areas/journal/JournalRowColours.h"
#include "base/TextForm.h"

#include <cmath>

namespace zt {

namespace {

// The table keeps its colours as 0xRRGGBB; the rules give them opaque.
constexpr quint32 rgbOf(quint32 argb)
{
    // Drops the top byte: 0xFF101319 becomes 0x101319.
    return argb & 0xFFFFFFu;
}

} // namespace

QString JournalRowLook::toString() const
{
    return TextForm(*this).str();
}

quint32 journalSeverityColour(const QString& severity)
{
    return rgbOf(severityColour(severity));
}

JournalRowLook journalRowLook(const JournalEvent& event)
{
    JournalRowLook look;
    // Kept unmasked because badgeForEvent takes it too, as the colour a badge falls back on.
    const quint32 row = rowColour(event);
    look.rowColour = rgbOf(row);
    look.badgeIcon = iconName(event);
    look.badgeColour = rgbOf(badgeForEvent(event, row).colour);
    look.codeFilterable = event.hasKnownCode();
    look.text = cleanEventText(event.event);
    return look;
}

std::optional<QDateTime> journalEventTime(const JournalEvent& event)
{
    return event.eventAt();
}

bool hasJournalPlace(const JournalEvent& event)
{
    if (!event.latitude || !event.longitude)
        return false;
    const double latitude = *event.latitude;
    const double longitude = *event.longitude;
    if (!std::isfinite(latitude) || !std::isfinite(longitude))
        return false;
    // One zero is still a place: latitude 0 with longitude 30 passes.
    return latitude != 0 || longitude != 0;
}

} // namespace zt
