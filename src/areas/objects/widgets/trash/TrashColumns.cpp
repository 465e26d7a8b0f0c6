#include "areas/objects/widgets/trash/TrashColumns.h"

#include <algorithm>
#include <array>

namespace zt {

namespace {

using TrashWidths = std::array<int, TrashColumns::count>;

// A width of 0 shares what the fixed columns leave.
constexpr TrashWidths kTrashWidths{84, 0, 0, 148, 104, 148};
// In a narrow window the dates and days keep the room their texts need and the action shows
// its icon alone, so that the name and the address stay readable.
constexpr TrashWidths kTrashNarrowWidths{84, 0, 0, 120, 80, 40};
constexpr int kTrashNarrowBelow = 120;
constexpr int kTrashLeastShared = 24;

int trashFixedWidth(const TrashWidths& widths)
{
    int sum = 0;
    for (int width : widths)
        sum += width;
    return sum + TrashColumns::kGap * (TrashColumns::count - 1) + 2 * TrashColumns::kInset;
}

} // namespace

QList<QRect> TrashColumns::within(const QRect& row)
{
    const TrashWidths& widths =
        (row.width() - trashFixedWidth(kTrashWidths)) / 2 < kTrashNarrowBelow ? kTrashNarrowWidths
                                                                              : kTrashWidths;
    const int shared = std::max(0, row.width() - trashFixedWidth(widths)) / 2;
    QList<QRect> boxes;
    int x = row.left() + kInset;
    for (int width : widths) {
        const int w = width == 0 ? shared : width;
        boxes.append(QRect(x, row.top(), w, row.height()));
        x += w + kGap;
    }
    return boxes;
}

int TrashColumns::minimumWidth()
{
    return trashFixedWidth(kTrashNarrowWidths) + 2 * kTrashLeastShared;
}

} // namespace zt
