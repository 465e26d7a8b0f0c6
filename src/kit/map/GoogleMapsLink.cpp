/*
 * Writes a position into a Google Maps search address and hands that to a UrlOpener.
 */
#include "kit/map/GoogleMapsLink.h"

#include "app/platform/UrlOpener.h"

#include <QtCore/QLocale>

namespace zt {

QString shortestCoordinate(double degrees)
{
    // Fixed notation with the fewest digits that read back the same: 76.8897 stays as it is, while
    // 43 comes out as "43" and gets its ".0" below.
    QString text = QString::number(degrees, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(u'.'))
        text += QStringLiteral(".0");
    return text;
}

QUrl googleMapsUrl(const GeoPosition& position)
{
    return QUrl(QStringLiteral("https://www.google.com/maps/search/?api=1&query=") +
                shortestCoordinate(position.latitude) + u',' +
                shortestCoordinate(position.longitude));
}

void openInGoogleMaps(UrlOpener& opener, const GeoPosition& position)
{
    opener.open(googleMapsUrl(position));
}

} // namespace zt
