/*
 * Measures and paints a small rounded label through free functions, with a widget that stores a
 * look and passes it to them. Measuring and painting derive their font from the same base, so a
 * caller must give both the same one or the text may not fit its box.
 */
#include "areas/dispatch/widgets/DispatcherPill.h"

#include "kit/components/Surface.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>

#include <cmath>

namespace zt {

namespace {
constexpr qreal kPillPaddingX = 7;
constexpr qreal kPillHeight = 18;
} // namespace

QFont dispatcherPillFont(const QFont& base)
{
    QFont font = base;
    font.setPixelSize(9);
    font.setWeight(QFont::Black);
    return font;
}

// Rounds the width up so that a fraction of a pixel never cuts the text: an advance of 30.4 plus
// 14 of padding gives 45 by 18.
QSizeF dispatcherPillSize(const DispatcherPillLook& look, const QFont& base)
{
    const QFontMetricsF metrics(dispatcherPillFont(base));
    return {std::ceil(metrics.horizontalAdvance(look.text) + 2 * kPillPaddingX), kPillHeight};
}

void paintDispatcherPill(QPainter& painter, const QRectF& box, const DispatcherPillLook& look,
                         const QFont& base)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A 1 px pen is centred on its path, so half a pixel inward keeps the outline within the box.
    // A 45 by 18 box gives a 44 by 17 shape with a radius of 8.5.
    const QRectF inside = box.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(look.borderOpacity > 0 ? QPen(withOpacity(look.colour, look.borderOpacity), 1)
                                          : QPen(Qt::NoPen));
    painter.setBrush(withOpacity(look.colour, look.fillOpacity));
    painter.drawRoundedRect(inside, inside.height() / 2, inside.height() / 2);
    painter.setFont(dispatcherPillFont(base));
    painter.setPen(look.colour);
    painter.drawText(box, Qt::AlignCenter, look.text);
    painter.restore();
}

DispatcherPill::DispatcherPill(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DispatcherPill::setLook(const DispatcherPillLook& look)
{
    m_look = look;
    // The size policy is fixed, so the hint is the width; without this call a longer word would
    // keep the old one.
    updateGeometry();
    update();
}

QSize DispatcherPill::sizeHint() const
{
    return dispatcherPillSize(m_look, font()).toSize();
}

void DispatcherPill::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintDispatcherPill(painter, rect(), m_look, font());
}

} // namespace zt
