/*
 * Builds each next dispatcher state by copying the current one whole and laying the given changes
 * over the copy, and renders a state as text through TextForm.
 */
#include "areas/dispatch/DispatcherState.h"

#include "base/TextForm.h"

namespace zt {

DispatcherState DispatcherState::copyWith(const Changes& changes) const
{
    DispatcherState next = *this;
    // An unset field is skipped, so next keeps the value copied above; an empty map that is given
    // still replaces the old one.
    if (changes.locations)
        next.locations = *changes.locations;
    next.linkStatus = changes.linkStatus.value_or(linkStatus);
    if (changes.companyId)
        next.companyId = *changes.companyId;
    if (changes.teams)
        next.teams = *changes.teams;
    if (changes.queue)
        next.queue = *changes.queue;
    if (changes.assignments)
        next.assignments = *changes.assignments;
    if (changes.selectedTeamId)
        next.selectedTeamId = changes.selectedTeamId;
    if (changes.selectedAlarmId)
        next.selectedAlarmId = changes.selectedAlarmId;
    // Must follow the assignment above: a change that both selects an alarm and clears the
    // selection ends with none.
    if (changes.clearSelectedAlarm)
        next.selectedAlarmId.reset();
    next.mapTab = changes.mapTab.value_or(mapTab);
    next.gbrTab = changes.gbrTab.value_or(gbrTab);
    next.queueLoading = changes.queueLoading.value_or(queueLoading);
    next.autoAssigning = changes.autoAssigning.value_or(autoAssigning);
    if (changes.error)
        next.error = changes.error;
    // The same order as for the alarm: clearing comes last and wins.
    if (changes.clearError)
        next.error.reset();
    return next;
}

QString DispatcherState::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
