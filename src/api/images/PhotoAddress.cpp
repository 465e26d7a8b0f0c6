#include "api/images/PhotoAddress.h"

#include <QtCore/QRegularExpression>

namespace zt {

namespace photoaddress {

// RFC 3986: a letter, then letters, digits, "+", "-" or ".", then ":" before any "/".
bool namesAScheme(const QString& text)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.\\-]*:"));
    return scheme.match(text).hasMatch();
}

} // namespace photoaddress

QString resolvePhotoUrl(const QString& url, const QUrl& apiBase)
{
    const QString text = url.trimmed();
    if (text.isEmpty())
        return {};
    if (text.startsWith(u"http://") || text.startsWith(u"https://"))
        return text;
    // Sending "javascript:…" or "file:///…" to the service as a path would only ask it for
    // something it never handed out.
    if (photoaddress::namesAScheme(text))
        return text;
    if (!apiBase.isValid() || apiBase.scheme().isEmpty() || apiBase.host().isEmpty())
        return text;
    const int defaultPort = apiBase.scheme() == u"https"  ? 443
                            : apiBase.scheme() == u"http" ? 80
                                                          : -1;
    QString origin = apiBase.scheme() + QStringLiteral("://") + apiBase.host(QUrl::FullyEncoded);
    if (apiBase.port() != -1 && apiBase.port() != defaultPort)
        origin += u':' + QString::number(apiBase.port());
    return text.startsWith(u'/') ? origin + text : origin + u'/' + text;
}

} // namespace zt
