/*
 * Puts a spinner into a view's last row and keeps it in the caller's guarded pointer, so repeated
 * calls for that row build nothing new.
 */
#include "areas/objects/widgets/list/LoadMoreRing.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"
#include "kit/widgets/SmallSpinner.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QBoxLayout>

namespace zt {

void placeLoadMoreRing(QAbstractItemView& view, const QModelIndex& lastRow,
                       QPointer<SmallSpinner>& ring, TimeSource& time, int verticalRoom)
{
    // The view knows the holder, not the ring, hence the comparison with the ring's parent.
    if (ring && view.indexWidget(lastRow) == ring->parentWidget())
        return;
    auto* holder = new QWidget;
    auto* centre = new QHBoxLayout(holder);
    centre->setContentsMargins(0, verticalRoom, 0, verticalRoom);
    ring = new SmallSpinner(time, 18, 2, colourAt(accentColour()), holder);
    centre->addWidget(ring, 0, Qt::AlignCenter);
    view.setIndexWidget(lastRow, holder);
}

} // namespace zt
