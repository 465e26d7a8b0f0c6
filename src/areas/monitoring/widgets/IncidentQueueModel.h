#pragma once

#include "areas/journal/EventIndicator.h"
#include "areas/monitoring/Incident.h"
#include "areas/monitoring/IncidentListStep.h"
#include "areas/monitoring/IncidentRows.h"
#include "areas/monitoring/widgets/IncidentListKind.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QList>

#include <memory>
#include <optional>

namespace zt {

class RepeatingTimer;
class TimeSource;

// The rows of the queue of new incidents, one per incident in the queue's order, and one footer
// row after them. A new list of incidents is laid over the rows by id: an incident that arrives
// costs one inserted row, one that leaves one removed row, a changed one one changed row. The
// elapsed times tick once a second for the whole list with one change of the time column.
class IncidentQueueModel : public QAbstractTableModel
{
public:
    enum Column
    {
        statusColumn,
        timeColumn,
        objectColumn,
        sourceColumn,
        columnCount_
    };

    enum Role
    {
        incidentIdRole = Qt::UserRole + 1,
        selectedRole,
        footerRole,
        // The time column has run long (kElapsedWarningSeconds).
        longWaitRole,
    };

    // What the footer row shows.
    enum class Footer
    {
        gap,
        loading,
        allLoaded,
    };

    // The time outlives the model.
    explicit IncidentQueueModel(TimeSource& time, QObject* parent = nullptr,
                                IncidentListKind kind = IncidentListKind::newIncidents);
    ~IncidentQueueModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // The rows stay shared with the list: a row that comes again is found the same by its
    // pointer, without copying or comparing its incident.
    void setIncidents(const IncidentRows& incidents);
    // The list after one live step from the list shown now: only that row is removed, inserted,
    // moved or changed. A step that does not fit what is shown is laid over by comparing.
    void applyStep(const IncidentRows& incidents, const IncidentListStep& step);
    void setSelectedId(const std::optional<QString>& id);
    void setFooter(Footer footer);

    int incidentCount() const { return int(m_rows.size()); }
    int footerRow() const { return incidentCount(); }
    bool isFooter(const QModelIndex& index) const { return index.row() == footerRow(); }
    const Incident& incidentAt(int row) const { return *m_rows.at(row).incident; }
    // The row of the incident with that id, or -1.
    int rowOf(const QString& id) const;
    const std::optional<QString>& selectedId() const { return m_selectedId; }
    Footer footer() const { return m_footer; }
    const QList<EventIndicator>& indicatorsAt(int row) const;
    // The waiting start of an incident: taken into work at, else created at; empty for none.
    static QString waitingStart(const Incident& incident);
    // Where the time column of this list counts from.
    QString timeStart(const Incident& incident) const;
    IncidentListKind kind() const { return m_kind; }
    bool isTicking() const;

private:
    struct Row
    {
        IncidentRow incident;
        // Worked out when first painted, dropped when the incident changes.
        mutable std::optional<QList<EventIndicator>> indicators;
    };

    void removeRowsMissingFrom(const IncidentRows& incidents);
    void reorderLike(const IncidentRows& incidents);
    void insertAndUpdate(const IncidentRows& incidents);
    void emitRowsChanged(int first, int last);
    void replaceRow(int row, const IncidentRow& incident);
    void restartTicker();

    QList<Row> m_rows;
    std::optional<QString> m_selectedId;
    // Where rowOf last found its incident.
    mutable int m_rowHint = 0;
    Footer m_footer = Footer::gap;
    IncidentListKind m_kind;
    TimeSource& m_time;
    std::unique_ptr<RepeatingTimer> m_ticker;
};

} // namespace zt
