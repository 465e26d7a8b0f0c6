/*
 * Keeps the map of receiver ids as one JSON object, with the local ids as its member names.
 */
#include "areas/relay/store/ServerIdStore.h"

#include "areas/relay/store/RelayPrefKeys.h"
#include "areas/relay/store/StoredJson.h"
#include "base/TextForm.h"

namespace zt {

QMap<QString, QString> ServerIdStore::load() const
{
    QMap<QString, QString> ids;
    const std::optional<QJsonObject> stored = storedjson::object(*m_store, relaykeys::serverIds);
    if (!stored)
        return ids;
    for (auto it = stored->begin(); it != stored->end(); ++it)
        ids.insert(it.key(), textValue(QJsonValue(it.value())));
    return ids;
}

bool ServerIdStore::save(const QMap<QString, QString>& serverIds)
{
    // One pair a → 7 is written as {"a":"7"}. An empty map is written as "{}" and the key stays;
    // load() reads that back as an empty map.
    QJsonObject json;
    for (auto it = serverIds.constBegin(); it != serverIds.constEnd(); ++it)
        json.insert(it.key(), *it);
    return storedjson::write(*m_store, relaykeys::serverIds, json);
}

} // namespace zt
