#pragma once

#include "areas/monitoring/EventHistoryGroup.h"
#include "areas/monitoring/EventHistoryRowLook.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QDateTime>
#include <QtCore/QSet>

#include <optional>
#include <vector>

namespace zt {

// An object's timeline as one list: each day's header row, then its events. The grouping runs
// once per change of the events; a row's look is read from its event the first time it is
// drawn, so a long history costs at first only the rows on screen.
class EventHistoryModel : public QAbstractListModel
{
public:
    explicit EventHistoryModel(QObject* parent = nullptr);

    void setEvents(const QList<QJsonObject>& events, const QSet<QString>& highlightedIds,
                   const QDateTime& now);

    const QList<EventHistoryGroup>& groups() const { return m_groups; }
    int rowCount(const QModelIndex& parent = {}) const override;
    // The main text of an event row, the caption of a header row.
    QVariant data(const QModelIndex& index, int role) const override;

    bool isHeader(int row) const;
    int groupOf(int row) const;
    // The header row of a group.
    int headerRow(int group) const;
    bool isHighlighted(int row) const;
    // The first or the last event of its day: those rows carry the group's insets.
    bool isFirstOfGroup(int row) const;
    bool isLastOfGroup(int row) const;
    // The look of an event row; read on first use and kept.
    const EventHistoryRowLook& lookAt(int row) const;
    const QJsonObject& eventAt(int row) const;

private:
    struct Entry
    {
        int group = 0;
        // -1 for the header.
        int event = -1;
        bool highlighted = false;
    };

    QList<EventHistoryGroup> m_groups;
    std::vector<Entry> m_entries;
    std::vector<int> m_headerRows;
    mutable std::vector<std::optional<EventHistoryRowLook>> m_looks;
};

} // namespace zt
