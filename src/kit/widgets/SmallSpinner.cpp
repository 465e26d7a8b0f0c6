/*
 * Animates an arc by stepping an angle on a repeating timer and asking for a repaint. Show and
 * hide events start and stop the timer, and the angle outlasts a hide, so the ring resumes where
 * it stood.
 */
#include "kit/widgets/SmallSpinner.h"

#include "app/time/RepeatingTimer.h"
#include "app/time/TimeSource.h"

#include <QtGui/QPainter>

namespace zt {

namespace {
constexpr int kFrameMs = 33;
// 360 / 12 makes 30 frames a turn, about one second at 33 ms each.
constexpr int kDegreesPerFrame = 12;
} // namespace

SmallSpinner::SmallSpinner(TimeSource& time, int size, qreal stroke, const QColor& colour,
                           QWidget* parent)
    : QWidget(parent), m_timer(time.makeRepeating()), m_stroke(stroke), m_colour(colour)
{
    setFixedSize(size, size);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

SmallSpinner::~SmallSpinner()
{
    m_timer->stop();
}

void SmallSpinner::setColour(const QColor& colour)
{
    m_colour = colour;
    update();
}

bool SmallSpinner::isTurning() const
{
    return m_timer->isActive();
}

void SmallSpinner::showEvent(QShowEvent*)
{
    m_timer->start(kFrameMs, [this] {
        m_angle = (m_angle + kDegreesPerFrame) % 360;
        update();
    });
}

void SmallSpinner::hideEvent(QHideEvent*)
{
    m_timer->stop();
}

void SmallSpinner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(m_colour, m_stroke);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    // Half the pen falls outside the path it follows, so a stroke of 2 needs an inset of 1 to stay
    // unclipped.
    const qreal half = m_stroke / 2;
    // Qt measures arcs in sixteenths of a degree, counter-clockwise, so the negated angle turns
    // the ring clockwise.
    painter.drawArc(QRectF(rect()).adjusted(half, half, -half, -half), -m_angle * 16, 270 * 16);
}

} // namespace zt
