/*
 * Cuts a row into cells from both edges inward, and the event gets what is left between them.
 */
#include "areas/objects/widgets/card/DeviceLogColumns.h"

#include <algorithm>

namespace zt {

DeviceLogColumns DeviceLogColumns::of(const QRect& line)
{
    DeviceLogColumns cells;
    const int top = line.top();
    const int height = line.height();
    int left = line.left() + kStrip + kPadding;
    const int right = line.right() + 1 - kPadding / 2;
    cells.map = QRect(right - kMap, top, kMap, height);
    cells.eventTime = QRect(cells.map.left() - kGap - kEventTime, top, kEventTime, height);
    cells.initiator = QRect(cells.eventTime.left() - kGap - kInitiator, top, kInitiator, height);
    cells.time = QRect(left, top, kTime, height);
    left += kTime + kGap;
    // A row 600 wide from 0 has its event start at 107 and run 290 - 8 - 107 = 175 wide; a too
    // narrow row gives 0, not a negative width.
    cells.event = QRect(left, top, std::max(0, cells.initiator.left() - kGap - left), height);
    return cells;
}

} // namespace zt
