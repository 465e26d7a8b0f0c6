/*
 * Keeps an ordered list of incidents in two trees: one holds the rows sorted by a numeric label,
 * the other maps an incident id to the label of its first row and to the times it is listed. A
 * search by id takes the label from the index and ranks it among the rows. Inserting and removing
 * must change both trees together, while appending and relabelling rebuild both from a plain list.
 */
#include "areas/monitoring/IncidentRows.h"

#include "base/TextForm.h"

#include <QtCore/QHash>

#include <algorithm>
#include <limits>

namespace zt {

namespace {

// Labels start in the middle of their range, a gap apart: a row put before the first, after the
// last or between two takes a label of its own without moving any other, until some 32 rows
// have gone between the same two; then every row is labelled again.
constexpr quint64 kFirstLabel = quint64(1) << 62;
constexpr quint64 kLabelGap = quint64(1) << 32;

} // namespace

IncidentRows::IncidentRows(const QList<IncidentRow>& rows)
{
    QList<std::pair<quint64, IncidentRow>> labelled;
    labelled.reserve(rows.size());
    QHash<QString, Listed> listed;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const quint64 label = kFirstLabel + quint64(i) * kLabelGap;
        labelled.append({label, rows.at(i)});
        auto found = listed.find(rows.at(i)->id);
        // Labels ascend with the rows, so the one stored when an id is first met is its smallest.
        if (found == listed.end())
            listed.insert(rows.at(i)->id, Listed{label, 1});
        else
            ++found->times;
    }
    QList<std::pair<QString, Listed>> ids;
    ids.reserve(listed.size());
    for (auto it = listed.cbegin(); it != listed.cend(); ++it)
        ids.append({it.key(), it.value()});
    // The hash gives its ids in no set order, but the tree is built from ascending keys; the
    // labelled rows ascend already.
    std::sort(ids.begin(), ids.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    m_rows = SharedTree<quint64, IncidentRow>::fromAscending(std::move(labelled));
    m_index = SharedTree<QString, Listed>::fromAscending(std::move(ids));
}

IncidentRows::IncidentRows(const QList<Incident>& incidents)
    : IncidentRows(incidentRowsOf(incidents))
{
}

IncidentRows::IncidentRows(std::initializer_list<IncidentRow> rows)
    : IncidentRows(QList<IncidentRow>(rows))
{
}

int IncidentRows::rowOf(const QString& id) const
{
    const Listed* listed = m_index.find(id);
    return listed ? int(m_rows.rank(listed->label)) : -1;
}

int IncidentRows::timesListed(const QString& id) const
{
    const Listed* listed = m_index.find(id);
    return listed ? listed->times : 0;
}

// A free label for a row put in at this position, or 0 when its neighbours leave no number between
// them. Between 100 and 108 it is 104; between 100 and 101 the room is 1, so it is 0. No row gets
// 0 as its label, because the result always lies above low.
quint64 IncidentRows::labelAt(qsizetype row) const
{
    const quint64 low = row > 0 ? m_rows.at(row - 1).key : 0;
    const quint64 high = row < size() ? m_rows.at(row).key : std::numeric_limits<quint64>::max();
    if (row == 0 && row == size())
        return kFirstLabel;
    const quint64 room = high - low;
    if (room < 2)
        return 0;
    if (row == 0)
        return high - std::min(kLabelGap, room / 2);
    if (row == size())
        return low + std::min(kLabelGap, room / 2);
    return low + room / 2;
}

void IncidentRows::relabel()
{
    *this = IncidentRows(toList());
}

void IncidentRows::insert(qsizetype row, IncidentRow incident)
{
    quint64 label = labelAt(row);
    if (label == 0) {
        // Relabelling keeps the order of the rows, so the position still holds and now has room
        // beside it.
        relabel();
        label = labelAt(row);
    }
    const QString id = incident->id;
    m_rows.insert(label, std::move(incident));
    const Listed* listed = m_index.find(id);
    // A duplicate put above the first listing lowers the stored label, so that rowOf gives the
    // topmost row.
    m_index.insert(id, listed ? Listed{std::min(listed->label, label), listed->times + 1}
                              : Listed{label, 1});
}

void IncidentRows::removeAt(qsizetype row)
{
    const auto& node = m_rows.at(row);
    // Label and id are copied out first, as both are still needed once the row has left the tree.
    const quint64 label = node.key;
    const QString id = node.value->id;
    m_rows.remove(label);
    const Listed listed = *m_index.find(id);
    if (listed.times == 1) {
        m_index.remove(id);
        return;
    }
    quint64 first = listed.label;
    // Another label is needed only if the id's first listing went. The row that followed it now
    // stands at the same position, and no earlier row can hold the id.
    if (first == label) {
        // An id listed twice is rare (a page that says so): its next row is looked for.
        for (qsizetype next = row; next < size(); ++next) {
            if (m_rows.at(next).value->id == id) {
                first = m_rows.at(next).key;
                break;
            }
        }
    }
    m_index.insert(id, Listed{first, listed.times - 1});
}

int IncidentRows::insertNewestFirst(IncidentRow incident)
{
    const qint64 key = incident.createdMs();
    // Needs rows that are already newest first. An incident goes below those of the same time:
    // with times 300, 200, 200, 100, a new 200 becomes row 3.
    const qsizetype row = m_rows.partitionPoint(
        [key](const IncidentRow& listed) { return key <= listed.createdMs(); });
    insert(row, std::move(incident));
    return int(row);
}

IncidentRows& IncidentRows::operator+=(const QList<IncidentRow>& rows)
{
    *this = IncidentRows(toList() + rows);
    return *this;
}

QList<IncidentRow> IncidentRows::toList() const
{
    QList<IncidentRow> rows;
    rows.reserve(size());
    for (const IncidentRow& row : *this)
        rows.append(row);
    return rows;
}

bool IncidentRows::operator==(const IncidentRows& other) const
{
    // Only the rows are compared, so lists whose labels differ through their history can still be
    // equal.
    return m_rows.sameValues(other.m_rows,
                             [](const IncidentRow& a, const IncidentRow& b) { return a == b; });
}

QString IncidentRows::toString() const
{
    return textValue(toList());
}

} // namespace zt
