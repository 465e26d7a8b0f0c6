/*
 * Presents a shared store, filled oldest first, as a newest-first list. A view is the store plus
 * its own count, and at() counts back from that count, so entries appended later through a newer
 * view stay out of its reach. Every insertion goes through append, which keeps the deque and the
 * id index in step.
 */
#include "areas/journal/JournalEntries.h"

#include "base/TextForm.h"

#include <algorithm>

namespace zt {

JournalEntries::JournalEntries(const QList<JournalEvent>& newestFirst)
{
    if (newestFirst.isEmpty())
        return;
    m_store = std::make_shared<Store>();
    // Walked from the back, so that the oldest entry lands at place 0.
    for (auto it = newestFirst.crbegin(); it != newestFirst.crend(); ++it)
        append(*m_store, *it);
    m_count = newestFirst.size();
}

void JournalEntries::append(Store& store, JournalEvent entry)
{
    const qsizetype place = qsizetype(store.oldestFirst.size());
    // A repeated id keeps its lowest place; a later one would make containsId deny the id in older
    // views that hold only the earlier entry.
    if (!store.placeOfId.contains(entry.id))
        store.placeOfId.insert(entry.id, place);
    store.oldestFirst.push_back(std::move(entry));
}

const JournalEvent& JournalEntries::at(qsizetype index) const
{
    Q_ASSERT(index >= 0 && index < m_count);
    // With 3 entries in view, index 0 reads place 2 and index 2 reads place 0.
    return m_store->oldestFirst[size_t(m_count - 1 - index)];
}

bool JournalEntries::containsId(const QString& id) const
{
    if (!m_store)
        return false;
    const auto place = m_store->placeOfId.constFind(id);
    // A place at or past m_count belongs to an entry added after this view was taken.
    return place != m_store->placeOfId.cend() && *place < m_count;
}

JournalEntries JournalEntries::prepended(JournalEvent entry) const
{
    JournalEntries next;
    if (m_store && qsizetype(m_store->oldestFirst.size()) == m_count) {
        // The newest view of its store: the store grows, and every older view still ends where
        // it ended.
        next.m_store = m_store;
    } else {
        next.m_store = std::make_shared<Store>();
        for (qsizetype i = 0; i < m_count; ++i)
            append(*next.m_store, m_store->oldestFirst[size_t(i)]);
    }
    append(*next.m_store, std::move(entry));
    next.m_count = m_count + 1;
    return next;
}

QList<JournalEvent> JournalEntries::toList() const
{
    return {begin(), end()};
}

bool JournalEntries::sharesStoreWith(const JournalEntries& other) const
{
    return m_store && m_store == other.m_store;
}

bool JournalEntries::operator==(const JournalEntries& other) const
{
    if (m_count != other.m_count)
        return false;
    if (m_count == 0 || m_store == other.m_store)
        return true;
    return std::equal(begin(), end(), other.begin());
}

QString JournalEntries::toString() const
{
    return textValue(toList());
}

} // namespace zt
