#include "areas/update/ReleaseClient.h"

#include "api/ApiClients.h"
#include "areas/update/ReleaseTransport.h"

namespace zt {

namespace {
constexpr int kReleaseConnectTimeoutMs = 20000;
} // namespace

QUrl releaseManifestUrl(const ServiceConfig& config)
{
    QString host = config.releaseUrl.toString(QUrl::FullyEncoded);
    if (!host.endsWith(u'/'))
        host += u'/';
    return QUrl(host + QStringLiteral("zorvel-travik-releases/version.json"), QUrl::StrictMode);
}

HttpClientOptions releaseTransportOptions(const ServiceConfig& config)
{
    HttpClientOptions options = serviceTransportOptions(config);
    options.connectTimeoutMs = kReleaseConnectTimeoutMs;
    options.anonymous = true;
    // What is installed comes from here with the administrator's rights: plain http, even to a
    // loopback host, is never taken.
    const QUrl& host = config.releaseUrl;
    if (!host.isValid() || host.host().isEmpty() || host.scheme() != u"https")
        options.refusal =
            QStringLiteral("the release host is not an https address: ") + host.toString();
    return options;
}

std::unique_ptr<HttpClient> createReleaseClient(const ServiceConfig& config)
{
    return std::make_unique<HttpClient>(releaseTransportOptions(config));
}

} // namespace zt
