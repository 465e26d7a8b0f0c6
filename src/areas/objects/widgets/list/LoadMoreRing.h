#pragma once

#include <QtCore/QModelIndex>
#include <QtCore/QPointer>

class QAbstractItemView;

namespace zt {

class SmallSpinner;
class TimeSource;

// The ring of a list's last row while its next page loads, centred in that row with the given
// room above and below. The ring already there is kept; a row that got another widget meanwhile
// gets a new ring.
void placeLoadMoreRing(QAbstractItemView& view, const QModelIndex& lastRow,
                       QPointer<SmallSpinner>& ring, TimeSource& time, int verticalRoom);

} // namespace zt
