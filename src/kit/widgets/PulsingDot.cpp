/*
 * Paints a dot with a halo that grows and fades, its state worked out from the clock at each
 * paint, so a late tick does not slow the pulse. The halo is a separate widget under the same
 * parent, and the dot's move, show, hide and parent changes keep it in step. A dot without a
 * parent paints the halo itself, clipped to its own square.
 */
#include "kit/widgets/PulsingDot.h"

#include "app/time/TimeSource.h"
#include "kit/AlarmAccent.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>

#include <cmath>

namespace zt {

namespace {
// The largest halo is 2.6 marks wide; even, so that it centres on the mark exactly.
constexpr int kHaloSide = 22;
constexpr int kPulseFrameMs = 16;
} // namespace

class PulsingDot::Halo : public QWidget
{
public:
    Halo(PulsingDot* dot, QWidget* parent) : QWidget(parent), m_dot(dot)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!m_dot)
            return;
        QPainter painter(this);
        m_dot->paintHalo(painter, QRectF(rect()).center());
    }

private:
    // Guarded, because the shared parent owns the halo and may delete either of the two first.
    QPointer<PulsingDot> m_dot;
};

PulsingDot::PulsingDot(TimeSource& time, QWidget* parent)
    : QWidget(parent), m_clock(time), m_ticker(time.makeRepeating()),
      m_colour(QColor::fromRgba(accentColour())), m_startMs(time.nowMs())
{
    setFixedSize(kSize, kSize);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The dot is not shown yet, so the halo stays hidden until showEvent places it again.
    placeHalo();
    m_ticker->start(kPulseFrameMs, [this] {
        update();
        if (m_halo)
            m_halo->update();
    });
}

PulsingDot::~PulsingDot()
{
    m_ticker->stop();
    // The halo belongs to the parent and would otherwise outlive the dot; if the parent has
    // already deleted it, this is null.
    delete m_halo.data();
}

double PulsingDot::phase() const
{
    const qint64 elapsed = m_clock.nowMs() - m_startMs;
    // The second modulo keeps the result in range should the clock step back: -100 gives 1300, not
    // a negative phase.
    const qint64 within = ((elapsed % kPeriodMs) + kPeriodMs) % kPeriodMs;
    return static_cast<double>(within) / kPeriodMs;
}

void PulsingDot::placeHalo()
{
    QWidget* parent = parentWidget();
    if (!parent) {
        delete m_halo.data();
        return;
    }
    // The halo must be a sibling to lie behind the dot, so a new parent needs a new halo.
    if (!m_halo || m_halo->parentWidget() != parent) {
        delete m_halo.data();
        m_halo = new Halo(this, parent);
    }
    // (22 - 8) / 2 is 7: a dot at 20 puts the halo at 13, and both centre on 24.
    const int inset = (kHaloSide - kSize) / 2;
    m_halo->setGeometry(x() - inset, y() - inset, kHaloSide, kHaloSide);
    // A new child starts on top of its siblings and would cover the dot.
    m_halo->stackUnder(this);
    m_halo->setVisible(isVisible());
}

void PulsingDot::paintHalo(QPainter& painter, const QPointF& centre) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QColor halo = m_colour;
    halo.setAlphaF(m_colour.alphaF() * haloOpacity());
    painter.setBrush(halo);
    // At most 4 × 2.6 = 10.4, which stays inside the halo widget's half side of 11.
    const qreal radius = kSize / 2.0 * haloScale();
    painter.drawEllipse(centre, radius, radius);
}

void PulsingDot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPointF centre = QRectF(rect()).center();
    if (!m_halo)
        paintHalo(painter, centre);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_colour);
    painter.drawEllipse(centre, kSize / 2.0, kSize / 2.0);
}

void PulsingDot::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    placeHalo();
}

void PulsingDot::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    placeHalo();
}

void PulsingDot::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (m_halo)
        m_halo->hide();
}

void PulsingDot::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ParentChange)
        placeHalo();
}

} // namespace zt
