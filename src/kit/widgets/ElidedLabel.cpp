/*
 * Draws one line of text cut to the widget's width. The full text is kept and cut anew at each
 * paint, so a resize needs no handling of its own. The size hints ask for the whole text but let a
 * layout shrink the width to nothing.
 */
#include "kit/widgets/ElidedLabel.h"

#include <QtGui/QPainter>

namespace zt {

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent) : QWidget(parent), m_text(text)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ElidedLabel::setText(const QString& text)
{
    m_text = text;
    // The hint depends on the text; a repaint alone would keep the old width.
    updateGeometry();
    update();
}

void ElidedLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void ElidedLabel::setColour(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

QColor ElidedLabel::colour() const
{
    return palette().color(QPalette::WindowText);
}

QString ElidedLabel::shownText() const
{
    return fontMetrics().elidedText(m_text, Qt::ElideRight, width());
}

QSize ElidedLabel::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    // The spare pixel keeps text at its hinted width from being cut over rounding.
    return {metrics.horizontalAdvance(m_text) + 1, metrics.height()};
}

QSize ElidedLabel::minimumSizeHint() const
{
    return {0, fontMetrics().height()};
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(colour());
    painter.drawText(rect(), int(m_alignment), shownText());
}

} // namespace zt
