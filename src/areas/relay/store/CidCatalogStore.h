#pragma once

#include "app/prefs/PreferenceStore.h"
#include "areas/relay/model/CidCatalogEntry.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>

namespace zt {

// The back end's event-code catalogue ("relay.cid.catalog") and how often routing has seen each
// code ("relay.cid.observed").
class CidCatalogStore
{
public:
    explicit CidCatalogStore(PreferenceStore& store) : m_store(&store) {}

    // Entries without a code are dropped.
    QList<CidCatalogEntry> loadCatalogue() const;
    bool saveCatalogue(const QList<CidCatalogEntry>& catalogue);

    // A count that is not a number is skipped with a warning; null counts as 0.
    QMap<QString, int> loadObserved() const;
    bool saveObserved(const QMap<QString, int>& counts);

private:
    PreferenceStore* m_store;
};

} // namespace zt
