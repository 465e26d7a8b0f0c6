/*
 * Derives the next bin state from the current one, where a change left absent keeps the old value.
 */
#include "areas/objects/trash/TrashState.h"

#include "base/TextForm.h"

namespace zt {

TrashState TrashState::copyWith(const Changes& changes) const
{
    TrashState next = *this;
    next.busy = changes.busy.value_or(busy);
    next.loading = changes.loading.value_or(loading);
    if (changes.items)
        next.items = *changes.items;
    if (changes.message)
        next.message = changes.message;
    // Comes after the message step so that clearing wins; an absent message already means keep,
    // hence the separate flag.
    if (changes.clearMessage)
        next.message.reset();
    next.deleted = changes.deleted.value_or(deleted);
    next.loadFailed = changes.loadFailed.value_or(loadFailed);
    return next;
}

QString TrashState::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
