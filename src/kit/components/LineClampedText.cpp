/*
 * Keeps the whole text apart from the lines on show. The setters, a resize and a font change all
 * end in relayout(), which cuts the text to the contents width and touches the label only when the
 * lines or the line box have changed. heightForWidth() makes its own cut for the width a layout
 * proposes and changes nothing.
 */
#include "kit/components/LineClampedText.h"

#include "kit/components/LineHeight.h"
#include "kit/components/OutsideText.h"

#include <QtCore/QEvent>
#include <QtGui/QFontInfo>
#include <QtGui/QFontMetrics>

#include <cmath>

namespace zt {

LineClampedText::LineClampedText(const QString& text, int maxLines, QWidget* parent)
    : QLabel(parent), m_maxLines(maxLines)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setFullText(text);
}

void LineClampedText::setFullText(const QString& text)
{
    m_text = text;
    relayout();
}

void LineClampedText::setLineHeight(qreal factor)
{
    m_lineHeight = factor;
    // Makes the next relayout() set the label anew: going back to factor 0 can leave words and
    // line box as they were, yet the rich-text block has to give way to plain text.
    m_shown.clear();
    relayout();
    updateGeometry();
}

void LineClampedText::setLineBreaks(LineBreaks breaks)
{
    m_breaks = breaks;
    relayout();
    updateGeometry();
}

int LineClampedText::lineBox() const
{
    if (m_lineHeight <= 0)
        return QFontMetrics(font()).lineSpacing();
    const int pixelSize =
        font().pixelSize() > 0 ? font().pixelSize() : QFontInfo(font()).pixelSize();
    // Rounded up to whole pixels: factor 1.3 at 13 pixels is 16.9, so the box is 17.
    return int(std::ceil(m_lineHeight * pixelSize));
}

int LineClampedText::heightForWidth(int width) const
{
    // An empty text still counts as one line, so the label does not collapse.
    const qsizetype lines =
        std::max<qsizetype>(1, elidedLines(m_text, font(), width, m_maxLines, m_breaks).size());
    return int(lines) * lineBox() + contentsMargins().top() + contentsMargins().bottom();
}

QSize LineClampedText::minimumSizeHint() const
{
    return {QFontMetrics(font()).averageCharWidth() * 4, lineBox()};
}

void LineClampedText::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    relayout();
}

void LineClampedText::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        relayout();
}

void LineClampedText::relayout()
{
    // A contents rect without any width falls back on the size hint's.
    const int width = contentsRect().width() > 0 ? contentsRect().width() : sizeHint().width();
    const QStringList lines = elidedLines(m_text, font(), width, m_maxLines, m_breaks);
    const QString shown = lines.join(QLatin1Char('\n'));
    // The line-height block depends on the font's size as well as on the words.
    if (shown != m_shown || lineBox() != m_shownLineBox) {
        m_shown = shown;
        m_shownLineBox = lineBox();
        // zt::setLineHeight() leaves the label in rich text. Without the way back to plain, it
        // would read the new words as markup and lose what looks like a tag.
        setTextFormat(Qt::PlainText);
        setText(shown);
        if (m_lineHeight > 0)
            zt::setLineHeight(*this, m_lineHeight);
    }
    // Compared with runs of blanks folded, so that wrapping at a blank alone does not count as a
    // cut.
    const bool cut = shown.simplified() != m_text.simplified();
    // A tooltip guesses rich text: a name such as "<img src=…>" must show as it is written.
    setToolTip(cut ? plainToolTip(m_text) : QString());
}

} // namespace zt
