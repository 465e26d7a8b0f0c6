#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

class QFont;

namespace zt {

// What a line break inside the text does.
enum class LineBreaks
{
    // A service text's own line breaks count as blanks.
    asBlanks,
    // A label written in lines keeps them: each break starts a new line while lines are left,
    // and the last line takes what follows, joined by blanks.
    kept,
};

// The text broken into at most maxLines lines of the width in the font, the last one cut with
// an ellipsis when the text goes on; a right-to-left text and a word longer than the width break
// as the toolkit lays them out. Empty for an empty text.
QStringList elidedLines(const QString& text, const QFont& font, qreal width, int maxLines,
                        LineBreaks breaks = LineBreaks::asBlanks);

} // namespace zt
