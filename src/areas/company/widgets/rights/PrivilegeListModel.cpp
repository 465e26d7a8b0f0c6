/*
 * Flattens a role's privilege groups into rows and hands them to the view with as little
 * disturbance as it can. privilegeItems() builds the complete list from the role and the changes
 * in flight, and setItems() compares it with the one held to decide between a reset and single-row
 * updates.
 */
#include "areas/company/widgets/rights/PrivilegeListModel.h"

#include "areas/company/rights/RightsMatrixState.h"

namespace zt {

void PrivilegeListModel::setItems(QList<Item> items)
{
    // Another number of rows needs a reset, which also costs the view its current row. With the
    // count unchanged the rows are updated in place, so a switch turning busy leaves the keyboard
    // where it was.
    if (items.size() != m_items.size()) {
        beginResetModel();
        m_items = std::move(items);
        endResetModel();
        return;
    }
    // The new items are in place before any signal goes out, because the view reads them in
    // answer. Equal sizes make before.at(row) valid for each row.
    const QList<Item> before = std::exchange(m_items, std::move(items));
    for (int row = 0; row < m_items.size(); ++row) {
        if (!(before.at(row) == m_items.at(row)))
            Q_EMIT dataChanged(index(row), index(row));
    }
}

int PrivilegeListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: rows have no children, so a valid parent has none.
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant PrivilegeListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    const Item& item = m_items.at(index.row());
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return item.heading ? item.label.toUpper() : privilegeDisplayTitle(item.privilege);
    return {};
}

QList<PrivilegeListModel::Item>
privilegeItems(const CompanyRole& role, const QSet<QString>& updating,
               const std::function<bool(const CompanyPrivilege&)>& editable)
{
    QList<PrivilegeListModel::Item> items;
    for (const PrivilegeGroup& group : groupPrivileges(role)) {
        items.append({.heading = true,
                      .label = group.label,
                      .privilege = {},
                      .busy = false,
                      .editable = false,
                      .last = false});
        for (qsizetype i = 0; i < group.privileges.size(); ++i) {
            const CompanyPrivilege& privilege = group.privileges.at(i);
            // A change in flight is known by role and privilege together, so the same privilege in
            // another role is not marked busy. In a group of three the row with i = 2 is the last.
            items.append({.heading = false,
                          .label = group.label,
                          .privilege = privilege,
                          .busy = updating.contains(privilegeChangeKey(role.id, privilege.id)),
                          .editable = editable(privilege),
                          .last = i == group.privileges.size() - 1});
        }
    }
    return items;
}

} // namespace zt
