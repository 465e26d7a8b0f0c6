/*
 * Holds the rows of the objects table and tells the view how each new list differs from the one
 * shown. setObjects asks continuesShown whether the new list starts with the ids already there; if
 * so it adds rows behind them, otherwise it resets the model. The load-more row is not part of
 * m_objects: it exists only through m_hasNext, which rowCount counts as one more row.
 */
#include "areas/objects/widgets/ObjectsTableModel.h"

#include "areas/objects/texts/ObjectListTexts.h"

namespace zt {

QList<TableColumn> objectsTableColumns()
{
    return {{.width = 84}, {.stretch = 1}, {.stretch = 1}, {.width = 104}};
}

QStringList objectsTableTitles()
{
    return {ObjectListTexts::columnNumber(), ObjectListTexts::columnName(),
            ObjectListTexts::columnAddress(), ObjectListTexts::columnHubId()};
}

bool ObjectsTableModel::continuesShown(const QList<MonitoredObject>& objects) const
{
    // An empty model is never continued, so the first page comes in by a reset, as does a list
    // that got shorter.
    if (m_objects.isEmpty() || objects.size() < m_objects.size())
        return false;
    // Ids only: comparing whole objects (their raw maps) of a long list on every page would
    // cost more than the page itself.
    for (qsizetype i = 0; i < m_objects.size(); ++i) {
        if (m_objects.at(i).id != objects.at(i).id)
            return false;
    }
    return true;
}

void ObjectsTableModel::setObjects(const QList<MonitoredObject>& objects, bool hasNext)
{
    if (!continuesShown(objects)) {
        beginResetModel();
        m_objects = objects;
        m_hasNext = hasNext;
        endResetModel();
        return;
    }
    const int shown = int(m_objects.size());
    const int added = int(objects.size()) - shown;
    // The ring's row goes first, while its index is still the old count. With 50 objects and a
    // ring shown, a last page making 80 removes row 50 and then inserts rows 50 to 79.
    if (m_hasNext && !hasNext) {
        beginRemoveRows({}, shown, shown);
        m_hasNext = false;
        endRemoveRows();
    }
    if (added > 0) {
        // A ring that stays is pushed down by the insertion: from 50 to 100 objects, rows 50 to 99
        // are new and the ring moves to row 100.
        beginInsertRows({}, shown, shown + added - 1);
        m_objects = objects;
        endInsertRows();
    } else {
        m_objects = objects;
    }
    if (!m_hasNext && hasNext) {
        beginInsertRows({}, int(m_objects.size()), int(m_objects.size()));
        m_hasNext = true;
        endInsertRows();
    }
    // Equal ids say nothing of the other fields, so the rows shown before are repainted.
    if (shown > 0)
        Q_EMIT dataChanged(index(0), index(shown - 1));
}

int ObjectsTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_objects.size()) + (m_hasNext ? 1 : 0);
}

QVariant ObjectsTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == loadMoreRole)
        return isLoadMoreRow(index.row());
    if (isLoadMoreRow(index.row()))
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return m_objects.at(index.row()).name;
    return {};
}

} // namespace zt
