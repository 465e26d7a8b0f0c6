/*
 * Gathers event codes from the catalogue, the built-in tables, the observed codes and the
 * receivers' overrides into one sorted list, and reads severities out of the catalogue. The state
 * is only read, and each call computes its answer anew.
 */
#include "areas/relay/translation/KnownEventCodes.h"

#include "areas/relay/RelayState.h"
#include "areas/relay/translation/BuiltInCidTables.h"

#include <QtCore/QSet>

#include <algorithm>

namespace zt {

QStringList allKnownEventCodes(const RelayState& state)
{
    // A set, because the same code may come from several sources.
    QSet<QString> codes;
    for (const CidCatalogEntry& entry : state.codeCatalogue)
        codes.insert(entry.code);
    for (auto it = builtInEventRules().constBegin(); it != builtInEventRules().constEnd(); ++it)
        codes.insert(it.key());
    for (const auto& entry : builtInCidTable())
        codes.insert(entry.first);
    for (auto it = state.observedCodes.constBegin(); it != state.observedCodes.constEnd(); ++it)
        codes.insert(it.key());
    for (const ReceiverCodeTable& table : state.codeTables) {
        for (auto it = table.overrides.constBegin(); it != table.overrides.constEnd(); ++it)
            codes.insert(it.key());
    }
    // Done after all sources are in, so an empty code from whichever of them is dropped.
    codes.remove(QString());
    QStringList sorted(codes.cbegin(), codes.cend());
    // QString's own order compares UTF-16 code units, not the locale's collation.
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// An empty result means either no such code or an entry whose severity is empty.
QString catalogueSeverityOf(const QList<CidCatalogEntry>& catalogue, const QString& eventCode)
{
    for (const CidCatalogEntry& entry : catalogue) {
        if (entry.code == eventCode)
            return entry.severity;
    }
    return QString();
}

// Answers many lookups after one pass, where catalogueSeverityOf() walks the list each time.
QHash<QString, QString> catalogueSeverities(const QList<CidCatalogEntry>& catalogue)
{
    QHash<QString, QString> severities;
    severities.reserve(catalogue.size());
    for (const CidCatalogEntry& entry : catalogue) {
        // The first entry of a code decides, as catalogueSeverityOf reads it.
        if (!severities.contains(entry.code))
            severities.insert(entry.code, entry.severity);
    }
    return severities;
}

} // namespace zt
