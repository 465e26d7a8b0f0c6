/*
 * Gives the position its text form by way of TextForm.
 */
#include "app/platform/Geolocation.h"

#include "base/TextForm.h"

namespace zt {

QString DeviceLocation::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
