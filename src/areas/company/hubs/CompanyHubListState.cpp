/*
 * Makes changed copies of the hub list's state. copyWith starts from a full copy and overwrites
 * only the fields that the changes carry, leaving the original untouched.
 */
#include "areas/company/hubs/CompanyHubListState.h"

#include "base/TextForm.h"

namespace zt {

QString CompanyHubListState::toString() const
{
    return TextForm(*this).str();
}

CompanyHubListState CompanyHubListState::copyWith(const CompanyHubListChanges& changes) const
{
    CompanyHubListState next = *this;
    // Presence is tested, not the value, so an empty list, page 0 or loading false replaces the
    // current one too.
    if (changes.items)
        next.items = *changes.items;
    if (changes.search)
        next.search = *changes.search;
    if (changes.statuses)
        next.statuses = *changes.statuses;
    if (changes.underMaintenance)
        next.underMaintenance = *changes.underMaintenance;
    if (changes.page)
        next.page = *changes.page;
    if (changes.totalPages)
        next.totalPages = *changes.totalPages;
    if (changes.loading)
        next.loading = *changes.loading;
    return next;
}

} // namespace zt
