#include "kit/map/GeoPosition.h"

#include "base/TextForm.h"

#include <cmath>

namespace zt {

bool GeoPosition::isValid() const
{
    return std::isfinite(latitude) && std::isfinite(longitude) && std::abs(latitude) <= 90 &&
           std::abs(longitude) <= 180;
}

QString GeoPosition::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
