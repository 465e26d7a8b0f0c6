/*
 * Derives each new state from the previous one and looks up recipients by slot.
 */
#include "areas/devices/settings/SmsRecipientsState.h"

#include "base/TextForm.h"

namespace zt {

QString SmsRecipientsState::toString() const
{
    return TextForm(*this).str();
}

SmsRecipientsState SmsRecipientsState::copyWith(const Changes& changes) const
{
    SmsRecipientsState next = *this;
    next.loading = changes.loading.value_or(loading);
    next.refreshing = changes.refreshing.value_or(refreshing);
    next.saving = changes.saving.value_or(saving);
    // An unset optional means "leave as it is", so it cannot also mean "remove"; that is why
    // clearing has a flag of its own, applied after the new text.
    if (changes.loadError)
        next.loadError = changes.loadError;
    if (changes.clearLoadError)
        next.loadError.reset();
    if (changes.message)
        next.message = changes.message;
    if (changes.clearMessage)
        next.message.reset();
    if (changes.recipients)
        next.recipients = *changes.recipients;
    return next;
}

std::optional<SmsRecipient> SmsRecipientsState::recipientIn(int slot) const
{
    // Compares idx rather than the position in the list, since empty slots have no entry.
    for (const SmsRecipient& recipient : recipients) {
        if (recipient.idx == slot)
            return recipient;
    }
    return std::nullopt;
}

} // namespace zt
