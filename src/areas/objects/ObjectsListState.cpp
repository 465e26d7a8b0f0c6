/*
 * Gives the list state its text form and tells from the filter whether requests are shown.
 */
#include "areas/objects/ObjectsListState.h"

#include "areas/objects/ObjectFilters.h"
#include "base/TextForm.h"

namespace zt {

QString ObjectsListState::toString() const
{
    return TextForm(*this).str();
}

bool ObjectsListState::showsRequests() const
{
    return isRequestCategory(filter);
}

} // namespace zt
