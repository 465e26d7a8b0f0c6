/*
 * Turns a tile key into an address, judges whether the address template can be used, and builds
 * the source from build settings and the service's certificates. problem gives the first fault it
 * meets as text, or nothing, and fills the template through tileUrl so that it judges the address
 * in the form it is fetched. Building a source does not run that check.
 */
#include "kit/map/MapTileSource.h"

#include "api/ApiClients.h"

#include <QtCore/QStandardPaths>

namespace zt {

QUrl MapTileSource::tileUrl(const TileKey& key) const
{
    QString address = urlTemplate;
    address.replace(QStringLiteral("{z}"), QString::number(key.z));
    address.replace(QStringLiteral("{x}"), QString::number(key.x));
    address.replace(QStringLiteral("{y}"), QString::number(key.y));
    return QUrl(address);
}

std::optional<QString> MapTileSource::problem(bool releaseBuild) const
{
    // Without one of the three, different tiles would share an address: lacking {x}, a whole row
    // would show the same picture.
    for (const char* placeholder : {"{z}", "{x}", "{y}"}) {
        if (!urlTemplate.contains(QLatin1String(placeholder)))
            return QStringLiteral("the tile address has no ") + QLatin1String(placeholder) +
                   QStringLiteral(": ") + urlTemplate;
    }
    // Filled with a default key, since the braces are no part of a finished address. The host is
    // tested by itself because QUrl also takes a relative address such as "tiles/0/0/0.png" as
    // valid.
    const QUrl sample = tileUrl({});
    if (!sample.isValid() || sample.host().isEmpty())
        return QStringLiteral("the tile address is not valid: ") + urlTemplate;
    const QString scheme = sample.scheme().toLower();
    if (scheme == u"https")
        return std::nullopt;
    if (scheme != u"http")
        return QStringLiteral("the tile address must use https: ") + urlTemplate;
    // Only plain http gets this far: a release build refuses it even for a loopback host, other
    // builds accept it for loopback alone.
    if (releaseBuild)
        return QStringLiteral("a release build fetches tiles over https only");
    if (!isLoopbackHost(sample.host()))
        return QStringLiteral("plain http is accepted only for a loopback host: ") + sample.host();
    return std::nullopt;
}

MapTileSource buildMapTileSource(const QList<QSslCertificate>& extraCaCertificates)
{
    MapTileSource source;
    source.urlTemplate = QStringLiteral(ZT_MAP_TILE_URL);
    source.userAgent = QByteArray(kApplicationId) + '/' + ZT_APP_VERSION;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // The location can be empty; appending to it would then put the folder at the root of the file
    // system, as "/map-tiles".
    if (!cache.isEmpty())
        source.cacheFolder = cache + QStringLiteral("/map-tiles");
    source.extraCaCertificates = extraCaCertificates;
    return source;
}

const Provider<MapTileSource> mapTileSourceProvider{
    "mapTileSourceProvider", [](Ref& ref) {
        const ServiceConfig& service = ref.read(serviceConfigProvider);
        // Takes over the extra CA certificates of the service's own transport, so tiles are
        // fetched with the same additions.
        return std::make_shared<MapTileSource>(
            buildMapTileSource(serviceTransportOptions(service).extraCaCertificates));
    }};

} // namespace zt
