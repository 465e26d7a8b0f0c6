/*
 * Gives the banner's state and the download's progress their text through TextForm.
 */
#include "areas/update/UpdateBannerState.h"

#include "base/TextForm.h"

namespace zt {

QString UpdateBannerState::toString() const
{
    return TextForm(*this).str();
}

QString UpdateProgress::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
