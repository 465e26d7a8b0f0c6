#include "api/live/AlertsAddress.h"

namespace zt {

QByteArray encodeUriComponent(const QString& text)
{
    // toPercentEncoding keeps the unreserved set; the sub-delimiters below stay as they are too.
    return QUrl::toPercentEncoding(text, QByteArrayLiteral("!*'()"));
}

QUrl alertsAddress(const QUrl& endpoint, const QString& accessToken, const QString& companyId)
{
    QUrl url = endpoint;
    const QByteArray query =
        "token=" + encodeUriComponent(accessToken) + "&companyId=" + encodeUriComponent(companyId);
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    if (url.port() == -1)
        url.setPort(443);
    return url;
}

} // namespace zt
