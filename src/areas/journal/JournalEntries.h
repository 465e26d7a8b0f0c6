#pragma once

#include "areas/journal/JournalEvent.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>

#include <deque>
#include <iterator>
#include <memory>

namespace zt {

// The journal's entries, newest first, as a value that a new entry does not copy: every state of
// the journal views a prefix of one store that only grows at the newest end, so putting an entry
// before the newest one appends to the store and leaves the older states' view as it was. A
// live entry therefore costs the same with 100 or 100,000 entries held, and so does telling
// whether an id is listed. Putting an entry before a state that is no longer the newest view of
// its store copies that state's entries once into a store of its own.
class JournalEntries
{
public:
    class const_iterator
    {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = JournalEvent;
        using difference_type = qsizetype;
        using pointer = const JournalEvent*;
        using reference = const JournalEvent&;

        const_iterator() = default;
        const_iterator(const JournalEntries* entries, qsizetype at) : m_entries(entries), m_at(at)
        {
        }
        reference operator*() const { return m_entries->at(m_at); }
        pointer operator->() const { return &m_entries->at(m_at); }
        reference operator[](difference_type n) const { return m_entries->at(m_at + n); }
        const_iterator& operator++() { return ++m_at, *this; }
        const_iterator operator++(int) { return {m_entries, m_at++}; }
        const_iterator& operator--() { return --m_at, *this; }
        const_iterator operator--(int) { return {m_entries, m_at--}; }
        const_iterator& operator+=(difference_type n) { return m_at += n, *this; }
        const_iterator& operator-=(difference_type n) { return m_at -= n, *this; }
        const_iterator operator+(difference_type n) const { return {m_entries, m_at + n}; }
        const_iterator operator-(difference_type n) const { return {m_entries, m_at - n}; }
        friend const_iterator operator+(difference_type n, const const_iterator& it)
        {
            return it + n;
        }
        difference_type operator-(const const_iterator& other) const { return m_at - other.m_at; }
        bool operator==(const const_iterator& other) const { return m_at == other.m_at; }
        auto operator<=>(const const_iterator& other) const { return m_at <=> other.m_at; }

    private:
        const JournalEntries* m_entries = nullptr;
        qsizetype m_at = 0;
    };

    JournalEntries() = default;
    // The list is newest first.
    explicit JournalEntries(const QList<JournalEvent>& newestFirst);

    qsizetype size() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    // 0 is the newest entry.
    const JournalEvent& at(qsizetype index) const;
    const JournalEvent& first() const { return at(0); }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, m_count}; }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    bool containsId(const QString& id) const;
    // These entries with the entry before the newest.
    JournalEntries prepended(JournalEvent entry) const;
    QList<JournalEvent> toList() const;
    // Whether both view one store, so that neither copied the other's entries.
    bool sharesStoreWith(const JournalEntries& other) const;

    bool operator==(const JournalEntries& other) const;
    // As the newest-first list would print.
    QString toString() const;

private:
    struct Store
    {
        // Oldest first, so that a new entry goes at the end; a deque keeps the entries where they
        // are as it grows, so an older state's references stay good.
        std::deque<JournalEvent> oldestFirst;
        // Each id at its first place in oldestFirst, which every view that long holds.
        QHash<QString, qsizetype> placeOfId;
    };

    static void append(Store& store, JournalEvent entry);

    std::shared_ptr<Store> m_store;
    qsizetype m_count = 0;
};

} // namespace zt
