#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtWidgets/QWidget>

#include <functional>

class QTableView;

namespace zt {

class DeviceUsersModel;

using DeviceUserAction = std::function<void(const QJsonObject&)>;

// The device's users as a framed table: number, name, masked TM card, group access, active
// and, when canEdit, "Edit", "PIN" and a red "Delete" per row. The arrow keys walk the cells;
// Tab reaches the row buttons, which Enter and Space press.
class DeviceUsersTable : public QWidget
{
public:
    DeviceUsersTable(QList<QJsonObject> users, QMap<int, QString> partitionNames, bool canEdit,
                     DeviceUserAction onEdit, DeviceUserAction onPin, DeviceUserAction onDelete,
                     QWidget* parent = nullptr);
    ~DeviceUsersTable() override;

    void setUsers(QList<QJsonObject> users, QMap<int, QString> partitionNames);

    QTableView* view() const { return m_view; }
    int rowCount() const;
    // The text shown in a cell, as the model holds it (before eliding).
    QString cellText(int row, int column) const;
    // The action buttons of a row: 0 Edit, 1 PIN, 2 Delete; absent without canEdit or without
    // the action's callback.
    QWidget* actionButton(int row, int action) const;

private:
    void placeActions();

    bool m_canEdit;
    DeviceUserAction m_onEdit;
    DeviceUserAction m_onPin;
    DeviceUserAction m_onDelete;
    DeviceUsersModel* m_model;
    QTableView* m_view;
};

} // namespace zt
