#pragma once

#include <QtCore/QList>

namespace zt {

// What one column of a table needs: the width of its longest unbreakable piece (a word) and of
// its widest text laid out on one line, padding included.
struct PdfColumnNeed
{
    double minimum = 0;
    double natural = 0;
};

// The widths of the columns spanning exactly the total: when the natural widths fit, each column
// grows in proportion to its natural width; when they do not, each column keeps its minimum and
// the rest of the room goes to the columns in proportion to what they lack of their natural
// width; when even the minimums do not fit (a word of thousands of letters), the narrower
// columns keep theirs as far as an even share of the room allows and the widest take what is
// left, and their text breaks inside its words.
QList<double> spreadPdfColumnWidths(const QList<PdfColumnNeed>& needs, double total);

} // namespace zt
