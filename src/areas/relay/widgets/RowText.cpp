/*
 * Splits a text into ready-made lines whenever the text or the width changes, and only draws those
 * lines when painting. setText and resizeEvent both lead to relayout, which fills m_lines, decides
 * whether anything was cut and sets the tooltip to match. Colour and alignment do not affect the
 * split, so their setters merely ask for a repaint. The height is fixed at construction from the
 * font and the number of lines.
 */
#include "areas/relay/widgets/RowText.h"

#include "base/TextRoom.h"
#include "kit/components/OutsideText.h"

#include <QtGui/QFontDatabase>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QTextLayout>
#include <QtGui/QTextOption>

#include <algorithm>

namespace zt {

RowText::RowText(const QFont& font, const QColor& colour, int maxLines, QWidget* parent)
    : QWidget(parent), m_colour(colour), m_maxLines(std::max(1, maxLines))
{
    setFont(font);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Needs the font set above. Room for all m_maxLines is reserved whatever the text: at a line
    // height of 15, two lines take 30 pixels even for one word.
    setFixedHeight(fontMetrics().height() * m_maxLines);
}

void RowText::setText(const QString& text)
{
    // Compared after the cut, so texts that differ only beyond the room count as equal and cost no
    // new layout.
    const QString cut = cutToRoom(text, text_room::line);
    if (cut == m_text)
        return;
    m_text = cut;
    relayout();
}

void RowText::setColour(const QColor& colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
    update();
}

void RowText::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

QStringList RowText::shownLines() const
{
    return m_lines;
}

QSize RowText::sizeHint() const
{
    // At most 80 characters are measured, which bounds both the hint and the work for a long text.
    return {fontMetrics().horizontalAdvance(m_text.left(80)), height()};
}

QSize RowText::minimumSizeHint() const
{
    return {0, height()};
}

void RowText::resizeEvent(QResizeEvent*)
{
    relayout();
}

void RowText::relayout()
{
    m_lines.clear();
    m_cut = false;
    // The width can be 0 before the first layout; the split then works with 1 pixel.
    const int width = std::max(1, this->width());
    const QFontMetrics metrics = fontMetrics();
    if (m_maxLines == 1) {
        const QString shown = metrics.elidedText(m_text, Qt::ElideRight, width);
        m_cut = shown != m_text;
        m_lines.append(shown);
    } else {
        QTextLayout layout(m_text, font());
        QTextOption option;
        // A code or a label without blanks still breaks, rather than running past the column.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        qsizetype consumed = 0;
        while (m_lines.size() < m_maxLines) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(width);
            // The last allowed line takes all the remaining text, not just what the layout would
            // fit, so that elidedText can end it with an ellipsis. With two lines at most, the
            // first is wrapped and the second is everything after it, elided.
            if (m_lines.size() == m_maxLines - 1) {
                const QString rest = m_text.mid(line.textStart());
                const QString shown = metrics.elidedText(rest, Qt::ElideRight, width);
                m_cut = shown != rest;
                m_lines.append(shown);
                consumed = m_text.size();
                break;
            }
            // The blank at which a line breaks counts in its textLength, so it is trimmed off.
            m_lines.append(m_text.mid(line.textStart(), line.textLength()).trimmed());
            consumed = line.textStart() + line.textLength();
        }
        layout.endLayout();
        m_cut = m_cut || consumed < m_text.size();
    }
    setToolTip(m_cut ? plainToolTip(m_text) : QString());
    update();
}

void RowText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(m_colour);
    const int lineHeight = fontMetrics().height();
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const QRect box(0, int(i) * lineHeight, width(), lineHeight);
        // TextSingleLine draws a line break inside an entry as a blank, which keeps each entry in
        // its own box.
        painter.drawText(box, int(m_alignment | Qt::AlignVCenter) | Qt::TextSingleLine,
                         m_lines.at(i));
    }
}

QFont codeFont(int pixelSize, int weight)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    return font;
}

} // namespace zt
