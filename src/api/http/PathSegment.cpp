#include "api/http/PathSegment.h"

#include <QtCore/QUrl>

namespace zt {

QString pathSegment(const QString& id)
{
    // "." and ".." stay as they are: no encoding keeps them from walking the path once it is
    // decoded, so the client refuses to send a path that holds one.
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

void addQueryValue(QUrlQuery& query, const QString& key, const QString& value)
{
    query.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(value)));
}

} // namespace zt
