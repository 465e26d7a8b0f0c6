#include "areas/objects/widgets/trash/TrashColumns.h"

#include <algorithm>
#include <array>

namespace zt {

namespace {

using Widths = std::array<int, TrashColumns::count>;

// A width of 0 shares what the fixed columns leave.
constexpr Widths kWidths{84, 0, 0, 148, 104, 148};
// In a narrow window the dates and days keep the room their texts need and the action shows
// its icon alone, so that the name and the address stay readable.
constexpr Widths kNarrowWidths{84, 0, 0, 120, 80, 40};
constexpr int kNarrowBelow = 120;
constexpr int kLeastShared = 24;

int fixedWidth(const Widths& widths)
{
    int sum = 0;
    for (int width : widths)
        sum += width;
    return sum + TrashColumns::kGap * (TrashColumns::count - 1) + 2 * TrashColumns::kInset;
}

} // namespace

QList<QRect> TrashColumns::within(const QRect& row)
{
    const Widths& widths =
        (row.width() - fixedWidth(kWidths)) / 2 < kNarrowBelow ? kNarrowWidths : kWidths;
    const int shared = std::max(0, row.width() - fixedWidth(widths)) / 2;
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
    return fixedWidth(kNarrowWidths) + 2 * kLeastShared;
}

} // namespace zt
