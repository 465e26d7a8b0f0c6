/*
 * Lays the journal's columns end to end in the order enumValues gives. Each width is rounded on
 * its own before it is added, so cell edges and the total in width() come from the same whole
 * pixels.
 */
#include "areas/journal/widgets/JournalTableGeometry.h"

#include <cmath>

namespace zt {

namespace {

int widthOf(const JournalColumnWidths& widths, JournalColumn column)
{
    return int(std::lround(widths.widths.value(column, defaultColumnWidth(column))));
}

} // namespace

QRect JournalTableGeometry::cell(JournalColumn column, int top, int height) const
{
    int x = kLead;
    for (JournalColumn before : enumValues<JournalColumn>()) {
        if (before == column)
            break;
        x += widthOf(widths, before) + kHandle;
    }
    return {x, top, widthOf(widths, column) + kHandle, height};
}

QRect JournalTableGeometry::handle(JournalColumn column, int top, int height) const
{
    const QRect whole = cell(column, top, height);
    // QRect::right() is left + width - 1, hence the + 1. A 100-wide column at x 4 has a 106-wide
    // cell ending at 109, so its handle starts at 104.
    return {whole.right() + 1 - kHandle, top, kHandle, height};
}

QRect JournalTableGeometry::actions(int top, int height) const
{
    // The actions start where eventAt ends, so eventAt has to stay the last column.
    const QRect last = cell(JournalColumn::eventAt, top, height);
    return {last.right() + 1, top, kActions, height};
}

int JournalTableGeometry::width() const
{
    int sum = 0;
    for (JournalColumn column : enumValues<JournalColumn>())
        sum += widthOf(widths, column);
    return kLead + sum + int(enumValues<JournalColumn>().size()) * kHandle + kActions;
}

} // namespace zt
