#include "kit/components/LineClampedText.h"

#include "kit/components/ElidedLines.h"

#include <QtCore/QEvent>
#include <QtGui/QFontMetrics>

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

int LineClampedText::heightForWidth(int width) const
{
    const qsizetype lines =
        std::max<qsizetype>(1, elidedLines(m_text, font(), width, m_maxLines).size());
    return int(lines) * QFontMetrics(font()).lineSpacing() + contentsMargins().top() +
           contentsMargins().bottom();
}

QSize LineClampedText::minimumSizeHint() const
{
    return {QFontMetrics(font()).averageCharWidth() * 4, QFontMetrics(font()).lineSpacing()};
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
    const int width = contentsRect().width() > 0 ? contentsRect().width() : sizeHint().width();
    const QStringList lines = elidedLines(m_text, font(), width, m_maxLines);
    const QString shown = lines.join(QLatin1Char('\n'));
    if (shown != text())
        setText(shown);
    const bool cut = shown.simplified() != m_text.simplified();
    setToolTip(cut ? m_text : QString());
}

} // namespace zt
