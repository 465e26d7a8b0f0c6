/*
 * Gives the state its text form, built by TextForm.
 */
#include "areas/company/installers/InstallerSettingsState.h"

#include "base/TextForm.h"

namespace zt {

QString InstallerSettingsState::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
