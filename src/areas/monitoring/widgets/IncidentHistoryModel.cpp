/*
 * Turns a list of history entries into rows for a list view. setEntries stores the entries and
 * derives the rows with incidentHistoryRows, and data answers from a row, going back to its entry
 * by index.
 */
#include "areas/monitoring/widgets/IncidentHistoryModel.h"

#include "kit/components/OutsideText.h"

namespace zt {

IncidentHistoryModel::IncidentHistoryModel(QObject* parent) : QAbstractListModel(parent) {}

void IncidentHistoryModel::setEntries(QList<IncidentHistoryEntry> entries)
{
    beginResetModel();
    m_entries = std::move(entries);
    // Rows point at entries by position, so both lists change inside one reset.
    m_rows = incidentHistoryRows(m_entries);
    endResetModel();
}

int IncidentHistoryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant IncidentHistoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const IncidentHistoryRow& row = m_rows.at(index.row());
    if (row.kind == IncidentHistoryRow::Kind::dayCaption)
        return role == Qt::DisplayRole ? QVariant(row.caption) : QVariant();
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    const IncidentHistoryEntry& entry = m_entries.at(row.entry);
    QStringList parts{row.time, entry.label};
    // The comment and the name are optional; a missing one adds neither a blank nor empty quotes.
    if (entry.comment)
        parts.append(u'«' + *entry.comment + u'»');
    if (entry.employeeName)
        parts.append(*entry.employeeName);
    const QString text = parts.join(u' ');
    return role == Qt::ToolTipRole ? QVariant(plainToolTip(text)) : QVariant(text);
}

} // namespace zt
