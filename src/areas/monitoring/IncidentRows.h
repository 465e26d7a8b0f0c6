#pragma once

#include "areas/monitoring/IncidentRow.h"
#include "areas/monitoring/SharedTree.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <initializer_list>

namespace zt {

// A list of incidents that a state holds and copies with every live message: its copies share
// their rows and their index by id, and a change makes a new list that shares all but a few
// dozen of their nodes, so that taking, moving or dropping one incident and finding it by its id
// cost the same with ten incidents listed and with ten thousand. Rows are kept in the order
// they were put in; each has a label that grows with its position, and the index tells an id's
// first label, from which its row is counted.
class IncidentRows
{
public:
    using value_type = IncidentRow;

    class const_iterator
    {
    public:
        using difference_type = std::ptrdiff_t;
        using value_type = IncidentRow;

        const_iterator() = default;
        const IncidentRow& operator*() const { return m_at->value; }
        const IncidentRow* operator->() const { return &m_at->value; }
        const_iterator& operator++()
        {
            ++m_at;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++m_at;
            return before;
        }
        bool operator==(const const_iterator& other) const = default;

    private:
        friend class IncidentRows;
        using Tree = SharedTree<quint64, IncidentRow>;
        explicit const_iterator(Tree::Iterator at) : m_at(std::move(at)) {}
        Tree::Iterator m_at;
    };

    IncidentRows() = default;
    // Implicit, so that a list is put in place like the list of rows it was.
    IncidentRows(const QList<IncidentRow>& rows);
    IncidentRows(const QList<Incident>& incidents);
    IncidentRows(std::initializer_list<IncidentRow> rows);

    qsizetype size() const { return m_rows.size(); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    const IncidentRow& at(qsizetype row) const { return m_rows.at(row).value; }
    const IncidentRow& operator[](qsizetype row) const { return at(row); }
    const IncidentRow& first() const { return at(0); }
    const_iterator begin() const { return const_iterator(m_rows.begin()); }
    const_iterator end() const { return const_iterator(m_rows.end()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    // The first row that lists the incident, or -1.
    int rowOf(const QString& id) const;
    bool contains(const QString& id) const { return m_index.find(id) != nullptr; }
    // How many rows list the incident: a page may list one twice.
    int timesListed(const QString& id) const;

    void insert(qsizetype row, IncidentRow incident);
    void removeAt(qsizetype row);
    // Into a list sorted newest first, where that sort would put it: after every incident at
    // least as new, as a stable sort of the appended list would. Gives its row.
    int insertNewestFirst(IncidentRow incident);
    IncidentRows& operator+=(const QList<IncidentRow>& rows);

    QList<IncidentRow> toList() const;
    // The very same rows, known without looking at them: a view tells so that it shows this list.
    bool sharesWith(const IncidentRows& other) const { return m_rows.sharesWith(other.m_rows); }

    // Row by row; a list and the one it was made from are compared along what changed.
    bool operator==(const IncidentRows& other) const;
    // As the list of its rows prints.
    QString toString() const;

private:
    struct Listed
    {
        // The label of the first row that lists the id.
        quint64 label;
        int times;
    };

    // A label between the rows before and at row, or 0 when they have none between them.
    quint64 labelAt(qsizetype row) const;
    void relabel();

    SharedTree<quint64, IncidentRow> m_rows;
    SharedTree<QString, Listed> m_index;
};

} // namespace zt
