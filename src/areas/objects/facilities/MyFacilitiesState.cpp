/*
 * Derives a new state from the present one, overwriting only what a change carries, and writes a
 * state as text.
 */
#include "areas/objects/facilities/MyFacilitiesState.h"

#include "base/TextForm.h"

namespace zt {

MyFacilitiesState MyFacilitiesState::copyWith(const Changes& changes) const
{
    MyFacilitiesState next = *this;
    if (changes.loading)
        next.loading = *changes.loading;
    if (changes.error)
        next.error = changes.error;
    // Comes after the error is assigned; in the other order a given error would survive the
    // clearing.
    if (changes.clearError)
        next.error.reset();
    // An empty list is still a change and empties the items; only an absent one keeps them.
    if (changes.items)
        next.items = *changes.items;
    return next;
}

QString MyFacilitiesState::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
