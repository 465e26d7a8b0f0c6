#include "areas/objects/widgets/trash/TrashColumns.h"

#include <algorithm>
#include <array>

namespace zt {

namespace {

// A width of 0 shares what the fixed columns leave.
constexpr std::array<int, TrashColumns::count> kWidths{84, 0, 0, 148, 104, 148};
constexpr int kLeastShared = 40;

int fixedWidth()
{
    int sum = 0;
    for (int width : kWidths)
        sum += width;
    return sum + TrashColumns::kGap * (TrashColumns::count - 1) + 2 * TrashColumns::kInset;
}

} // namespace

QList<QRect> TrashColumns::within(const QRect& row)
{
    const int shared = std::max(0, row.width() - fixedWidth()) / 2;
    QList<QRect> boxes;
    int x = row.left() + kInset;
    for (int width : kWidths) {
        const int w = width == 0 ? shared : width;
        boxes.append(QRect(x, row.top(), w, row.height()));
        x += w + kGap;
    }
    return boxes;
}

int TrashColumns::minimumWidth()
{
    return fixedWidth() + 2 * kLeastShared;
}

} // namespace zt
