#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

class QFont;

namespace zt {

// The text broken into at most maxLines lines of the width in the font, the last one cut with
// an ellipsis when the text goes on; a line break, a right-to-left text and a word longer than
// the width break as the toolkit lays them out. Empty for an empty text.
QStringList elidedLines(const QString& text, const QFont& font, qreal width, int maxLines);

} // namespace zt
