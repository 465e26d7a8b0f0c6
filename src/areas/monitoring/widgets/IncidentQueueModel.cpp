/*
 * Lays each new list of incidents over the rows already shown and tells the views just what
 * changed. setIncidents compares the whole list in three passes, each relying on the one before,
 * while applyStep touches a single row when the step fits and otherwise falls back to
 * setIncidents. Both end in restartTicker, which keeps the elapsed times moving while there are
 * rows. data answers from the rows, the selected id and the clock, with a branch of its own for
 * the footer.
 */
#include "areas/monitoring/widgets/IncidentQueueModel.h"

#include "app/time/RepeatingTimer.h"
#include "app/time/TimeSource.h"
#include "areas/monitoring/IncidentIndicators.h"
#include "areas/monitoring/IncidentObject.h"
#include "base/TimeTexts.h"
#include "kit/components/OutsideText.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

#include <algorithm>
#include <numeric>

namespace zt {

namespace {
constexpr int kTickMs = 1000;
} // namespace

IncidentQueueModel::IncidentQueueModel(TimeSource& time, QObject* parent, IncidentListKind kind)
    : QAbstractTableModel(parent), m_kind(kind), m_time(time), m_ticker(time.makeRepeating())
{
}

IncidentQueueModel::~IncidentQueueModel()
{
    // The tick's callback captures the model, so it is stopped before the rows it reads are
    // destroyed.
    m_ticker->stop();
}

int IncidentQueueModel::rowCount(const QModelIndex& parent) const
{
    // The footer counts as a row, so an empty queue still has one; a valid parent has none, the
    // table being flat.
    return parent.isValid() ? 0 : incidentCount() + 1;
}

int IncidentQueueModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columnCount_;
}

QVariant IncidentQueueModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() > incidentCount())
        return {};
    // Has to come before the row is looked up: the footer's number is one past the end of m_rows.
    if (isFooter(index))
        return role == footerRole ? QVariant(int(m_footer)) : QVariant();
    const Incident& incident = *m_rows.at(index.row()).incident;
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case statusColumn:
            return QStringLiteral("•••");
        case timeColumn:
            return readElapsed(timeStart(incident), m_time.now()).text;
        case objectColumn:
            return roomText(objectLabel(incident), text_room::line);
        default:
            return {};
        }
    case Qt::ToolTipRole:
        if (index.column() == objectColumn)
            return cutTextToolTip(objectLabel(incident), text_room::line);
        return {};
    case incidentIdRole:
        return incident.id;
    case selectedRole:
        return m_selectedId && *m_selectedId == incident.id;
    case longWaitRole:
        return readElapsed(timeStart(incident), m_time.now()).warning;
    default:
        return {};
    }
}

QString IncidentQueueModel::waitingStart(const Incident& incident)
{
    // A time that is set but empty counts as not set, and the creation date is used.
    if (incident.takenIntoWorkAt && !incident.takenIntoWorkAt->isEmpty())
        return *incident.takenIntoWorkAt;
    return incident.createDate;
}

QString IncidentQueueModel::timeStart(const Incident& incident) const
{
    return m_kind == IncidentListKind::inWork ? incident.createDate : waitingStart(incident);
}

const QList<EventIndicator>& IncidentQueueModel::indicatorsAt(int row) const
{
    const Row& entry = m_rows.at(row);
    // The row must be an incident's, not the footer's. The reference returned holds only until the
    // rows next change.
    if (!entry.indicators)
        entry.indicators = incidentIndicators(*entry.incident);
    return *entry.indicators;
}

int IncidentQueueModel::rowOf(const QString& id) const
{
    // The row asked for is nearly always the open incident's, where it was or one row further
    // down after an arrival above it: those are looked at before the whole list.
    for (int row : {m_rowHint, m_rowHint + 1, m_rowHint - 1}) {
        // The hint is not adjusted when rows move, so it is only a guess: the range and the id
        // decide. With a hint of 0 the last guess is -1.
        if (row >= 0 && row < incidentCount() && m_rows.at(row).incident->id == id)
            return m_rowHint = row;
    }
    for (int row = 0; row < incidentCount(); ++row) {
        if (m_rows.at(row).incident->id == id)
            return m_rowHint = row;
    }
    return -1;
}

bool IncidentQueueModel::isTicking() const
{
    return m_ticker->isActive();
}

