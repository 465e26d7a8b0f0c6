/*
 * Paints an alarm's marker in three layers, from the back: a radial glow, the filled and bordered
 * circle, and the bell icon. The box is fixed at construction from the marker's kind, while the
 * colour and the selection arrive later through setLook and decide the glow, fill and border at
 * each draw.
 */
#include "areas/dispatch/widgets/AlarmMapMarker.h"

#include "areas/dispatch/widgets/MarkerIcon.h"
#include "kit/components/Surface.h"

#include <QtGui/QPainter>
#include <QtGui/QRadialGradient>

namespace zt {

namespace {
constexpr qreal kGlowOpacity = 0.28;

// Uses the widest glow even for an unselected marker, so selecting one never changes its box: 42 +
// 2 * 18 = 78 for a queue alarm, 74 for a task.
qreal alarmMarkerSide(bool assigned)
{
    return (assigned ? AlarmMapMarker::kTaskCircle : AlarmMapMarker::kQueueCircle) +
           2 * AlarmMapMarker::kWidestGlow;
}
} // namespace

AlarmMapMarker::AlarmMapMarker(bool assigned)
    : MapMarker(QSizeF(alarmMarkerSide(assigned), alarmMarkerSide(assigned)), QPointF(0.5, 0.5)),
      m_assigned(assigned)
{
}

void AlarmMapMarker::setLook(const QColor& colour, bool selected)
{
    // An unchanged look returns early, so repeated updates with the same values do not report a
    // change.
    if (colour == m_colour && selected == m_selected)
        return;
    m_colour = colour;
    m_selected = selected;
    lookChanged();
}

void AlarmMapMarker::draw(QPainter& painter) const
{
    const QPointF centre(size().width() / 2, size().height() / 2);
    const qreal radius = circle() / 2.0;
    // The glow: the colour fading out over the blur's width past the circle's edge.
    const qreal outer = radius + glowBlur();
    QRadialGradient glow(centre, outer);
    // The fade starts at 0.8 of the circle's radius, inside its edge: with radius 21 and glow 10
    // the stop is 21 / 31 * 0.8, about 0.54.
    glow.setColorAt(radius / outer * 0.8, withOpacity(m_colour, kGlowOpacity));
    glow.setColorAt(1, withOpacity(m_colour, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, outer, outer);

    // The pen is centred on the outline, so half its width is taken off to keep the border within
    // the circle.
    const qreal inner = radius - borderWidth() / 2.0;
    painter.setBrush(withOpacity(m_colour, fillOpacity()));
    painter.setPen(QPen(m_colour, borderWidth()));
    painter.drawEllipse(centre, inner, inner);
    drawMarkerIcon(painter, QStringLiteral("bellBing"),
                   QRectF(centre.x() - kIcon / 2.0, centre.y() - kIcon / 2.0, kIcon, kIcon),
                   m_colour);
}

} // namespace zt
