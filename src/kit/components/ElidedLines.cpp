#include "kit/components/ElidedLines.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QTextLayout>

namespace zt {

namespace elided_lines {

// Lays one paragraph out into at most room lines. When the paragraph goes on past them, or
// more follows it (the text after it, or a part left out), the last line takes the rest, with
// what follows after a blank, cut with an ellipsis.
void layParagraph(const QString& paragraph, const QString& following, bool leftOut,
                  const QFont& font, qreal width, int room, QStringList& lines)
{
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (int line = 0; line < room; ++line) {
        QTextLine next = layout.createLine();
        if (!next.isValid())
            break;
        next.setLineWidth(width);
        const int end = next.textStart() + next.textLength();
        const bool goesOn = end < paragraph.size() || !following.isEmpty() || leftOut;
        if (line == room - 1 && goesOn) {
            QString rest = paragraph.mid(next.textStart());
            if (!following.isEmpty())
                rest += u' ' + following;
            lines.append(QFontMetricsF(font).elidedText(rest, Qt::ElideRight, width));
            break;
        }
        lines.append(paragraph.mid(next.textStart(), next.textLength()).trimmed());
    }
    layout.endLayout();
}

} // namespace elided_lines

QStringList elidedLines(const QString& text, const QFont& font, qreal width, int maxLines,
                        LineBreaks breaks)
{
    QStringList lines;
    if (text.isEmpty() || maxLines <= 0)
        return lines;
    // No line of a panel holds a few hundred characters, so a text of thousands is laid out only
    // as far as it can show.
    constexpr qsizetype kMostPerLine = 512;
    QString flat = text.left(kMostPerLine * maxLines);
    const bool leftOut = flat.size() < text.size();
    flat.replace(u'\r', u' ');
    if (breaks == LineBreaks::asBlanks)
        flat.replace(u'\n', u' ');
    if (width <= 0)
        return {QString(flat).replace(u'\n', u' ')};
    const QStringList paragraphs = flat.split(u'\n');
    for (qsizetype at = 0; at < paragraphs.size() && lines.size() < maxLines; ++at) {
        const QString following = paragraphs.mid(at + 1).join(u' ');
        elided_lines::layParagraph(paragraphs.at(at), following, leftOut, font, width,
                                   maxLines - int(lines.size()), lines);
    }
    return lines;
}

} // namespace zt
