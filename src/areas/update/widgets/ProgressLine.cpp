/*
 * Paints a rounded bar that is either filled to a known fraction or crossed by a moving segment.
 * An endless animation drives the segment by asking for a repaint at each new value; it runs only
 * while the fraction is empty, which is how the widget starts.
 */
#include "areas/update/widgets/ProgressLine.h"

#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtCore/QVariantAnimation>
#include <QtGui/QPainter>

#include <algorithm>

namespace zt {

ProgressLine::ProgressLine(const QColor& fill, QWidget* parent) : QWidget(parent), m_fill(fill)
{
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_sweep = new QVariantAnimation(this);
    m_sweep->setStartValue(0.0);
    m_sweep->setEndValue(1.0);
    m_sweep->setDuration(1400);
    m_sweep->setLoopCount(-1);
    connect(m_sweep, &QVariantAnimation::valueChanged, this, [this] { update(); });
    m_sweep->start();
}

void ProgressLine::setFraction(std::optional<double> fraction)
{
    // Clamped before it is stored, so fraction() returns the clamped value: 1.2 reads back as 1.0.
    if (fraction)
        fraction = std::clamp(*fraction, 0.0, 1.0);
    m_fraction = fraction;
    // Losing a known fraction starts the sweep from the left again, since a stopped animation
    // restarts at its beginning.
    if (m_fraction)
        m_sweep->stop();
    else if (m_sweep->state() != QAbstractAnimation::Running)
        m_sweep->start();
    update();
}

void ProgressLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF track = rect();
    const qreal radius = track.height() / 2;
    painter.setBrush(withOpacity(m_fill, 0.2));
    painter.drawRoundedRect(track, radius, radius);
    painter.setBrush(m_fill);
    if (m_fraction) {
        QRectF done = track;
        done.setWidth(track.width() * *m_fraction);
        if (done.width() > 0)
            painter.drawRoundedRect(done, radius, radius);
        return;
    }
    // A third of the track, entering at the left and leaving at the right.
    const qreal segment = track.width() / 3;
    // With a track of 300 the segment is 100 wide and runs from -100 through 100 at half time to
    // 300. Both ends lie just outside the track, so the jump back on each loop is not seen.
    const qreal at = m_sweep->currentValue().toDouble() * (track.width() + segment) - segment;
    QRectF moving(at, 0, segment, track.height());
    moving = moving.intersected(track);
    if (moving.width() > 0)
        painter.drawRoundedRect(moving, radius, radius);
}

} // namespace zt
