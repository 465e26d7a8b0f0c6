#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QJsonValue>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace zt {

// The profile fields a save sends, in the order the editor lists them. A JSON object would sort
// its keys; the service and its logs read them in this order, so the body keeps it.
class CompanyProfileFields
{
public:
    using Entry = QPair<QString, QJsonValue>;

    // Adds the key at the end, or replaces its value where it already stands.
    void set(const QString& key, const QJsonValue& value);

    const QList<Entry>& entries() const { return m_entries; }
    QStringList keys() const;
    bool contains(const QString& key) const;
    // Undefined for a key that is not there.
    QJsonValue value(const QString& key) const;

    // The JSON object, its keys in this order.
    QByteArray toJson() const;

    bool operator==(const CompanyProfileFields& other) const = default;
    QString toString() const;

private:
    QList<Entry> m_entries;
};

} // namespace zt
