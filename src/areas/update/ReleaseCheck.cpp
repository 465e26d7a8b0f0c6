#include "areas/update/ReleaseCheck.h"

#include "api/http/HttpFailure.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "areas/update/ReleaseClient.h"
#include "areas/update/ReleaseManifest.h"
#include "areas/update/VersionOrder.h"

#include <QtCore/QCoreApplication>

namespace zt {

namespace {

void logCheckFailure(const QString& why)
{
    appLogger().warning(QStringLiteral("Проверка обновлений не удалась: ") + why);
}

std::optional<ReleaseInfo> offeredRelease(const HttpResponse& response, const QUrl& manifestUrl,
                                          const QString& installed)
{
    if (response.status < 200 || response.status > 299) {
        logCheckFailure(
            QStringLiteral("HTTP %1 на %2").arg(response.status).arg(manifestUrl.toString()));
        return std::nullopt;
    }
    ReleaseInfo release = readReleaseManifest(response.body, manifestUrl);
    if (!isNewerVersion(release.version, installed))
        return std::nullopt;
    return release;
}

} // namespace

QString installedVersion()
{
    static const QString version = QCoreApplication::applicationVersion();
    return version;
}

QFuture<std::optional<ReleaseInfo>> fetchReleaseManifest(const ServiceConfig& config,
                                                         const QString& installedVersion)
{
    // Nothing can be newer than a version nobody knows: a console without its own version would
    // offer every release again and again.
    if (installedVersion.trimmed().isEmpty()) {
        logCheckFailure(QStringLiteral("версия установленной консоли неизвестна"));
        return readyFuture(std::optional<ReleaseInfo>());
    }
    const QUrl url = releaseManifestUrl(config);
    // One client per check, let go once its answer is in: deleted later, since the answer is
    // handed over from inside the client's own reply handling.
    std::shared_ptr<HttpClient> client(createReleaseClient(config).release(),
                                       [](HttpClient* done) { done->deleteLater(); });
    HttpRequest request = HttpRequest::get(url.toString(QUrl::FullyEncoded));
    request.maxBodyBytes = kMaxManifestBytes;
    return client->send(std::move(request))
        .then([client, url,
               installedVersion](QFuture<HttpResponse> answer) -> std::optional<ReleaseInfo> {
            try {
                return offeredRelease(answer.result(), url, installedVersion);
            } catch (const Failure& failure) {
                logCheckFailure(failure.toString());
            } catch (const std::exception& failure) {
                logCheckFailure(QString::fromUtf8(failure.what()));
            } catch (...) {
                logCheckFailure(QStringLiteral("неизвестная ошибка"));
            }
            return std::nullopt;
        });
}

} // namespace zt
