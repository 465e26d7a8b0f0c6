#pragma once

#include "kit/components/Surface.h"

#include <QtCore/QList>

#include <functional>

class QPainter;

namespace zt {

// One row of a short table (a card's): the cells side by side, 45 high, inset 16, on white at
// 6 % with a white highlight at 4 % and 2 px below it. Long tables draw the same look with a
// delegate (paintTableDataRow) rather than a widget a row.
class TableDataRow : public Surface
{
public:
    TableDataRow(const QList<QWidget*>& cells, std::function<void()> action,
                 QWidget* parent = nullptr);
};

// The row's ground in rect (the row's whole height, gap included); hovered adds the highlight.
// Gives the part the cells go in.
QRect paintTableDataRow(QPainter& painter, const QRect& rect, bool hovered);

} // namespace zt
