#pragma once

#include "areas/journal/JournalTextCell.h"

#include <QtCore/QRectF>
#include <QtCore/QStringList>
#include <QtGui/QFont>

class QPainter;

namespace zt {

// Draws a journal row's plain text cell: 12 px text in the cell's colour (monospace when asked)
// inside its margins, wrapped to at most two lines, the second cut with an ellipsis when the
// text goes on.
namespace journalTextCellPainter {

QFont font(bool monospace);

// The lines the cell shows of the text within its inner width: none for an empty text.
QStringList lines(const QFont& font, const QString& text, qreal innerWidth);

// The cell's height for its text: the lines and the vertical margins; a row is as high as its
// highest cell.
qreal height(const JournalTextCell& cell);

// Draws the cell's text inside the rectangle's margins, from the top.
void paint(QPainter& painter, const QRectF& rect, const JournalTextCell& cell);

} // namespace journalTextCellPainter

} // namespace zt
