/*
 * Builds JSON text in the order of the calls. The object's text stays open while members are
 * added, and bytes() closes a copy, so adding may go on afterwards.
 */
#include "api/http/OrderedJson.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QList>

namespace zt {

QByteArray OrderedJsonObject::valueText(const QJsonValue& value)
{
    // QJsonDocument holds only objects and arrays: the value goes through a one-element array.
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return text.mid(1, text.size() - 2);
}

OrderedJsonObject& OrderedJsonObject::add(const QString& key, const QJsonValue& value)
{
    return addJson(key, valueText(value));
}

OrderedJsonObject& OrderedJsonObject::addJson(const QString& key, const QByteArray& json)
{
    // The text starts as "{", so a length above 1 means a member already stands there.
    if (m_text.size() > 1)
        m_text += ',';
    m_text += valueText(key) + ':' + json;
    return *this;
}

QByteArray jsonArrayOf(const QList<QByteArray>& elements)
{
    return '[' + elements.join(',') + ']';
}

} // namespace zt
