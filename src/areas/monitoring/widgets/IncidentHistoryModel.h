#pragma once

#include "areas/monitoring/IncidentHistoryEntry.h"
#include "areas/monitoring/IncidentHistoryRow.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QList>

namespace zt {

// An incident's history as the timeline's lines: day captions and entries, read once.
class IncidentHistoryModel : public QAbstractListModel
{
public:
    explicit IncidentHistoryModel(QObject* parent = nullptr);

    void setEntries(QList<IncidentHistoryEntry> entries);
    const QList<IncidentHistoryEntry>& entries() const { return m_entries; }
    const QList<IncidentHistoryRow>& rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    // The line's text (display) and, for an entry, its whole texts (tooltip).
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<IncidentHistoryEntry> m_entries;
    QList<IncidentHistoryRow> m_rows;
};

} // namespace zt
