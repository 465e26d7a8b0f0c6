#pragma once

#include "areas/journal/JournalColumn.h"
#include "base/Palette.h"
#include "base/ValueType.h"

#include <QtCore/QString>

namespace zt {

struct JournalColumnWidths;

// A plain text cell of a journal row: the text, the cell's width and how the text is drawn. The
// row's delegate paints it; the geometry is here so that the header, the rows and the horizontal
// scrolling agree on it.
struct JournalTextCell
{
    static constexpr int kFontSize = 12;
    static constexpr int kMaxLines = 2;
    static constexpr int kHorizontalMargin = 14;
    static constexpr int kVerticalMargin = 12;
    // What a cell adds to its column's width: the resize handle's share beside the title.
    static constexpr int kExtraWidth = 6;

    // Ready to lay out: see journalCellText.
    QString text;
    double width = 0;
    bool monospace = false;
    // 0xAARRGGBB.
    quint32 colour = palette::white;

    ZT_VALUE(JournalTextCell, text, width, monospace, colour);
};

// The width of a column's cell in a row: the column's width and the handle's share.
double journalCellWidth(const JournalColumnWidths& widths, JournalColumn column);

// The width of the whole table, the lead strip, the seven cells and the actions cell together:
// the row's horizontal extent, beyond which the table scrolls sideways.
double journalTableWidth(const JournalColumnWidths& widths);

// A text as a two-line cell can lay it out: control characters and line or paragraph breaks
// read as blanks, and only as much of the text kept as two lines of the widest column could
// ever show (a pair of surrogates is never cut apart), so a megabyte of text, or one full of
// control characters, is laid out as fast as a short one and still ends in an ellipsis.
QString journalCellText(const QString& text);

JournalTextCell buildJournalTextCell(const QString& text, const JournalColumnWidths& widths,
                                     JournalColumn column, bool monospace = false,
                                     quint32 colour = palette::white);

} // namespace zt
