#pragma once

#include <QtCore/QList>
#include <QtCore/QRect>

namespace zt {

// The bin table's columns, shared by its header and its rows: the number 84 px, the name and
// the address sharing what is left, the deletion 148 px, the days left 104 px and the restore
// action 148 px, inside 16 px on either side. Where the name and the address would get less than
// 120 px each, the fixed columns narrow to what their texts need and the action to its icon.
struct TrashColumns
{
    enum Column
    {
        number,
        name,
        address,
        deleted,
        left,
        action,
        count
    };

    static constexpr int kInset = 16;
    static constexpr int kGap = 8;

    // Each column's box within a row of that box.
    static QList<QRect> within(const QRect& row);
    // The narrowest row that keeps every fixed column and a little of the two shared ones.
    static int minimumWidth();
};

} // namespace zt
