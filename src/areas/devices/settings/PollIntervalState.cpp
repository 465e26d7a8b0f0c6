/*
 * Derives changed copies of one device's poll settings and compares the edited values with the
 * configuration last read or saved.
 */
#include "areas/devices/settings/PollIntervalState.h"

#include "base/TextForm.h"

namespace zt {

PollIntervalState PollIntervalState::copyWith(const PollIntervalStateChanges& changes) const
{
    PollIntervalState copy = *this;
    copy.loading = changes.loading.value_or(loading);
    copy.saving = changes.saving.value_or(saving);
    if (changes.clearLoadError)
        copy.loadError.reset();
    else if (changes.loadError)
        copy.loadError = changes.loadError;
    if (changes.clearMessage)
        copy.message.reset();
    else if (changes.message)
        copy.message = changes.message;
    if (changes.config)
        copy.config = changes.config;
    // A new configuration does not move the edits: a caller that wants them to follow passes them
    // in the same changes.
    copy.intervalSeconds = changes.intervalSeconds.value_or(intervalSeconds);
    copy.enabled = changes.enabled.value_or(enabled);
    return copy;
}

bool PollIntervalState::dirty() const
{
    // Without a configuration the first test ends the expression before the others dereference it.
    return !config || intervalSeconds != config->intervalSeconds || enabled != config->enabled;
}

QString PollIntervalState::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
