/*
 * Resolves an address against the service URL, then settles its kind by tests in a fixed order:
 * blank, no usable web address, same origin as the service, and last whether a foreign host may be
 * asked. Only a same-origin address gets a clientPath, worked out from the API base.
 */
#include "api/images/ImageSource.h"

#include "api/config/ServiceConfig.h"

namespace zt {

namespace {

bool sameOrigin(const QUrl& a, const QUrl& b)
{
    // Filling in the scheme's port makes an https address without a port equal to the same host
    // with 443.
    auto defaultPort = [](const QUrl& url) { return url.scheme() == u"http" ? 80 : 443; };
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(defaultPort(a)) == b.port(defaultPort(b));
}

// The main client appends request paths to its base as text, so an address outside the base
// folder climbs out of it with "../"; the network layer folds those before the request goes.
QString pathBelow(const QUrl& base, const QUrl& target)
{
    const QString basePath = base.path(QUrl::FullyEncoded);
    const QString baseFolder = basePath.left(basePath.lastIndexOf(u'/') + 1);
    QString path = target.path(QUrl::FullyEncoded);
    if (path.isEmpty())
        path = QStringLiteral("/");
    QString relative;
    if (path.startsWith(baseFolder)) {
        relative = path.mid(baseFolder.size());
    } else {
        // With the base folder "/api/v1/" there are three slashes, so depth is 2 and "/img/a.png"
        // becomes "../../img/a.png".
        const qsizetype depth = baseFolder.count(u'/') - 1;
        for (qsizetype i = 0; i < depth; ++i)
            relative += QStringLiteral("../");
        relative += path.mid(1);
    }
    if (target.hasQuery())
        relative += u'?' + target.query(QUrl::FullyEncoded);
    return relative;
}

} // namespace

ImageSource imageSourceFor(const QString& address, const ServiceConfig& config, bool releaseBuild)
{
    ImageSource source;
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty())
        return source;
    const QUrl given(trimmed, QUrl::TolerantMode);
    // "//host/x" counts as relative too: it takes the service's scheme but keeps its own host, so
    // the origin test below still decides.
    source.url = given.isRelative() ? config.serviceUrl.resolved(given) : given;
    source.url.setFragment({});
    const QString scheme = source.url.scheme().toLower();
    if (!source.url.isValid() || source.url.host().isEmpty() ||
        (scheme != u"https" && scheme != u"http")) {
        source.kind = ImageSource::Kind::refused;
        return source;
    }
    if (sameOrigin(source.url, config.serviceUrl)) {
        source.kind = ImageSource::Kind::service;
        source.clientPath = pathBelow(config.apiBase(), source.url);
        return source;
    }
    // Same-origin addresses have returned by now, so this exception for plain http concerns other
    // origins only.
    const bool plainAllowed = !releaseBuild && isLoopbackHost(source.url.host());
    source.kind = scheme == u"https" || plainAllowed ? ImageSource::Kind::foreign
                                                     : ImageSource::Kind::refused;
    return source;
}

} // namespace zt
