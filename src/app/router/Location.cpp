/*
 * Turns text into a path and a query and back; the path is held decoded, the query percent-encoded
 * until a value is read.
 */
#include "app/router/Location.h"

#include <QtCore/QUrl>

namespace zt {

Location Location::parse(const QString& text)
{
    const QUrl url(text, QUrl::TolerantMode);
    Location location;
    location.path = url.path(QUrl::FullyDecoded);
    if (location.path.isEmpty())
        location.path = QStringLiteral("/");
    // Left encoded, so that a%26b stays one value; decoded here, its & would start another
    // parameter.
    location.query = QUrlQuery(url.query(QUrl::FullyEncoded));
    return location;
}

Location Location::make(const QString& path, const QList<QPair<QString, QString>>& query)
{
    Location location;
    location.path = path;
    for (const auto& item : query) {
        location.query.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(item.first)),
                                    QString::fromLatin1(QUrl::toPercentEncoding(item.second)));
    }
    return location;
}

// For a repeated key the first value is given; a key without a value gives an empty string, not
// nullopt.
std::optional<QString> Location::queryValue(const QString& key) const
{
    if (!query.hasQueryItem(key))
        return std::nullopt;
    return query.queryItemValue(key, QUrl::FullyDecoded);
}

QString Location::toString() const
{
    const QString q = query.toString(QUrl::FullyEncoded);
    return q.isEmpty() ? path : path + u'?' + q;
}

// The texts are compared, so the order of parameters counts: ?a=1&b=2 is not ?b=2&a=1.
bool Location::operator==(const Location& other) const
{
    return toString() == other.toString();
}

} // namespace zt
