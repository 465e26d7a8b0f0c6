#pragma once

#include "kit/map/GeoPosition.h"

#include <QtCore/QString>
#include <QtCore/QUrl>

namespace zt {

class UrlOpener;

// A degree as the link writes it: the shortest decimal that reads back as the same number,
// never with an exponent, and with ".0" after a whole number (43 → "43.0").
QString shortestCoordinate(double degrees);

// The Google Maps search for the place: ".../maps/search/?api=1&query=43.0,76.8897".
QUrl googleMapsUrl(const GeoPosition& position);

// Opens the place in Google Maps in the desktop's browser; an address the desktop cannot open
// is let go without a word.
void openInGoogleMaps(UrlOpener& opener, const GeoPosition& position);

} // namespace zt
