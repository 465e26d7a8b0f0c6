/*
 * Turns a photo record's address into a full one, using only the origin of the API base and none
 * of its path.
 */
#include "areas/objects/PhotoAddress.h"

namespace zt {

QString resolvePhotoUrl(const QString& url, const QUrl& apiBase)
{
    const QString text = url.trimmed();
    if (text.isEmpty())
        return {};
    if (text.startsWith(u"http://") || text.startsWith(u"https://"))
        return text;
    if (!apiBase.isValid() || apiBase.scheme().isEmpty() || apiBase.host().isEmpty())
        return text;
    // QUrl gives -1 for an absent port, so https with 443 adds nothing while 8443 is kept as
    // ":8443".
    const int defaultPort = apiBase.scheme() == u"https"  ? 443
                            : apiBase.scheme() == u"http" ? 80
                                                          : -1;
    QString origin = apiBase.scheme() + QStringLiteral("://") + apiBase.host(QUrl::FullyEncoded);
    if (apiBase.port() != -1 && apiBase.port() != defaultPort)
        origin += u':' + QString::number(apiBase.port());
    return text.startsWith(u'/') ? origin + text : origin + u'/' + text;
}

} // namespace zt
