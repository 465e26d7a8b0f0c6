#pragma once

#include "kit/components/SelectionFade.h"

#include <QtWidgets/QStyledItemDelegate>

namespace zt {

// One ticket of the list: its status dot, then the title, the category with the client's
// name, and the day it was written; the selected row on dark blue, reached over a short fade.
class TicketListDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int rowHeight = 68;

    // The ticket taking the selected ground and the one giving it up; the fade then runs from
    // 0 to 1 through setSelectionFade().
    void startSelectionFade(std::optional<QString> entering, std::optional<QString> leaving);
    void setSelectionFade(qreal progress);
    // The ground of the ticket's row as drawn now.
    QColor rowFill(const QString& id, bool selected) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    SelectionFade m_fade;
};

} // namespace zt
