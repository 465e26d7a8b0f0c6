#pragma once

#include "app/state/Provider.h"
#include "kit/map/MapTileSource.h"
#include "kit/map/TileKey.h"

#include <QtCore/QCache>
#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtGui/QImage>

class QNetworkAccessManager;
class QNetworkDiskCache;
class QNetworkReply;

namespace zt {

class Clock;

// Fetches the maps' tiles and keeps them: decoded in memory for the maps on screen, as
// downloaded in the disk cache for the next run. The disk cache honours the expiry the tile
// server gives, keeps a tile without one for the source's default lifetime, and still serves
// an expired tile while the server cannot be reached. A tile that fails (an error answer, a
// body that is no picture, no answer within the time-out) is asked for again only after the
// source's retry time, so that a map drawn over and over does not hammer the server.
class TileLoader : public QObject
{
    Q_OBJECT

public:
    enum class TileState
    {
        unknown,
        loading,
        ready,
        failed,
    };

    // A tile answer larger than this is not decoded: its download is stopped and the tile
    // counts as failed, so that a broken or hostile server cannot stall the map.
    static constexpr qint64 kMaxTileBytes = 1024 * 1024;

    TileLoader(MapTileSource source, const Clock& clock, QObject* parent = nullptr);
    ~TileLoader() override;

    // The tile's picture when it is at hand, else a null image; a tile that is neither at hand,
    // nor on its way, nor failed a moment ago is asked for. Levels beyond 0…19 and rows and
    // columns outside the level are never asked for.
    QImage tile(const TileKey& key);
    // The picture only if it is in memory; never asks for it.
    QImage cachedTile(const TileKey& key) const;
    TileState state(const TileKey& key) const;
    // Requests that went out, to the disk cache or the network.
    int requestsStarted() const { return m_requestsStarted; }
    const MapTileSource& source() const { return m_source; }

Q_SIGNALS:
    // The tile arrived or failed.
    void tileSettled(const zt::TileKey& key);

private:
    void fetch(const TileKey& key);
    void finished(QNetworkReply* reply, const TileKey& key);
    bool keep(const TileKey& key, const QByteArray& bytes);
    void giveExpiry(const QUrl& url);
    QByteArray staleCopy(const QUrl& url) const;
    void fail(const TileKey& key);

    MapTileSource m_source;
    const Clock& m_clock;
    bool m_refused = false;
    QNetworkAccessManager* m_network;
    QNetworkDiskCache* m_disk = nullptr;
    QCache<TileKey, QImage> m_images;
    QHash<TileKey, QNetworkReply*> m_loading;
    // When each failed tile failed, in the clock's milliseconds.
    QHash<TileKey, qint64> m_failedAt;
    int m_requestsStarted = 0;
};

// One per root scope, so that every map shares the tiles in memory and the disk cache.
extern const Provider<TileLoader> tileLoaderProvider;

} // namespace zt
