#include "areas/journal/JournalTextCell.h"

#include "areas/journal/JournalColumnWidthsNotifier.h"
#include "base/TextForm.h"

#include <algorithm>

namespace zt {

namespace {

// The strip in the row colour before the first cell, and the actions cell after the last.
constexpr double kTableLeadWidth = 4;
constexpr double kTableActionsWidth = 44;

// Two lines of the widest column hold far fewer characters than this, even of the narrowest
// glyphs; the rest of a longer text could only ever fall behind the ellipsis.
constexpr qsizetype kCellTextLimit = 1024;

bool breaksTheTextCell(QChar c)
{
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

} // namespace

QString JournalTextCell::toString() const
{
    return TextForm(*this).str();
}

double journalCellWidth(const JournalColumnWidths& widths, JournalColumn column)
{
    return widths.widths.value(column, defaultColumnWidth(column)) + JournalTextCell::kExtraWidth;
}

double journalTableWidth(const JournalColumnWidths& widths)
{
    double total = kTableLeadWidth + kTableActionsWidth;
    for (JournalColumn column : enumValues<JournalColumn>())
        total += journalCellWidth(widths, column);
    return total;
}

QString journalCellText(const QString& text)
{
    qsizetype length = std::min(text.size(), kCellTextLimit);
    if (length < text.size() && length > 0 && text.at(length - 1).isHighSurrogate())
        --length;
    QString cell = text.left(length);
    for (QChar& c : cell) {
        if (breaksTheTextCell(c))
            c = u' ';
    }
    return cell;
}

JournalTextCell buildJournalTextCell(const QString& text, const JournalColumnWidths& widths,
                                     JournalColumn column, bool monospace, quint32 colour)
{
    return JournalTextCell{journalCellText(text), journalCellWidth(widths, column), monospace,
                           colour};
}

} // namespace zt
