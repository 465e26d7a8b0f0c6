/*
 * Feeds the policy list with the events, and in edit mode with their ticks, which it looks up by
 * key in a set copied from the editor. The editor calls setItems() and then setSelection() on each
 * render; the model never changes a tick itself.
 */
#include "areas/company/widgets/policies/EventPolicyListModel.h"

namespace zt {

EventPolicyListModel::EventPolicyListModel(QObject* parent) : QAbstractListModel(parent) {}

void EventPolicyListModel::setItems(QList<EventPolicyItem> items, bool ticks)
{
    // The tick mode changes inside the reset too, so the view never pairs new rows with the old
    // mode.
    beginResetModel();
    m_items = std::move(items);
    m_ticks = ticks;
    endResetModel();
}

void EventPolicyListModel::setSelection(const QSet<QString>& selected)
{
    m_selected = selected;
    // Without rows the last index would be -1, so nothing is announced.
    if (!m_items.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_items.size()) - 1), {Qt::CheckStateRole});
}

int EventPolicyListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant EventPolicyListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    const EventPolicyItem& item = m_items.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return item.label();
    case Qt::CheckStateRole:
        // An empty value, unlike Unchecked, tells the delegate to draw no box.
        if (!m_ticks)
            return {};
        return m_selected.contains(item.key()) ? Qt::Checked : Qt::Unchecked;
    case kConfiguredRole:
        return item.configured;
    case kKeyRole:
        return item.key();
    default:
        return {};
    }
}

} // namespace zt
