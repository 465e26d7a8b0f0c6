#include "areas/devices/NumberedEntryBatch.h"

#include <algorithm>

namespace zt {

namespace {

// Whether every key of held is one of item's, so that merging item over it leaves item.
bool coversKeys(const QJsonObject& item, const QJsonObject& held)
{
    if (item.size() < held.size())
        return false;
    for (auto it = held.begin(); it != held.end(); ++it) {
        if (!item.contains(it.key()))
            return false;
    }
    return true;
}

// Whether merging item into held, with the number under numberKey where the item brings none,
// leaves held as it is: each of the item's keys holds the same value there already.
bool mergeLeavesAsItIs(const QJsonObject& held, const QJsonObject& item, const QString* numberKey,
                       int number)
{
    if (numberKey) {
        const auto at = held.constFind(*numberKey);
        if (at == held.constEnd() || *at != QJsonValue(number))
            return false;
    }
    for (auto it = item.begin(); it != item.end(); ++it) {
        const auto at = held.constFind(it.key());
        if (at == held.constEnd() || *at != it.value())
            return false;
    }
    return true;
}

} // namespace

bool NumberedEntryBatch::mergeEntry(QJsonObject& held, const QJsonObject& item)
{
    // An item that brings every key the entry has is the merge as it is: the held entry, which
    // the previous state shares, is then neither copied nor rewritten key by key.
    if (coversKeys(item, held)) {
        held = item;
        return true;
    }
    for (auto it = item.begin(); it != item.end(); ++it)
        held.insert(it.key(), it.value());
    return false;
}

NumberedEntryBatch::NumberedEntryBatch(EntryNumberOf numberOf, QString numberKey)
    : m_numberOf(numberOf), m_numberKey(std::move(numberKey))
{
}

const std::optional<int>& NumberedEntryBatch::numberAt(DeviceList& list, size_t at) const
{
    Entry& entry = list.entries[at];
    if (!entry.numberRead) {
        entry.number = m_numberOf(entry.json);
        entry.numberRead = true;
    }
    return entry.number;
}

size_t NumberedEntryBatch::positionOf(DeviceList& list, int number) const
{
    const size_t count = list.entries.size();
    if (list.unsorted) {
        for (size_t at = 0; at < count; ++at) {
            if (numberAt(list, at) == number)
                return at;
        }
        return count;
    }
    // A list sent in order finds each entry just after the one before: it is the first of its
    // number when the entry before it sorts lower.
    const size_t next = list.lastFound + 1;
    if (list.lastFound < count && next < count && numberAt(list, next) == number &&
        numberAt(list, list.lastFound).value_or(0) < number)
        return list.lastFound = next;
    // In order, the first entry of the number starts the run of entries that sort as it does,
    // found by a search that reads a few numbers rather than all of them; in the run of 0, an
    // entry without a number may come before it.
    size_t low = 0;
    size_t high = count;
    while (low < high) {
        const size_t middle = low + (high - low) / 2;
        if (numberAt(list, middle).value_or(0) < number)
            low = middle + 1;
        else
            high = middle;
    }
    for (size_t at = low; at < count && numberAt(list, at).value_or(0) == number; ++at) {
        if (numberAt(list, at) == number)
            return list.lastFound = at;
    }
    return count;
}

void NumberedEntryBatch::upsert(const NumberedEntries& map, const QString& device, int number,
                                QJsonObject item)
{
    auto found = m_devices.find(device);
    if (found == m_devices.end()) {
        DeviceList list;
        const QList<QJsonObject> held = map.value(device);
        list.entries.reserve(size_t(held.size()));
        for (const QJsonObject& entry : held)
            list.entries.push_back(Entry{std::nullopt, false, entry});
        found = m_devices.insert(device, std::move(list));
        m_order.append(device);
    }
    DeviceList& list = found.value();
    std::optional<int> itemNumber = m_numberOf(item);
    // Out of order, the first entry with the number is still the one the ordered list would
    // find first, since sorting keeps the order of entries that share a number; but merging
    // into it may renumber it, so the list is put in order first.
    size_t position = positionOf(list, number);
    const size_t none = list.entries.size();
    if (position != none && list.unsorted) {
        sort(list);
        position = positionOf(list, number);
    }
    if (position != none && mergeLeavesAsItIs(list.entries[position].json, item,
                                              itemNumber ? nullptr : &m_numberKey, number))
        return;
    list.changed = true;
    if (!itemNumber) {
        item.insert(m_numberKey, number);
        itemNumber = m_numberOf(item);
    }
    if (position == none) {
        list.entries.push_back(Entry{itemNumber, true, std::move(item)});
        list.unsorted = true;
        return;
    }
    Entry& entry = list.entries[position];
    const bool replaced = mergeEntry(entry.json, item);
    const std::optional<int> renumbered = replaced ? itemNumber : m_numberOf(entry.json);
    // The entry's number was read when it was found.
    if (renumbered != entry.number) {
        entry.number = renumbered;
        list.unsorted = true;
    }
}

bool NumberedEntryBatch::mergeIntoOne(NumberedEntries& map, const QString& device, int number,
                                      const QJsonObject& item) const
{
    const auto held = map.constFind(device);
    if (held == map.cend())
        return false;
    const QList<QJsonObject>& entries = *held;
    // Ascending by number, one without a number as 0: the first entry of the number is where a
    // search for it lands, unless an entry there has no number (a 0 that is not a zone 0).
    const auto at = std::partition_point(entries.cbegin(), entries.cend(), [&](const auto& entry) {
        return m_numberOf(entry).value_or(0) < number;
    });
    if (at == entries.cend() || m_numberOf(*at) != number)
        return false;
    if (mergeLeavesAsItIs(*at, item, m_numberOf(item) ? nullptr : &m_numberKey, number))
        return true;
    QJsonObject merged = *at;
    mergeEntry(merged, item);
    // An item without a number of its own brings the message's, as upsert gives it one.
    if (!m_numberOf(item))
        merged.insert(m_numberKey, number);
    if (m_numberOf(merged) != number)
        return false;
    QList<QJsonObject> next = entries;
    next[at - entries.cbegin()] = merged;
    map.insert(device, next);
    return true;
}

void NumberedEntryBatch::writeInto(NumberedEntries& map)
{
    for (const QString& device : m_order) {
        DeviceList& list = m_devices[device];
        // A list that every entry left as it was stays shared with the state before.
        if (!list.changed)
            continue;
        if (list.unsorted)
            sort(list);
        QList<QJsonObject> entries;
        entries.reserve(qsizetype(list.entries.size()));
        for (Entry& entry : list.entries)
            entries.append(std::move(entry.json));
        map.insert(device, entries);
    }
    m_devices.clear();
    m_order.clear();
}

void NumberedEntryBatch::sort(DeviceList& list) const
{
    for (size_t at = 0; at < list.entries.size(); ++at)
        numberAt(list, at);
    // Stable, so entries that share a number keep their order of arrival; one without a number
    // sorts as 0.
    std::stable_sort(list.entries.begin(), list.entries.end(), [](const Entry& a, const Entry& b) {
        return a.number.value_or(0) < b.number.value_or(0);
    });
    list.unsorted = false;
    list.lastFound = size_t(-1);
}

} // namespace zt
