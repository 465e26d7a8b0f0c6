#include "areas/dispatch/TeamLocationsAddress.h"

#include "api/live/AlertsAddress.h"

namespace zt {

namespace {

const QString kLocationsPath = QStringLiteral("/ws/dispatcher/gbr-locations");
const QString kBearer = QStringLiteral("Bearer ");
constexpr int kDefaultPort = 443;

} // namespace

QUrl teamLocationsAddress(const QUrl& endpoint, const QString& accessToken)
{
    // The session stores the token bare; one that still carries the prefix must not send it.
    const QString token =
        accessToken.startsWith(kBearer) ? accessToken.mid(kBearer.size()) : accessToken;
    QUrl url;
    url.setScheme(endpoint.scheme());
    url.setHost(endpoint.host());
    url.setPort(endpoint.port() == -1 ? kDefaultPort : endpoint.port());
    url.setPath(kLocationsPath);
    url.setQuery(QString::fromLatin1("token=" + encodeUriComponent(token)), QUrl::StrictMode);
    return url;
}

} // namespace zt
