#pragma once

#include "areas/journal/JournalColumnWidthsNotifier.h"

#include <QtCore/QRect>

namespace zt {

// Where the journal table's cells lie across a line: a 4-wide lead (the row's colour strip),
// each column's width plus its 6-wide handle, then the 44-wide actions cell. The header and
// every row share it, so a resized column moves both alike.
struct JournalTableGeometry
{
    static constexpr int kLead = 4;
    static constexpr int kHandle = 6;
    static constexpr int kActions = 44;
    static constexpr int kCellSidePadding = 14;
    static constexpr int kCellEndPadding = 12;
    static constexpr int kRowHeight = 58;
    static constexpr int kBadgeSize = 20;
    static constexpr int kBadgePadding = 3;
    static constexpr int kMapButton = 28;

    JournalColumnWidths widths;

    // The cell of the column within a line starting at x 0, its handle included.
    QRect cell(JournalColumn column, int top, int height) const;
    // The 6-wide handle right of the column's title.
    QRect handle(JournalColumn column, int top, int height) const;
    QRect actions(int top, int height) const;
    int width() const;
};

} // namespace zt
