/*
 * Keeps one receiver's code table under two preference keys: an object of rules by code, and the
 * optional catch-all rule. Loading drops unreadable rules one by one, so a partly broken table
 * still comes back with the rest. Saving handles both keys, one after the other.
 */
#include "areas/relay/store/ReceiverCodeTableStore.h"

#include "areas/relay/store/RelayPrefKeys.h"
#include "areas/relay/store/StoredJson.h"

namespace zt {

ReceiverCodeTable ReceiverCodeTableStore::load() const
{
    ReceiverCodeTable table;
    const QString overridesKey = relaykeys::cidOverrides(m_receiverId);
    if (const std::optional<QJsonObject> stored = storedjson::object(*m_store, overridesKey)) {
        for (auto it = stored->begin(); it != stored->end(); ++it) {
            // A value that is no object is passed over without a log entry; an object that
            // fromJson rejects is logged below.
            if (!it.value().isObject())
                continue;
            try {
                table.overrides.insert(it.key(), CidCodeRule::fromJson(it.value().toObject()));
            } catch (const RelayRecordException& failure) {
                storedjson::warnBrokenEntry(overridesKey, it.key(), failure);
            }
        }
    }
    if (const auto stored = storedjson::object(*m_store, relaykeys::cidFallback(m_receiverId))) {
        try {
            table.fallback = CidCodeRule::fromJson(*stored);
        } catch (const RelayRecordException&) {
            // An unreadable catch-all is no catch-all: events without a rule stay refused.
        }
    }
    return table;
}

bool ReceiverCodeTableStore::save(const ReceiverCodeTable& table)
{
    QJsonObject overrides;
    for (auto it = table.overrides.constBegin(); it != table.overrides.constEnd(); ++it)
        overrides.insert(it.key(), it->toJson());
    bool persisted = storedjson::write(*m_store, relaykeys::cidOverrides(m_receiverId), overrides);
    const QString fallbackKey = relaykeys::cidFallback(m_receiverId);
    // Without a fallback the key is deleted, or the next load would bring the old catch-all back.
    // The store call stands left of && so that it runs even when writing the overrides failed.
    if (table.fallback)
        persisted = storedjson::write(*m_store, fallbackKey, table.fallback->toJson()) && persisted;
    else
        persisted = m_store->remove(fallbackKey) && persisted;
    return persisted;
}

bool ReceiverCodeTableStore::remove()
{
    const bool overrides = m_store->remove(relaykeys::cidOverrides(m_receiverId));
    // Removed before the first result is looked at, so one failure does not keep the other key.
    return m_store->remove(relaykeys::cidFallback(m_receiverId)) && overrides;
}

} // namespace zt
