#pragma once

#include <QtCore/QList>
#include <QtCore/Qt>

class QWidget;

namespace zt {

// Lets the arrow keys walk a column (or row) of stops as Tab would, without leaving it: Down
// (Right) goes to the next stop, Up (Left) to the one before, both wrapping round, Home and End
// to the ends. Stops that are hidden or take no keyboard are skipped. The walk lives as long as
// the first stop; Enter, Space and the other keys stay with the stop that has the keyboard.
void walkWithArrowKeys(const QList<QWidget*>& stops, Qt::Orientation orientation = Qt::Vertical);

} // namespace zt
