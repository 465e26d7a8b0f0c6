#pragma once

#include <QtCore/QRectF>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtGui/QFont>

class QAbstractItemView;
class QHelpEvent;
class QPainter;

namespace zt {

// The side panel's painted text: a font of the panel's family at a size and weight, and a run
// of lines cut to a count with an ellipsis, measured and drawn by one rule so that a row's
// height and its drawing agree.
QFont panelFont(const QFont& base, int pixelSize, int weight);

// Lays the text out in at most maxLines lines of the width and, with a painter, draws them from
// the top left in the colour. Answers the height they take; 0 for an empty text. A text that
// does not fit and ends in an ellipsis is added whole to cut, when given.
qreal panelLines(QPainter* painter, const QString& text, const QFont& font, const QPointF& at,
                 qreal width, int maxLines, const QColor& colour, QStringList* cut = nullptr);

// The tooltip of a painted row: the whole of each text the row cuts, one a line; none when
// nothing is cut. Answers that the event was handled.
bool showCutTextToolTip(QHelpEvent* event, QAbstractItemView* view, const QStringList& cut);

} // namespace zt
