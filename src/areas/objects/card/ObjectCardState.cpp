/*
 * Builds the card's next state from the present one and a set of named changes. A field counts as
 * named when its optional holds a value, so false or an empty list is still written, while nullopt
 * keeps what was there.
 */
#include "areas/objects/card/ObjectCardState.h"

#include "base/TextForm.h"

namespace zt {

ObjectCardState ObjectCardState::copyWith(const Changes& changes) const
{
    ObjectCardState copy = *this;
    if (changes.hubEvents)
        copy.hubEvents = *changes.hubEvents;
    if (changes.hubEventsLoading)
        copy.hubEventsLoading = *changes.hubEventsLoading;
    if (changes.incidentHistory)
        copy.incidentHistory = *changes.incidentHistory;
    if (changes.incidentHistoryLoading)
        copy.incidentHistoryLoading = *changes.incidentHistoryLoading;
    if (changes.actionInProgress)
        copy.actionInProgress = *changes.actionInProgress;
    return copy;
}

QString ObjectCardState::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
