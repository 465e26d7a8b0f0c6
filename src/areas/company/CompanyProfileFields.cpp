/*
 * Keeps key and value pairs in a plain list, so a lookup is a linear scan and the order of
 * insertion is the order of the output. The JSON text is put together by hand for the same reason,
 * with Qt encoding each key and value on its own.
 */
#include "areas/company/CompanyProfileFields.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

namespace zt {

namespace profilefields {

// One value as compact JSON: a document holds an array, never a bare value, so the brackets of
// a one-element array are taken off.
QByteArray compactJson(const QJsonValue& value)
{
    // Keys come through here too, so quotes and backslashes in them are escaped.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

} // namespace profilefields

void CompanyProfileFields::set(const QString& key, const QJsonValue& value)
{
    for (Entry& entry : m_entries) {
        if (entry.first == key) {
            entry.second = value;
            return;
        }
    }
    // Reached only when no entry has the key, which keeps keys unique; toJson() does not look for
    // duplicates.
    m_entries.append({key, value});
}

QStringList CompanyProfileFields::keys() const
{
    QStringList keys;
    for (const Entry& entry : m_entries)
        keys.append(entry.first);
    return keys;
}

bool CompanyProfileFields::contains(const QString& key) const
{
    return keys().contains(key);
}

QJsonValue CompanyProfileFields::value(const QString& key) const
{
    for (const Entry& entry : m_entries) {
        if (entry.first == key)
            return entry.second;
    }
    return QJsonValue::Undefined;
}

QByteArray CompanyProfileFields::toJson() const
{
    QByteArray json = "{";
    for (const Entry& entry : m_entries) {
        // A size of 1 means only the opening brace is there, so the first entry gets no comma and
        // an empty list gives {}.
        if (json.size() > 1)
            json += ',';
        json += profilefields::compactJson(entry.first) + ':' +
                profilefields::compactJson(entry.second);
    }
    return json + '}';
}

QString CompanyProfileFields::toString() const
{
    return QStringLiteral("CompanyProfileFields(") + QString::fromUtf8(toJson()) + u')';
}

} // namespace zt
