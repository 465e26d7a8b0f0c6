#pragma once

#include "areas/company/CompanyRole.h"
#include "areas/company/rights/PrivilegeGroups.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QSet>

namespace zt {

// The shown role's privileges as one list: each group's heading, then its rows. A row knows
// whether its change is in flight and whether its switch may be used.
class PrivilegeListModel : public QAbstractListModel
{
public:
    struct Item
    {
        bool heading = false;
        QString label;
        CompanyPrivilege privilege;
        bool busy = false;
        bool editable = false;
        bool last = false;
        bool operator==(const Item&) const = default;
    };

    using QAbstractListModel::QAbstractListModel;

    // Replaces the items; when only rows' values changed, only those rows are repainted.
    void setItems(QList<Item> items);
    const Item& itemAt(int row) const { return m_items.at(row); }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<Item> m_items;
};

// The items of a role: the groups in order, a row per privilege.
QList<PrivilegeListModel::Item>
privilegeItems(const CompanyRole& role, const QSet<QString>& updating,
               const std::function<bool(const CompanyPrivilege&)>& editable);

} // namespace zt
