/*
 * Makes changed copies of the schedules state and its text form.
 */
#include "areas/devices/settings/SchedulesState.h"

#include "base/TextForm.h"

namespace zt {

SchedulesState SchedulesState::copyWith(const SchedulesStateChanges& changes) const
{
    // Starting from the whole state carries deviceId along, which the changes have no field for.
    SchedulesState copy = *this;
    copy.loading = changes.loading.value_or(loading);
    copy.refreshing = changes.refreshing.value_or(refreshing);
    copy.saving = changes.saving.value_or(saving);
    if (changes.clearLoadError)
        copy.loadError.reset();
    else if (changes.loadError)
        copy.loadError = changes.loadError;
    if (changes.clearMessage)
        copy.message.reset();
    else if (changes.message)
        copy.message = changes.message;
    // A list that is set but empty does replace the held one; only an unset one keeps it.
    if (changes.schedules)
        copy.schedules = *changes.schedules;
    if (changes.partitionNames)
        copy.partitionNames = *changes.partitionNames;
    return copy;
}

QString SchedulesState::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
