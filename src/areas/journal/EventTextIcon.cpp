/*
 * Gives an event without a code its icon and tone from the first text rule that matches, or the
 * default icon in the muted tone.
 */
#include "areas/journal/EventTextIcon.h"

#include "areas/journal/EventCodeIcons.h"
#include "areas/journal/EventTextIconRules.h"
#include "base/TextForm.h"

namespace zt {

QString EventTextIcon::toString() const
{
    return TextForm(*this).str();
}

EventTextIcon textIconForEvent(const QString& text)
{
    if (auto found = EventTextIconRules::shared().firstMatch(text))
        return *found;
    return EventTextIcon{QString::fromUtf16(kDefaultEventIcon), LogTone::muted};
}

} // namespace zt
