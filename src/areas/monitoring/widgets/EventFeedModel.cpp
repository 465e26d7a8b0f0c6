/*
 * Turns a list of JSON events into display rows once, when they are set, so that painting and
 * measuring need not parse them again.
 */
#include "areas/monitoring/widgets/EventFeedModel.h"

namespace zt {

EventFeedModel::EventFeedModel(QObject* parent) : QAbstractListModel(parent) {}

void EventFeedModel::setEvents(const QList<QJsonObject>& events)
{
    // The list is replaced as a whole, so attached views are told to drop their old indexes.
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(events.size());
    for (const QJsonObject& event : events)
        m_rows.append(eventFeedRow(event));
    endResetModel();
}

int EventFeedModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: rows have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant EventFeedModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || role != Qt::DisplayRole)
        return {};
    return m_rows.at(index.row()).text;
}

} // namespace zt
