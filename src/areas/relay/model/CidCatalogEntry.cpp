/*
 * Maps a catalog entry to and from a JSON object under the same three keys, and renders it as
 * text.
 */
#include "areas/relay/model/CidCatalogEntry.h"

#include "areas/relay/records/RecordFields.h"
#include "base/TextForm.h"

namespace zt {

QJsonObject CidCatalogEntry::toJson() const
{
    return {{QStringLiteral("code"), code},
            {QStringLiteral("label"), label},
            {QStringLiteral("severity"), severity}};
}

CidCatalogEntry CidCatalogEntry::fromJson(const QJsonObject& json)
{
    // Reading upper-cases the code, so "e13a" becomes "E13A"; toJson() writes the code in whatever
    // case the entry holds.
    return CidCatalogEntry{record::text(json, QLatin1StringView("code")).toUpper(),
                           record::text(json, QLatin1StringView("label")),
                           record::text(json, QLatin1StringView("severity"))};
}

QString CidCatalogEntry::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
