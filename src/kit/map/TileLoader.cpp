/*
 * Serves map tiles from memory and downloads those that are missing. A call to tile returns at
 * once; if needed it starts a request, which stays in m_loading until finished either decodes the
 * answer into m_images or notes the time in m_failedAt. Both outcomes end in tileSettled, after
 * which a map can ask again. The disk cache works beneath the network manager and is touched
 * directly only to drop bad bodies, set expiry dates and read expired copies.
 */
#include "kit/map/TileLoader.h"

#include "app/BuildKind.h"
#include "app/log/AppLogger.h"
#include "app/time/TimeSourceProvider.h"

#include <QtCore/QDir>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkDiskCache>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QSslConfiguration>

#include <memory>

namespace zt {

namespace {
// Decoded tiles of 256 × 256 at four bytes a pixel; the cost is counted in KiB.
constexpr int kMemoryKiB = 96 * 1024;

bool isOnTheMap(const TileKey& key)
{
    // Checked first, which also keeps the shift below valid. The limit has to match
    // MapViewport::kMaxTileZoom. Level 2 has columns and rows 0 to 3.
    if (key.z < 0 || key.z > 19)
        return false;
    const int count = 1 << key.z;
    return key.x >= 0 && key.x < count && key.y >= 0 && key.y < count;
}
} // namespace

TileLoader::TileLoader(MapTileSource source, const Clock& clock, QObject* parent)
    : QObject(parent), m_source(std::move(source)), m_clock(clock),
      m_network(new QNetworkAccessManager(this))
{
    m_images.setMaxCost(kMemoryKiB);
    if (const auto problem = m_source.problem(isReleaseBuild())) {
        appLogger().error(QStringLiteral("Refusing the tile address: ") + *problem);
        m_refused = true;
    }
    // Without a usable folder m_disk stays null, and each function that uses it checks for that.
    if (!m_source.cacheFolder.isEmpty() && QDir().mkpath(m_source.cacheFolder)) {
        m_disk = new QNetworkDiskCache(m_network);
        m_disk->setCacheDirectory(m_source.cacheFolder);
        m_disk->setMaximumCacheSize(m_source.cacheBytes);
        m_network->setCache(m_disk);
    }
}

TileLoader::~TileLoader()
{
    // An answer that arrives while the loader goes has no one to tell.
    for (QNetworkReply* reply : std::as_const(m_loading)) {
        // Aborting emits finished at once; still connected, that would change m_loading in the
        // middle of this loop.
        reply->disconnect(this);
        reply->abort();
    }
}

QImage TileLoader::tile(const TileKey& key)
{
    // The returned copy shares its pixels and stays valid when the cache later drops its own.
    if (const QImage* image = m_images.object(key))
        return *image;
    if (m_refused || !isOnTheMap(key) || m_loading.contains(key))
        return {};
    if (const auto failed = m_failedAt.constFind(key); failed != m_failedAt.constEnd()) {
        // With a retry time of 60000, a tile that failed at 10000 gets no request at 50000 but
        // does at 70000.
        if (m_clock.nowMs() - *failed < m_source.retryAfterMs)
            return {};
        m_failedAt.erase(failed);
    }
    fetch(key);
    return {};
}

QImage TileLoader::cachedTile(const TileKey& key) const
{
    const QImage* image = m_images.object(key);
    return image ? *image : QImage();
}

TileLoader::TileState TileLoader::state(const TileKey& key) const
{
    // A picture dropped from memory makes its tile unknown again. A failed tile stays failed, even
    // past the retry time, until tile asks for it anew.
    if (m_images.contains(key))
        return TileState::ready;
    if (m_loading.contains(key))
        return TileState::loading;
    if (m_failedAt.contains(key))
        return TileState::failed;
    return TileState::unknown;
}

void TileLoader::fetch(const TileKey& key)
{
    QNetworkRequest request(m_source.tileUrl(key));
    request.setHeader(QNetworkRequest::UserAgentHeader, m_source.userAgent);
    request.setTransferTimeout(m_source.timeoutMs);
    // A tile on disk that has not expired is used without asking the server.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    // Redirects are followed, but never from https to plain http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    if (!m_source.extraCaCertificates.isEmpty()) {
        // Starts from the default configuration, so the extra authorities add to the usual ones
        // instead of replacing them.
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.addCaCertificates(m_source.extraCaCertificates);
        request.setSslConfiguration(ssl);
    }
    QNetworkReply* reply = m_network->get(request);
    ++m_requestsStarted;
    m_loading.insert(key, reply);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > kMaxTileBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, key] { finished(reply, key); });
}

