#pragma once

#include <QtCore/QHash>
#include <QtCore/QJsonObject>
#include <QtCore/QString>

namespace zt {

// One event code of the back end's catalogue, as the code-rule screens list it.
struct CidCatalogEntry
{
    // Upper case.
    QString code;
    QString label;
    QString severity;

    bool operator==(const CidCatalogEntry&) const = default;

    QJsonObject toJson() const;
    // Never fails: each field is the value's text form, empty when missing or null.
    static CidCatalogEntry fromJson(const QJsonObject& json);

    QString toString() const;
};

inline size_t qHash(const CidCatalogEntry& entry, size_t seed = 0)
{
    return qHashMulti(seed, entry.code, entry.label, entry.severity);
}

} // namespace zt
