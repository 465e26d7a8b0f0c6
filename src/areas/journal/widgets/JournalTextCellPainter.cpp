/*
 * Measures and draws a cell's text through the same lines(), so a row's height and the lines
 * painted in it agree as long as the rectangle is as wide as the cell's width says.
 */
#include "areas/journal/widgets/JournalTextCellPainter.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QTextLayout>
#include <QtGui/QTextOption>

#include <algorithm>

namespace zt::journalTextCellPainter {

namespace {

qreal cellInnerWidthOf(qreal cellWidth)
{
    // A cell narrower than its two margins still gets a width of 1, so the layout never works with
    // zero or less.
    return std::max<qreal>(1, cellWidth - 2 * JournalTextCell::kHorizontalMargin);
}

} // namespace

QFont font(bool monospace)
{
    QFont font;
    if (monospace) {
        font.setFamily(QStringLiteral("monospace"));
        // The hint lets Qt pick another fixed-width font where no family goes by that name.
        font.setStyleHint(QFont::Monospace);
    }
    font.setPixelSize(JournalTextCell::kFontSize);
    return font;
}

QStringList lines(const QFont& font, const QString& text, qreal innerWidth)
{
    if (text.isEmpty())
        return {};
    QStringList out;
    QTextLayout layout(text, font);
    QTextOption option;
    // A long word or number breaks where it must rather than running out of the cell.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    int rest = 0;
    // Lays out every line but the last allowed one; rest then marks where the remaining text
    // begins.
    for (int n = 0; line.isValid() && n < JournalTextCell::kMaxLines - 1; ++n) {
        line.setLineWidth(innerWidth);
        out.append(text.mid(line.textStart(), line.textLength()).trimmed());
        rest = line.textStart() + line.textLength();
        line = layout.createLine();
    }
    layout.endLayout();
    // The remainder is taken as one piece, not wrapped, so it gains an ellipsis only if it is too
    // wide. Blanks alone add no line.
    if (rest < text.size()) {
        const QString tail = text.mid(rest).trimmed();
        if (!tail.isEmpty())
            out.append(QFontMetricsF(font).elidedText(tail, Qt::ElideRight, innerWidth));
    }
    return out;
}

qreal height(const JournalTextCell& cell)
{
    const QFont cellFont = font(cell.monospace);
    // An empty text has no lines but counts as one, so its cell does not shrink to the bare
    // margins.
    const qsizetype count =
        std::max<qsizetype>(1, lines(cellFont, cell.text, cellInnerWidthOf(cell.width)).size());
    return 2 * JournalTextCell::kVerticalMargin + count * QFontMetricsF(cellFont).lineSpacing();
}

void paint(QPainter& painter, const QRectF& rect, const JournalTextCell& cell)
{
    const QFont cellFont = font(cell.monospace);
    const QFontMetricsF metrics(cellFont);
    const QRectF inner =
        rect.adjusted(JournalTextCell::kHorizontalMargin, JournalTextCell::kVerticalMargin,
                      -JournalTextCell::kHorizontalMargin, -JournalTextCell::kVerticalMargin);
    painter.save();
    painter.setFont(cellFont);
    painter.setPen(QColor::fromRgba(cell.colour));
    // Intersecting keeps whatever clip the caller has already set on the painter.
    painter.setClipRect(rect, Qt::IntersectClip);
    // Drawing at a point places the baseline there, so the first line starts one ascent below the
    // margin.
    qreal y = inner.top() + metrics.ascent();
    for (const QString& line : lines(cellFont, cell.text, inner.width())) {
        painter.drawText(QPointF(inner.left(), y), line);
        y += metrics.lineSpacing();
    }
    painter.restore();
}

} // namespace zt::journalTextCellPainter
