/*
 * Fills the service configuration from build macros and derives the addresses that calls are made
 * against. Both derived bases end in a slash, because resolving a relative URL against a base
 * without one replaces its last path segment. problem() is the separate check of whether the
 * configured address may be used at all; building the configuration does not run it.
 */
#include "api/config/ServiceConfig.h"

#include "api/config/BuildConfig.h"

#include <QtNetwork/QHostAddress>

namespace zt {

namespace {
QUrl withTrailingSlash(QUrl url)
{
    if (!url.path().endsWith(u'/'))
        url.setPath(url.path() + u'/');
    return url;
}

QUrl below(const QUrl& base, const QString& path)
{
    QUrl url = withTrailingSlash(base);
    url.setPath(url.path() + path);
    return withTrailingSlash(url);
}
} // namespace

QUrl ServiceConfig::apiBase() const
{
    return below(serviceUrl, QStringLiteral("api/v1"));
}

QUrl ServiceConfig::commandBase() const
{
    QString path = commandBasePath;
    // All trailing slashes go, as below() adds one back: "backend//" ends as "backend/".
    while (path.endsWith(u'/'))
        path.chop(1);
    return below(serviceUrl, path);
}

bool isLoopbackHost(const QString& host)
{
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

std::optional<QString> ServiceConfig::problem(bool releaseBuild) const
{
    if (!serviceUrl.isValid() || serviceUrl.host().isEmpty())
        return QStringLiteral("the service address is not valid: ") + serviceUrl.toString();
    const QString scheme = serviceUrl.scheme().toLower();
    // https is accepted before the build and host checks, which therefore concern plain http
    // alone.
    if (scheme == u"https")
        return std::nullopt;
    if (scheme != u"http")
        return QStringLiteral("the service address must use https: ") + serviceUrl.toString();
    if (releaseBuild)
        return QStringLiteral("a release build talks to the service over https only");
    if (!isLoopbackHost(serviceUrl.host()))
        return QStringLiteral("plain http is accepted only for a loopback host: ") +
               serviceUrl.host();
    return std::nullopt;
}

QString builtFactoryEngineerCode()
{
    return QStringLiteral(ZT_FACTORY_ENGINEER_CODE);
}

ServiceConfig buildServiceConfig()
{
    ServiceConfig config;
    config.serviceUrl = withTrailingSlash(QUrl(QStringLiteral(ZT_SERVICE_URL)));
    config.commandBasePath = QStringLiteral(ZT_COMMAND_BASE_PATH);
    config.releaseUrl = QUrl(QStringLiteral(ZT_RELEASE_URL));
    config.trustedCaFile = QStringLiteral(ZT_TRUSTED_CA_FILE);
    return config;
}

const Provider<ServiceConfig> serviceConfigProvider{
    "serviceConfigProvider",
    [](Ref&) { return std::make_shared<ServiceConfig>(buildServiceConfig()); }};

} // namespace zt
