#pragma once

#include <QtWidgets/QStyledItemDelegate>

#include <functional>

namespace zt {

class EmployeesTableModel;

// Paints one employee's row: the 40 × 40 photo (the user icon until one is decoded), the name
// over the e-mail, the phone, the roles on two lines at most, each cut with an ellipsis and "—"
// for what is empty, the access switch and the menu button. A click on the switch or the menu
// button reports the row; the view's keys do the same (Space the switch, Enter the menu).
class EmployeeRowDelegate : public QStyledItemDelegate
{
public:
    static constexpr int kRowHeight = 64;

    EmployeeRowDelegate(const EmployeesTableModel& model, QObject* parent = nullptr);

    void setOnAccess(std::function<void(int row)> onAccess) { m_onAccess = std::move(onAccess); }
    void setOnMenu(std::function<void(int row, QPoint at)> onMenu) { m_onMenu = std::move(onMenu); }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // Where the switch and the menu button of a row lie.
    static QRect switchRect(const QRect& row);
    static QRect menuRect(const QRect& row);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    const EmployeesTableModel& m_model;
    std::function<void(int)> m_onAccess;
    std::function<void(int, QPoint)> m_onMenu;
};

} // namespace zt
