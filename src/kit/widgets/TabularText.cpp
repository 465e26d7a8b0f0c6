/*
 * Lays out a line by hand, giving each digit the widest digit's advance and other characters their
 * own. textWidth and paintEvent apply the same rule separately, so a change to one must be made in
 * the other, or the size hint no longer fits what is painted.
 */
#include "kit/widgets/TabularText.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace zt {

TabularText::TabularText(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFontSize(m_fontSize);
}

void TabularText::showText(const QString& text, const QColor& colour)
{
    if (text == m_text && colour == m_colour)
        return;
    const bool widthChanges = text.size() != m_text.size();
    m_text = text;
    m_colour = colour;
    if (widthChanges)
        updateGeometry();
    update();
}

void TabularText::setFontSize(double pixels)
{
    m_fontSize = pixels;
    QFont f = font();
    // Rounded and held to at least 1, since Qt refuses a pixel size of zero or less: 13.5 gives
    // 14, and 0 gives 1.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    setFont(f);
    updateGeometry();
    update();
}

qreal TabularText::digitWidth() const
{
    const QFontMetricsF metrics(font());
    qreal widest = 0;
    for (char digit = '0'; digit <= '9'; ++digit)
        widest = std::max(widest, metrics.horizontalAdvance(QLatin1Char(digit)));
    return widest;
}

qreal TabularText::textWidth() const
{
    const QFontMetricsF metrics(font());
    const qreal digit = digitWidth();
    qreal width = 0;
    for (const QChar c : m_text)
        width += c.isDigit() ? digit : metrics.horizontalAdvance(c);
    return width;
}

QSize TabularText::sizeHint() const
{
    const QFontMetricsF metrics(font());
    return {static_cast<int>(std::ceil(textWidth())),
            static_cast<int>(std::ceil(metrics.height()))};
}

void TabularText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(m_colour);
    const QFontMetricsF metrics(font());
    const qreal digit = digitWidth();
    // Centres the line vertically: in a height of 20, ascent 12 and descent 4 leave 2 above, so
    // the baseline is at 14.
    const qreal baseline = (height() - metrics.height()) / 2.0 + metrics.ascent();
    qreal x = 0;
    for (const QChar c : m_text) {
        const qreal advance = metrics.horizontalAdvance(c);
        if (c.isDigit()) {
            // A digit 5 wide in a cell of 8 starts 1.5 in, and x still moves on by the full 8.
            painter.drawText(QPointF(x + (digit - advance) / 2.0, baseline), QString(c));
            x += digit;
        } else {
            painter.drawText(QPointF(x, baseline), QString(c));
            x += advance;
        }
    }
}

} // namespace zt
