#pragma once

#include <QtWidgets/QStyledItemDelegate>

namespace zt {

// One object of the table: its number, name, address and device id in 13 pt on the table row's
// ground, each on one line cut with an ellipsis ("—" for an empty value, "-" for an empty
// address). The load-more row is left to the ring the view puts on it; it is as high as the
// others so that a long table lays out with uniform rows (its ring is centred in it).
class ObjectsTableDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Every row, the load-more row included.
    static constexpr int rowHeight = 47;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// A value as one line: control characters (line breaks among them) become spaces, and a text
// far longer than any cell is shortened before the ellipsis is measured.
QString objectCellLine(const QString& value, const QString& whenEmpty);

} // namespace zt
