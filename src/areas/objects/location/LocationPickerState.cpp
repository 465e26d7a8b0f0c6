/*
 * Gives the picker's two value types their text form, both through TextForm.
 */
#include "areas/objects/location/LocationPickerState.h"

#include "base/TextForm.h"

namespace zt {

QString LocationPickerOpening::toString() const
{
    return TextForm(*this).str();
}

QString LocationPickerState::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
