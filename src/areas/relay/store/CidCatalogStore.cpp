/*
 * Converts the event-code catalogue and the count per code between their model types and JSON in
 * the preference store. Each save writes the whole value under its key, so saving a loaded list or
 * map also discards for good whatever the load left out.
 */
#include "areas/relay/store/CidCatalogStore.h"

#include "areas/relay/records/RecordFields.h"
#include "areas/relay/store/RelayPrefKeys.h"
#include "areas/relay/store/StoredJson.h"

namespace zt {

QList<CidCatalogEntry> CidCatalogStore::loadCatalogue() const
{
    return storedjson::readArray<CidCatalogEntry>(
        *m_store, relaykeys::cidCatalogue, &CidCatalogEntry::fromJson,
        [](const CidCatalogEntry& entry) { return !entry.code.isEmpty(); });
}

bool CidCatalogStore::saveCatalogue(const QList<CidCatalogEntry>& catalogue)
{
    return storedjson::write(*m_store, relaykeys::cidCatalogue, storedjson::toArray(catalogue));
}

QMap<QString, int> CidCatalogStore::loadObserved() const
{
    QMap<QString, int> counts;
    const std::optional<QJsonObject> stored = storedjson::object(*m_store, relaykeys::cidObserved);
    if (!stored)
        return counts;
    for (auto it = stored->begin(); it != stored->end(); ++it) {
        // Caught inside the loop, so a bad count costs only its own code: {"130": 4, "401": "x"}
        // gives 130 with 4 and a warning for 401.
        try {
            counts.insert(it.key(), record::integerValue(it.value(), it.key(), 0));
        } catch (const RelayRecordException& failure) {
            storedjson::warnBrokenEntry(relaykeys::cidObserved, it.key(), failure);
        }
    }
    return counts;
}

bool CidCatalogStore::saveObserved(const QMap<QString, int>& counts)
{
    QJsonObject json;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        json.insert(it.key(), *it);
    return storedjson::write(*m_store, relaykeys::cidObserved, json);
}

} // namespace zt
