/*
 * Draws a 24-hour dial and turns clicks, drags and keys into an hour and a minute. Painting places
 * marks through markAt, and pickAt reverses that mapping with the same centre and radii, so the
 * two have to change together. The current part decides which value a drag or a key step alters;
 * releasing a drag on the hours moves on to the minutes. A changed value is followed by a new
 * accessible name and a repaint.
 */
#include "kit/components/TimeDial.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <cmath>
#include <numbers>

namespace zt {

namespace {

constexpr int kHeaderHeight = 64;
constexpr int kFace = 256;
constexpr qreal kMarkRadius = 16;
const QColor kFaceFill(0x19, 0x24, 0x2E);
const QColor kDim(0x8E, 0x8E, 0x93);

// The remainder in C++ keeps the sign of the dividend, so a plain % would let negatives through.
// Here -1 with modulo 24 gives (-1 + 24) % 24 = 23, and 24 gives 0.
int wrapped(int value, int modulo)
{
    return ((value % modulo) + modulo) % modulo;
}

QFont headerFont()
{
    QFont font;
    font.setPixelSize(40);
    font.setWeight(QFont::DemiBold);
    return font;
}

} // namespace

// An invalid time starts the dial at 00:00, because QTime answers -1 for the hour and minute of
// one.
TimeDial::TimeDial(const QTime& initial, const QColor& accent, QWidget* parent)
    : QWidget(parent), m_hour(initial.isValid() ? initial.hour() : 0),
      m_minute(initial.isValid() ? initial.minute() : 0), m_accent(accent)
{
    setObjectName(QStringLiteral("timeDial"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(sizeHint());
    setAccessibleName(text());
}

QString TimeDial::text() const
{
    return time().toString(QStringLiteral("HH:mm"));
}

void TimeDial::setPart(Part part)
{
    m_part = part;
    update();
}

// 272 × 336: the face with 8 pixels on each side, below the 64 of the header.
QSize TimeDial::sizeHint() const
{
    return {kFace + 16, kHeaderHeight + kFace + 16};
}

// Follows the widget's width but not its height: the centre stays at 64 + 8 + 128 = 200 from the
// top, and extra height is left below the face.
QPointF TimeDial::centre() const
{
    return {width() / 2.0, kHeaderHeight + 8 + kFace / 2.0};
}

// 128 - 16 - 4 = 108, which keeps the hand's disc 4 pixels inside the edge of the face.
qreal TimeDial::outerRadius() const
{
    return kFace / 2.0 - kMarkRadius - 4;
}

// 108 - 32 - 6 = 70, so marks at the same angle on the two rings are 6 pixels apart.
qreal TimeDial::innerRadius() const
{
    return outerRadius() - 2 * kMarkRadius - 6;
}

QPointF TimeDial::markAt(int step, int steps, qreal radius) const
{
    // Step 0 at the top, going clockwise.
    const qreal angle = 2 * std::numbers::pi * step / steps;
    // The cosine is negated because y grows downwards. Step 3 of 12 is a quarter turn and lands at
    // (radius, 0), straight to the right.
    return centre() + QPointF(radius * std::sin(angle), -radius * std::cos(angle));
}

QPoint TimeDial::pointOfHour(int hour) const
{
    hour = wrapped(hour, 24);
    // Hour 15 becomes step 3 on the inner ring, at the same angle as hour 3 on the outer one.
    return markAt(hour % 12, 12, hour < 12 ? outerRadius() : innerRadius()).toPoint();
}

QPoint TimeDial::pointOfMinute(int minute) const
{
    return markAt(wrapped(minute, 60), 60, outerRadius()).toPoint();
}

// Measured with the font that paints the header, so the clickable areas match the drawn digits.
// The width of "00" stands for any two digits, which keeps the line from shifting as the time
// changes.
QRect TimeDial::hoursTextRect() const
{
    const QFontMetrics metrics(headerFont());
    const int digits = metrics.horizontalAdvance(QStringLiteral("00"));
    const int colon = metrics.horizontalAdvance(u':');
    const int left = (width() - 2 * digits - colon) / 2;
    return {left, 8, digits, kHeaderHeight - 16};
}

QRect TimeDial::minutesTextRect() const
{
    const QFontMetrics metrics(headerFont());
    const QRect hours = hoursTextRect();
    return hours.translated(hours.width() + metrics.horizontalAdvance(u':'), 0);
}

void TimeDial::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // The time, the part being chosen in the accent.
    painter.setFont(headerFont());
    const QRect hours = hoursTextRect();
    const QRect minutes = minutesTextRect();
    painter.setPen(m_part == Part::hours ? m_accent.lighter(160) : QColor(Qt::white));
    painter.drawText(hours, Qt::AlignCenter, QStringLiteral("%1").arg(m_hour, 2, 10, QChar(u'0')));
    painter.setPen(Qt::white);
    painter.drawText(
        QRect(hours.right(), hours.top(), minutes.left() - hours.right(), hours.height()),
        Qt::AlignCenter, QStringLiteral(":"));
    painter.setPen(m_part == Part::minutes ? m_accent.lighter(160) : QColor(Qt::white));
    painter.drawText(minutes, Qt::AlignCenter,
                     QStringLiteral("%1").arg(m_minute, 2, 10, QChar(u'0')));

    // The face.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kFaceFill);
    painter.drawEllipse(centre(), kFace / 2.0, kFace / 2.0);
    // The hand is drawn before the labels, so that the chosen number stays readable on its disc. A
    // minute between the labels, such as 37, gets the disc without a number.
    const QPointF hand =
        m_part == Part::hours ? QPointF(pointOfHour(m_hour)) : QPointF(pointOfMinute(m_minute));
    painter.setPen(QPen(m_accent, 2));
    painter.drawLine(centre(), hand);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_accent);
    painter.drawEllipse(centre(), 3, 3);
    painter.drawEllipse(hand, kMarkRadius, kMarkRadius);

    QFont marks;
    marks.setPixelSize(13);
    painter.setFont(marks);
    const auto drawMark = [&](const QPointF& at, const QString& label, bool chosen, bool dim) {
        // Chosen wins over dim, so an inner hour such as 15 turns white under the hand.
        painter.setPen(chosen ? QColor(Qt::white) : (dim ? kDim : QColor(Qt::white)));
        painter.drawText(
            QRectF(at.x() - kMarkRadius, at.y() - kMarkRadius, 2 * kMarkRadius, 2 * kMarkRadius),
            Qt::AlignCenter, label);
    };
    if (m_part == Part::hours) {
        for (int hour = 0; hour < 24; ++hour)
            drawMark(pointOfHour(hour), QStringLiteral("%1").arg(hour, 2, 10, QChar(u'0')),
                     hour == m_hour, hour >= 12);
    } else {
        for (int minute = 0; minute < 60; minute += 5)
            drawMark(pointOfMinute(minute), QStringLiteral("%1").arg(minute, 2, 10, QChar(u'0')),
                     minute == m_minute, false);
    }
    if (hasFocus()) {
        // The half-pixel inset puts the one-pixel line on pixel centres and inside the widget.
        painter.setPen(QPen(QColor(255, 255, 255, 90), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }
}

// The angle alone picks the step; the distance from the centre matters only for telling the two
// hour rings apart.
void TimeDial::pickAt(const QPointF& position)
{
    const QPointF offset = position - centre();
    // Clockwise from the top, in [0, 2π).
    qreal angle = std::atan2(offset.x(), -offset.y());
    // atan2 is negative on the left half. Straight left gives -π/2, which becomes 3π/2 and a turn
    // of 0.75: minute 45, or hour 9 on the outer ring.
    if (angle < 0)
        angle += 2 * std::numbers::pi;
    const qreal turn = angle / (2 * std::numbers::pi);
    if (m_part == Part::hours) {
        // The rings part midway between them, at (108 + 70) / 2 = 89 from the centre.
        const bool inner = std::hypot(offset.x(), offset.y()) < (outerRadius() + innerRadius()) / 2;
        // Just before the top, rounding reaches 12: a turn of 0.98 gives 11.76, rounds to 12 and
        // wraps to 0. The inner ring then adds its 12.
        m_hour = wrapped(int(std::lround(turn * 12)), 12) + (inner ? 12 : 0);
    } else {
        m_minute = wrapped(int(std::lround(turn * 60)), 60);
    }
    setAccessibleName(text());
    update();
}

void TimeDial::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const QPoint at = event->position().toPoint();
    // A press on the header only switches the part and starts no drag.
    if (hoursTextRect().contains(at))
        return setPart(Part::hours);
    if (minutesTextRect().contains(at))
        return setPart(Part::minutes);
    const QPointF offset = event->position() - centre();
    // Only the press has to be on the face; a drag begun there goes on picking by angle when the
    // pointer leaves it.
    if (std::hypot(offset.x(), offset.y()) > kFace / 2.0)
        return;
    m_dragging = true;
    pickAt(event->position());
}

void TimeDial::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging)
        pickAt(event->position());
}

