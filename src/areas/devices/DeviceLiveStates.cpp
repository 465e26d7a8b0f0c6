/*
 * Gives the live states their text form by way of TextForm.
 */
#include "areas/devices/DeviceLiveStates.h"

#include "base/TextForm.h"

namespace zt {

QString DeviceLiveStates::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
