#pragma once

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QStyleOptionViewItem>

namespace zt {

// The width a painted row of the panel's lists has: its view's visible width, as the rows
// stretch across it.
inline qreal rowWidthOf(const QStyleOptionViewItem& option)
{
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget))
        return view->viewport()->width();
    return option.rect.width();
}

} // namespace zt