void TimeDial::mouseReleaseEvent(QMouseEvent* event)
{
    // The release after a press on the header ends here, so choosing the hours there does not jump
    // straight on to the minutes.
    if (!m_dragging)
        return QWidget::mouseReleaseEvent(event);
    m_dragging = false;
    pickAt(event->position());
    // As on a watch's dial: the hour chosen, the minutes come next.
    if (m_part == Part::hours)
        setPart(Part::minutes);
}

void TimeDial::keyPressEvent(QKeyEvent* event)
{
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Up:
        step = 1;
        break;
    case Qt::Key_Down:
        step = -1;
        break;
    case Qt::Key_PageUp:
        step = 5;
        break;
    case Qt::Key_PageDown:
        step = -5;
        break;
    case Qt::Key_Left:
        return setPart(Part::hours);
    case Qt::Key_Right:
        return setPart(Part::minutes);
    default:
        // The base class ignores keys it has no use for, which lets Enter and Escape travel on to
        // the dialog.
        return QWidget::keyPressEvent(event);
    }
    // A page step is five minutes but a single hour, 5 / 5 = 1. Each part wraps by itself: 23
    // steps up to 0, and minute 58 plus 5 becomes 3 with the hour unchanged.
    if (m_part == Part::hours)
        m_hour = wrapped(m_hour + (std::abs(step) == 5 ? step / 5 : step), 24);
    else
        m_minute = wrapped(m_minute + step, 60);
    setAccessibleName(text());
    update();
}

} // namespace zt
