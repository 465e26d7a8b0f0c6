/*
 * Gives each journal column its starting width, which applies when no usable width is stored.
 */
#include "areas/journal/JournalColumn.h"

namespace zt {

int defaultColumnWidth(JournalColumn column)
{
    switch (column) {
    case JournalColumn::notifiedAt:
        return 120;
    case JournalColumn::hubId:
        return 130;
    case JournalColumn::objectNumber:
        return 110;
    case JournalColumn::objectName:
        return 170;
    case JournalColumn::event:
        return 300;
    case JournalColumn::address:
        return 200;
    case JournalColumn::eventAt:
        return 110;
    }
    // Reached only by a value outside the enumeration; the switch covers every named column.
    return 0;
}

} // namespace zt