void IncidentQueueModel::setIncidents(const IncidentRows& incidents)
{
    // The order matters. With A B C shown and C D A arriving, B is removed, A C becomes C A, and D
    // is then a plain insertion at row 1.
    removeRowsMissingFrom(incidents);
    reorderLike(incidents);
    insertAndUpdate(incidents);
    restartTicker();
}

void IncidentQueueModel::applyStep(const IncidentRows& incidents, const IncidentListStep& step)
{
    const int removed = step.removedRow;
    const int inserted = step.insertedRow;
    // removed is a row of the list shown now, inserted a row of the new one. A move within 5 rows
    // gives 5 - 1 + 1 = 5, which must be the new list's size.
    const qsizetype after = incidentCount() - (removed >= 0 ? 1 : 0) + (inserted >= 0 ? 1 : 0);
    const bool fits = (removed >= 0 || inserted >= 0) && after == incidents.size() &&
                      removed < incidentCount() && inserted < incidents.size() &&
                      (removed < 0 || inserted < 0 ||
                       m_rows.at(removed).incident->id == incidents.at(inserted)->id);
    if (!fits) {
        setIncidents(incidents);
        return;
    }
    if (removed >= 0 && inserted >= 0) {
        // The same incident, changed: its row moves where its date puts it, and is kept.
        if (removed != inserted) {
            // Qt counts the destination before the row is taken out, QList::move after it. Moving
            // row 1 to 3 therefore passes 4 here, while moving 3 to 1 passes 1.
            beginMoveRows({}, removed, removed, {}, inserted < removed ? inserted : inserted + 1);
            m_rows.move(removed, inserted);
            endMoveRows();
        }
        replaceRow(inserted, incidents.at(inserted));
    } else if (removed >= 0) {
        beginRemoveRows({}, removed, removed);
        m_rows.removeAt(removed);
        endRemoveRows();
    } else {
        beginInsertRows({}, inserted, inserted);
        m_rows.insert(inserted, Row{incidents.at(inserted), std::nullopt});
        endInsertRows();
    }
    restartTicker();
}

void IncidentQueueModel::replaceRow(int row, const IncidentRow& incident)
{
    Row& entry = m_rows[row];
    // The same shared row as before needs no signal and keeps its indicators.
    if (entry.incident == incident)
        return;
    entry.incident = incident;
    entry.indicators.reset();
    emitRowsChanged(row, row);
}

void IncidentQueueModel::removeRowsMissingFrom(const IncidentRows& incidents)
{
    QSet<QString> kept;
    kept.reserve(incidents.size());
    for (const IncidentRow& incident : incidents)
        kept.insert(incident->id);
    // From the end, a run of neighbours at a time, so that the rows before keep their numbers.
    for (int last = incidentCount() - 1; last >= 0; --last) {
        if (kept.contains(m_rows.at(last).incident->id))
            continue;
        int first = last;
        while (first > 0 && !kept.contains(m_rows.at(first - 1).incident->id))
            --first;
        beginRemoveRows({}, first, last);
        m_rows.remove(first, last - first + 1);
        endRemoveRows();
        // Goes on above the run just removed. If only A and E stay of A B C D E, rows 1 to 3 go in
        // one signal and the loop continues at row 0.
        last = first;
    }
}

