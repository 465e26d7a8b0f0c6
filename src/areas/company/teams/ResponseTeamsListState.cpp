/*
 * Gives the team list state its text form through TextForm.
 */
#include "areas/company/teams/ResponseTeamsListState.h"

#include "base/TextForm.h"

namespace zt {

QString ResponseTeamsListState::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
