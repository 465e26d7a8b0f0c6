#include "api/http/HttpResponse.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

namespace zt {

QJsonValue HttpResponse::json() const
{
    if (body.trimmed().isEmpty())
        return QJsonValue::Undefined;
    QJsonParseError error;
    // Wrapping lets a bare scalar ("true", "5") parse like the object and list it may be.
    const QJsonDocument doc = QJsonDocument::fromJson("[" + body + "]", &error);
    if (error.error != QJsonParseError::NoError || doc.array().size() != 1)
        return QJsonValue::Undefined;
    return doc.array().first();
}

QList<QByteArray> HttpResponse::headerValues(const QByteArray& name) const
{
    QList<QByteArray> values;
    for (const auto& h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            values.append(h.second);
    }
    return values;
}

} // namespace zt
