#include "api/http/PathSegment.h"

#include <QtCore/QUrl>

namespace zt {

QString pathSegment(const QString& id)
{
    // "." and ".." would still walk the path, percent-encoded or not once decoded by a
    // normaliser; encoding their dots keeps them an ordinary segment.
    if (id == u"." || id == u"..")
        return QString(id).replace(u'.', QStringLiteral("%2E"));
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

} // namespace zt
