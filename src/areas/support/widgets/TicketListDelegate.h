#pragma once

#include <QtWidgets/QStyledItemDelegate>

namespace zt {

// One ticket of the list: its status dot, then the title, the category with the client's
// name, and the day it was written; the selected row on dark blue.
class TicketListDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int rowHeight = 68;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace zt