void IncidentQueueModel::reorderLike(const IncidentRows& incidents)
{
    // Relies on removeRowsMissingFrom having run: an id not in the new list would read as position
    // 0. An id listed twice has its last position here.
    QHash<QString, int> target;
    target.reserve(incidents.size());
    for (int i = 0; i < incidents.size(); ++i)
        target.insert(incidents.at(i)->id, i);
    const int count = incidentCount();
    std::vector<int> positions(count);
    for (int row = 0; row < count; ++row)
        positions[row] = target.value(m_rows.at(row).incident->id);
    // Arrivals alone leave gaps but keep the order: A B C within X A B Y C stand at 1, 2, 4, and
    // nothing moves.
    if (std::is_sorted(positions.begin(), positions.end()))
        return;

    // The service reordered what both lists hold: the rows move, nothing is made anew.
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return positions[a] < positions[b]; });
    // The inverse of order, needed to find where an old row went. Positions 2, 0, 1 give the order
    // 1, 2, 0, so old row 0 is now row 2.
    std::vector<int> newRowOf(count);
    QList<Row> sorted;
    sorted.reserve(count);
    for (int i = 0; i < count; ++i) {
        sorted.append(std::move(m_rows[order[i]]));
        newRowOf[order[i]] = i;
    }
    m_rows = std::move(sorted);
    // A layout change leaves persistent indexes to the model; unmapped, they would go on pointing
    // at the old row numbers. The footer's row equals count and stays where it is.
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& index : from) {
        to.append(index.row() < count ? this->index(newRowOf[index.row()], index.column()) : index);
    }
    changePersistentIndexList(from, to);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void IncidentQueueModel::insertAndUpdate(const IncidentRows& incidents)
{
    // The rows are now in the new list's order, so every position either holds its incident
    // already or is where a run of new ones goes in.
    std::vector<int> changed;
    // Rows before i already match the new list, and insertions happen only at i or below, so the
    // row numbers kept in changed stay right.
    int i = 0;
    while (i < incidents.size()) {
        if (i < incidentCount() && m_rows.at(i).incident->id == incidents.at(i)->id) {
            Row& row = m_rows[i];
            if (!(row.incident == incidents.at(i))) {
                row.incident = incidents.at(i);
                row.indicators.reset();
                changed.push_back(i);
            }
            ++i;
            continue;
        }
        int end = i;
        if (i < incidentCount()) {
            // The run of new incidents ends where this row's own incident comes up. It holds at
            // least one, since the ids at i differ, so the insertion is never empty.
            const QString& next = m_rows.at(i).incident->id;
            while (end < incidents.size() && incidents.at(end)->id != next)
                ++end;
        } else {
            end = int(incidents.size());
        }
        beginInsertRows({}, i, end - 1);
        QList<Row> added;
        added.reserve(end - i);
        for (int k = i; k < end; ++k)
            added.append(Row{incidents.at(k), std::nullopt});
        // Opens the whole gap at once, so the rows below shift a single time, and fills it before
        // the views hear of it.
        m_rows.insert(i, added.size(), Row{});
        std::move(added.begin(), added.end(), m_rows.begin() + i);
        endInsertRows();
        i = end;
    }
    // Only an id listed twice leaves rows over.
    if (incidentCount() > incidents.size()) {
        // For example, A shown twice and listed once: both rows survive the removal pass, and the
        // second goes here.
        beginRemoveRows({}, int(incidents.size()), incidentCount() - 1);
        m_rows.resize(incidents.size());
        endRemoveRows();
    }
    // Signalled last, when the row numbers are final, and joined into runs: 2, 3, 4, 7 gives one
    // signal for 2 to 4 and one for 7.
    for (size_t k = 0; k < changed.size();) {
        size_t end = k;
        while (end + 1 < changed.size() && changed[end + 1] == changed[end] + 1)
            ++end;
        emitRowsChanged(changed[k], changed[end]);
        k = end + 1;
    }
}

void IncidentQueueModel::emitRowsChanged(int first, int last)
{
    Q_EMIT dataChanged(index(first, 0), index(last, columnCount_ - 1));
}

void IncidentQueueModel::setSelectedId(const std::optional<QString>& id)
{
    if (id == m_selectedId)
        return;
    // The id need not be in the list. It then has no row to signal, but is kept, and an incident
    // arriving with it shows as selected.
    const int before = m_selectedId ? rowOf(*m_selectedId) : -1;
    m_selectedId = id;
    const int after = id ? rowOf(*id) : -1;
    for (int row : {before, after}) {
        if (row >= 0)
            Q_EMIT dataChanged(index(row, 0), index(row, columnCount_ - 1), {selectedRole});
    }
}

void IncidentQueueModel::setFooter(Footer footer)
{
    if (footer == m_footer)
        return;
    m_footer = footer;
    const QModelIndex row = index(footerRow(), 0);
    Q_EMIT dataChanged(row, row, {footerRole});
}

void IncidentQueueModel::restartTicker()
{
    if (m_rows.isEmpty()) {
        m_ticker->stop();
        return;
    }
    // A running ticker is left alone, so that frequent updates do not keep putting off the next
    // tick.
    if (m_ticker->isActive())
        return;
    // The range is worked out at each tick, so rows that came or went since the start are
    // accounted for; the footer is left out.
    m_ticker->start(kTickMs, [this] {
        if (!m_rows.isEmpty())
            Q_EMIT dataChanged(index(0, timeColumn), index(incidentCount() - 1, timeColumn),
                               {Qt::DisplayRole});
    });
}

} // namespace zt