void TileLoader::finished(QNetworkReply* reply, const TileKey& key)
{
    // Deleted later, because the reply is still emitting the signal that led here.
    reply->deleteLater();
    // Removed before tileSettled, so that listeners no longer see the tile as loading.
    m_loading.remove(key);
    const QUrl url = reply->request().url();
    // Stays 0 when no HTTP answer came at all, which tells an unreachable server from one that
    // answered with an error.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::NoError && status == 200) {
        const bool fromCache =
            reply->attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool();
        if (keep(key, reply->readAll())) {
            if (!fromCache)
                giveExpiry(url);
        } else {
            // A body that is no picture would come back from the cache on every run.
            if (m_disk)
                m_disk->remove(url);
            fail(key);
        }
    } else if (status == 0 && keep(key, staleCopy(url))) {
        // The server could not be reached: an expired tile is better than an empty square.
    } else {
        fail(key);
    }
    Q_EMIT tileSettled(key);
}

bool TileLoader::keep(const TileKey& key, const QByteArray& bytes)
{
    if (bytes.size() > kMaxTileBytes)
        return false;
    QImage image = QImage::fromData(bytes);
    if (image.isNull())
        return false;
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    // A 256 × 256 tile costs 256 KiB, so 384 of them fit. The minimum of 1 keeps tiny pictures
    // from counting as free.
    const int cost = std::max<qsizetype>(1, image.sizeInBytes() / 1024);
    // The cache owns the picture from here on and deletes the least recently used ones when it is
    // full.
    m_images.insert(key, new QImage(std::move(image)), cost);
    return true;
}

void TileLoader::giveExpiry(const QUrl& url)
{
    if (!m_disk)
        return;
    QNetworkCacheMetaData meta = m_disk->metaData(url);
    // An expiry date from the server is left as it is; without a valid entry there is nothing to
    // update.
    if (!meta.isValid() || meta.expirationDate().isValid())
        return;
    for (const auto& [name, value] : meta.rawHeaders()) {
        // A max-age the cache reads by itself; it sets no expiry date for it.
        if (name.compare("Cache-Control", Qt::CaseInsensitive) == 0 && value.contains("max-age"))
            return;
    }
    meta.setExpirationDate(m_clock.now().addSecs(m_source.defaultLifetimeSecs));
    m_disk->updateMetaData(meta);
}

QByteArray TileLoader::staleCopy(const QUrl& url) const
{
    if (!m_disk)
        return {};
    // Reads the entry whatever its expiry. The cache hands the device over to the caller, so it is
    // deleted here.
    std::unique_ptr<QIODevice> data(m_disk->data(url));
    return data ? data->readAll() : QByteArray();
}

void TileLoader::fail(const TileKey& key)
{
    m_failedAt.insert(key, m_clock.nowMs());
}

const Provider<TileLoader> tileLoaderProvider{"tileLoaderProvider", [](Ref& ref) {
                                                  // The loader keeps a reference to the clock, which
                                                  // therefore has to outlive it.
                                                  return std::make_shared<TileLoader>(
                                                      ref.read(mapTileSourceProvider),
                                                      ref.read(timeSourceProvider));
                                              }};

} // namespace zt
