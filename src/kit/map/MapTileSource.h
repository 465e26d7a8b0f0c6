#pragma once

#include "app/state/Provider.h"
#include "kit/map/TileKey.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtNetwork/QSslCertificate>

#include <optional>

namespace zt {

// Where the maps' tiles come from and how they are fetched and kept.
struct MapTileSource
{
    // The tile address with "{z}", "{x}" and "{y}" for zoom, column and row.
    QString urlTemplate;
    // Tile servers ask every program to name itself.
    QByteArray userAgent;
    // The disk cache of downloaded tiles; empty keeps tiles in memory only.
    QString cacheFolder;
    qint64 cacheBytes = 256LL * 1024 * 1024;
    // More certificate authorities to trust, as for the service (the local double's).
    QList<QSslCertificate> extraCaCertificates;
    // A tile that has not arrived by then counts as failed.
    int timeoutMs = 15000;
    // A failed tile is asked for again no sooner than this, however often it is drawn.
    int retryAfterMs = 60000;
    // How long a tile whose answer gives no expiry is kept.
    qint64 defaultLifetimeSecs = 7LL * 24 * 3600;

    QUrl tileUrl(const TileKey& key) const;
    // Why no tile may be fetched from this address, or nothing when they may: plain http only
    // to a loopback host and never in a release build, as for the service.
    std::optional<QString> problem(bool releaseBuild) const;
};

// The application's id, which the tile requests carry with the version as their user agent.
inline constexpr char kApplicationId[] = "kz.zorvel.travik";

// The tile address fixed in the build (ZT_MAP_TILE_URL), the application's user agent and a
// cache below the user's cache folder; tests put their own in the root scope.
MapTileSource buildMapTileSource(const QList<QSslCertificate>& extraCaCertificates);

extern const Provider<MapTileSource> mapTileSourceProvider;

} // namespace zt
