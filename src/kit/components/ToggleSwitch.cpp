/*
 * Paints a switch scaled from one fixed track shape and flips it on a click or a key. Both inputs
 * go through toggle, which stores the value by setChecked before it calls the callback, so a
 * callback that asks isChecked gets the new value. setChecked alone stays silent, so an owner can
 * show a value without being told of it in return.
 */
#include "kit/components/ToggleSwitch.h"

#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <cmath>

namespace zt {

namespace {

constexpr qreal kTrackWidth = 52;
constexpr qreal kTrackHeight = 32;
constexpr qreal kThumbInset = 4;
// Not multiplied by the scale, unlike the track and the thumb's inset.
constexpr qreal kRing = 2;

} // namespace

ToggleSwitch::ToggleSwitch(bool checked, const QColor& activeColour, qreal scale, QWidget* parent)
    : QWidget(parent), m_checked(checked), m_active(activeColour), m_scale(scale)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ToggleSwitch::setChecked(bool checked)
{
    if (m_checked == checked)
        return;
    m_checked = checked;
    update();
}

void ToggleSwitch::setActiveColour(const QColor& colour)
{
    m_active = colour;
    update();
}

QColor ToggleSwitch::trackColour() const
{
    return m_checked ? m_active : colourAt(palette::border);
}

void ToggleSwitch::toggle()
{
    setChecked(!m_checked);
    if (m_onToggled)
        m_onToggled(m_checked);
}

// 56 × 36 at scale 1. Fractions are rounded up so that the ring is not cut: at 0.7 the width is
// 36.4 + 4 = 40.4, which becomes 41.
QSize ToggleSwitch::sizeHint() const
{
    // Room for the focus ring around the track.
    return {int(std::ceil(kTrackWidth * m_scale + 2 * kRing)),
            int(std::ceil(kTrackHeight * m_scale + 2 * kRing))};
}

void ToggleSwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.4);
    const QRectF track(kRing, kRing, kTrackWidth * m_scale, kTrackHeight * m_scale);
    const qreal radius = track.height() / 2;
    if (hasFocus()) {
        painter.setPen(QPen(withOpacity(colourAt(palette::white), 0.6), kRing));
        painter.setBrush(Qt::NoBrush);
        // A pen straddles its path, so a path half the ring's width outside the track puts the
        // whole ring between the track and the widget's edge.
        painter.drawRoundedRect(track.adjusted(-kRing / 2, -kRing / 2, kRing / 2, kRing / 2),
                                radius + kRing / 2, radius + kRing / 2);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(trackColour());
    painter.drawRoundedRect(track, radius, radius);
    const qreal inset = kThumbInset * m_scale;
    // At scale 1 the thumb is 32 - 8 = 24 wide and starts at x = 6 while off and at 54 - 4 - 24 =
    // 26 while on.
    const qreal thumb = track.height() - 2 * inset;
    const qreal x = m_checked ? track.right() - inset - thumb : track.left() + inset;
    painter.setBrush(m_checked ? colourAt(palette::white) : colourAt(palette::secondaryText));
    painter.drawEllipse(QRectF(x, track.top() + inset, thumb, thumb));
}

void ToggleSwitch::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the switch changes nothing, so a press can be abandoned by dragging away.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        toggle();
}

void ToggleSwitch::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        toggle();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void ToggleSwitch::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The ring is painted from hasFocus, so a change of focus has to repaint.
    update();
}

void ToggleSwitch::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

} // namespace zt
