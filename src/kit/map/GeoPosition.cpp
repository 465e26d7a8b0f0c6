/*
 * Checks that a position lies on the globe and writes it as text.
 */
#include "kit/map/GeoPosition.h"

#include "base/TextForm.h"

#include <cmath>

namespace zt {

bool GeoPosition::isValid() const
{
    return std::isfinite(latitude) && std::isfinite(longitude) && std::abs(latitude) <= 90 &&
           std::abs(longitude) <= 180;
}

QString coordinatesText(const GeoPosition& position)
{
    // QString::number ignores the locale, so the decimal mark stays a point and cannot be mistaken
    // for the comma between the two.
    return QString::number(position.latitude, 'f', 6) + QStringLiteral(", ") +
           QString::number(position.longitude, 'f', 6);
}

QString GeoPosition::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
