#include "kit/components/ElidedLines.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QTextLayout>

namespace zt {

QStringList elidedLines(const QString& text, const QFont& font, qreal width, int maxLines)
{
    QStringList lines;
    if (text.isEmpty() || maxLines <= 0)
        return lines;
    // One paragraph: a service text's own line breaks count as blanks. No line of a panel holds
    // a few hundred characters, so a text of thousands is laid out only as far as it can show.
    constexpr qsizetype kMostPerLine = 512;
    QString flat = text.left(kMostPerLine * maxLines);
    flat.replace(u'\n', u' ').replace(u'\r', u' ');
    if (width <= 0)
        return {flat};
    QTextLayout layout(flat, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (int line = 0; line < maxLines; ++line) {
        QTextLine next = layout.createLine();
        if (!next.isValid())
            break;
        next.setLineWidth(width);
        const int end = next.textStart() + next.textLength();
        const bool goesOn = end < flat.size() || flat.size() < text.size();
        if (line == maxLines - 1 && goesOn) {
            lines.append(
                QFontMetricsF(font).elidedText(flat.mid(next.textStart()), Qt::ElideRight, width));
            break;
        }
        lines.append(flat.mid(next.textStart(), next.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

} // namespace zt
