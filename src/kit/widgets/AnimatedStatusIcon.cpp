/*
 * Maps a security state to an icon, a colour and a turning flag, and paints it at an angle taken
 * from the clock. apply() passes the look to m_square and starts or stops m_ticker. The ticker
 * only asks for repaints, while angle() works out the position from m_turnStartMs at paint time,
 * so a late or skipped frame does not slow the turn. Whether the icon turns is read from the
 * ticker itself and stored nowhere else.
 */
#include "kit/widgets/AnimatedStatusIcon.h"

#include "app/time/TimeSource.h"
#include "base/Palette.h"
#include "kit/widgets/PaintRatio.h"

#include <QtGui/QPainter>

#include <cmath>

namespace zt {

namespace {
constexpr int kSpinFrameMs = 16;
} // namespace

StatusIconLook statusIconLook(SecurityStatusView status)
{
    const QString armed = QStringLiteral("status-armed");
    const QString disarmed = QStringLiteral("status-disarmed");
    switch (status) {
    case SecurityStatusView::armed:
    case SecurityStatusView::partlyArmed:
        return {armed, palette::accentBlue, false};
    case SecurityStatusView::disarmed:
        return {disarmed, palette::secondaryText, false};
    case SecurityStatusView::nightMode:
        return {QStringLiteral("status-night-mode"), palette::violet, false};
    case SecurityStatusView::exitDelay:
    case SecurityStatusView::entryDelay:
    case SecurityStatusView::disarmedDelay:
        return {disarmed, palette::warningAmber, true};
    case SecurityStatusView::alarm:
        return {QStringLiteral("status-alarm"), palette::accentRed, false};
    case SecurityStatusView::fire:
        return {QStringLiteral("status-fire"), palette::accentRed, false};
    case SecurityStatusView::sleep:
        return {QStringLiteral("pause"), palette::secondaryText, false};
    case SecurityStatusView::offline:
        return {disarmed, palette::accentRed, false};
    case SecurityStatusView::online:
        return {disarmed, palette::accentBlue, true};
    case SecurityStatusView::unknown:
        // Leaves the switch for the muted look below, which also serves a value outside the
        // enumeration.
        break;
    }
    return {disarmed, palette::mutedText, false};
}

AnimatedStatusIcon::AnimatedStatusIcon(TimeSource& time, SecurityStatusView status, double size,
                                       QWidget* parent)
    : QWidget(parent), m_status(status), m_clock(time), m_ticker(time.makeRepeating()), m_size(size)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Gives m_square its first look, which colour() relies on.
    apply(true);
}

AnimatedStatusIcon::~AnimatedStatusIcon()
{
    // The frame callback holds this, so no tick may arrive once destruction has begun.
    m_ticker->stop();
}

void AnimatedStatusIcon::setStatus(SecurityStatusView status)
{
    if (status == m_status)
        return;
    m_status = status;
    apply(true);
}

void AnimatedStatusIcon::setIconSize(double size)
{
    m_size = size;
    // A new size leaves the ticker and m_turnStartMs alone, so a turn goes on at the same angle.
    apply(false);
    updateGeometry();
}

void AnimatedStatusIcon::apply(bool statusChanged)
{
    const StatusIconLook look = statusIconLook(m_status);
    m_square.set(look.iconName, m_size, QColor::fromRgba(look.colour), BoxFit::contain);
    if (statusChanged) {
        // A turning state that follows another turning one goes on without a jump.
        if (look.turning && !m_ticker->isActive()) {
            m_turnStartMs = m_clock.nowMs();
            m_ticker->start(kSpinFrameMs, [this] { update(); });
        } else if (!look.turning) {
            m_ticker->stop();
        }
    }
    update();
}

double AnimatedStatusIcon::angle() const
{
    if (!m_ticker->isActive())
        return 0;
    const qint64 elapsed = m_clock.nowMs() - m_turnStartMs;
    // The second remainder keeps the result within 0 to 1399 even when the clock was set back: an
    // elapsed time of −100 becomes 1300, about 334 degrees.
    const qint64 within = ((elapsed % kTurnMs) + kTurnMs) % kTurnMs;
    return 360.0 * static_cast<double>(within) / kTurnMs;
}

void AnimatedStatusIcon::continueTurnOf(const AnimatedStatusIcon& replaced)
{
    if (isTurning() && replaced.isTurning()) {
        // The start time means the same moment in both icons only when they read the same clock.
        m_turnStartMs = replaced.m_turnStartMs;
        update();
    }
}

QSize AnimatedStatusIcon::sizeHint() const
{
    // Rounded up so that a fractional size fits: 22.5 asks for 23 pixels, and paintEvent() centres
    // the square in them.
    const int side = static_cast<int>(std::ceil(m_size));
    return {side, side};
}

void AnimatedStatusIcon::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_square.paint(painter,
                   QRectF((width() - m_size) / 2.0, (height() - m_size) / 2.0, m_size, m_size),
                   paintPixelRatio(painter), angle());
}

} // namespace zt
