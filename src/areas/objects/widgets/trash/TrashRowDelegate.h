#pragma once

#include <QtCore/QHash>
#include <QtGui/QImage>
#include <QtWidgets/QStyledItemDelegate>

#include <functional>

namespace zt {

// Draws one bin entry as a table row (TrashColumns) with its "Restore" button at the right end,
// drawn faded and inert while the entry cannot be restored. A click on the button runs the
// action with the row; hovering the name shows it with the reason of the deletion.
class TrashRowDelegate : public QStyledItemDelegate
{
public:
    static constexpr int kRowHeight = 45;
    static constexpr int kRowGap = 2;

    TrashRowDelegate(std::function<void(int row)> onRestore, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // Where the row's button lies within a row of that box: the whole action column.
    static QRect buttonRect(const QRect& row);

private:
    std::function<void(int row)> m_onRestore;
    // The refresh icon in each ink it was drawn in: enabled and faded rows alternate.
    mutable QHash<QRgb, QImage> m_icons;
};

} // namespace zt
