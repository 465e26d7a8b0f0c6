#pragma once

#include "areas/objects/MonitoredObject.h"
#include "areas/objects/widgets/list/TableHeaderRow.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QList>

namespace zt {

// The columns of the objects table, header and rows alike: the number 84 wide, the name and
// the address sharing what is left, the device id 104 wide.
QList<TableColumn> objectsTableColumns();
QStringList objectsTableTitles();

// The listed objects, one row each, and while another page follows one last row for the
// load-more ring. A view draws only the rows on screen, however many pages are loaded.
class ObjectsTableModel : public QAbstractListModel
{
public:
    enum Role
    {
        loadMoreRole = Qt::UserRole + 1,
    };

    using QAbstractListModel::QAbstractListModel;

    // A list that continues the one shown (the same objects first, by id) adds rows at the end
    // and refreshes the rows before; anything else replaces the rows.
    void setObjects(const QList<MonitoredObject>& objects, bool hasNext);
    const QList<MonitoredObject>& objects() const { return m_objects; }
    bool hasLoadMoreRow() const { return m_hasNext; }
    bool isLoadMoreRow(int row) const { return m_hasNext && row == m_objects.size(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    // The name as shown, for the keyboard search and accessibility.
    QVariant data(const QModelIndex& index, int role) const override;

private:
    bool continuesShown(const QList<MonitoredObject>& objects) const;

    QList<MonitoredObject> m_objects;
    bool m_hasNext = false;
};

} // namespace zt
