/*
 * Flattens events grouped by day into one sequence of rows and answers questions about a row by
 * looking it up there. setEvents() rebuilds the groups, entries, header rows and empty look slots
 * together inside a model reset, so that their indices agree; lookAt() fills the slots later.
 */
#include "areas/monitoring/widgets/EventHistoryModel.h"

namespace zt {

EventHistoryModel::EventHistoryModel(QObject* parent) : QAbstractListModel(parent) {}

void EventHistoryModel::setEvents(const QList<QJsonObject>& events,
                                  const QSet<QString>& highlightedIds, const QDateTime& now)
{
    beginResetModel();
    m_groups = groupEventsByDay(events, highlightedIds, now);
    m_entries.clear();
    m_headerRows.clear();
    // Two days with 2 and 1 events become header, 0, 1, header, 0, with the headers at rows 0 and
    // 3.
    for (int group = 0; group < m_groups.size(); ++group) {
        m_headerRows.push_back(int(m_entries.size()));
        m_entries.push_back({group, -1, false});
        const QList<QJsonObject>& day = m_groups.at(group).events;
        for (int event = 0; event < day.size(); ++event)
            m_entries.push_back({group, event, isHighlightedEvent(day.at(event), highlightedIds)});
    }
    // Headers get a slot too, though it stays unused, so that the row number indexes the looks
    // directly.
    m_looks.assign(m_entries.size(), std::nullopt);
    endResetModel();
}

int EventHistoryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant EventHistoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole)
        return {};
    if (isHeader(index.row()))
        return m_groups.at(groupOf(index.row())).label;
    return lookAt(index.row()).mainText;
}

bool EventHistoryModel::isHeader(int row) const
{
    return m_entries.at(size_t(row)).event < 0;
}

int EventHistoryModel::groupOf(int row) const
{
    return m_entries.at(size_t(row)).group;
}

int EventHistoryModel::headerRow(int group) const
{
    return m_headerRows.at(size_t(group));
}

bool EventHistoryModel::isHighlighted(int row) const
{
    return m_entries.at(size_t(row)).highlighted;
}

bool EventHistoryModel::isFirstOfGroup(int row) const
{
    return m_entries.at(size_t(row)).event == 0;
}

bool EventHistoryModel::isLastOfGroup(int row) const
{
    const Entry& entry = m_entries.at(size_t(row));
    // A header's -1 would equal size() - 1 in a group without events, hence the first test.
    return entry.event >= 0 && entry.event == m_groups.at(entry.group).events.size() - 1;
}

const QJsonObject& EventHistoryModel::eventAt(int row) const
{
    // For event rows only: a header's -1 is no valid index into the day's events.
    const Entry& entry = m_entries.at(size_t(row));
    return m_groups.at(entry.group).events.at(entry.event);
}

const EventHistoryRowLook& EventHistoryModel::lookAt(int row) const
{
    // The reference handed out lasts until the next setEvents(), which replaces the slots.
    std::optional<EventHistoryRowLook>& look = m_looks.at(size_t(row));
    if (!look)
        look = eventHistoryRowLook(eventAt(row));
    return *look;
}

} // namespace zt
