/*
 * Paints the ground and the glow itself, with the pattern and the content as children stretched
 * over the whole widget. A change of the alarm accent arrives in follow(), which sets a new target
 * colour and starts the animation; each step stores its colour in m_glow and repaints only the
 * strip the glow covers.
 */
#include "console/widgets/ShellBackground.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"
#include "kit/widgets/TopoPattern.h"

#include <QtCore/QVariantAnimation>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>

namespace zt {

namespace {
QColor glowFor(bool alarm)
{
    return colourAt(alarm ? palette::glowAlarm : palette::glowCalm);
}

// Ease-out, cubic (0, 0, 0.58, 1).
QEasingCurve glowCurve()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
    return curve;
}
} // namespace

ShellBackground::ShellBackground(QWidget* content, QWidget* parent)
    : QWidget(parent), m_glow(glowFor(AlarmAccent::isSet())), m_target(m_glow),
      m_animation(new QVariantAnimation(this)), m_pattern(new TopoPattern(0.08, this)),
      m_content(content)
{
    setObjectName(QStringLiteral("shellBackground"));
    // The pattern spans the whole widget, so it must let the mouse through.
    m_pattern->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_content->setParent(this);
    m_content->raise();

    m_animation->setDuration(glowAnimationMs);
    m_animation->setEasingCurve(glowCurve());
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_glow = value.value<QColor>();
        update(0, 0, width(), glowHeight);
    });
    m_accentSubscription = AlarmAccent::subscribe([this](bool alarm) { follow(alarm); });
}

ShellBackground::~ShellBackground()
{
    // The callback captures this, so it must not outlive the widget.
    AlarmAccent::unsubscribe(m_accentSubscription);
}

void ShellBackground::follow(bool alarm)
{
    const QColor target = glowFor(alarm);
    // Compared with the target, not the colour on screen, so a repeated state does not restart a
    // running animation.
    if (target == m_target)
        return;
    m_target = target;
    m_animation->stop();
    // Starts from the colour shown now: a change back half-way turns round without a jump.
    m_animation->setStartValue(m_glow);
    m_animation->setEndValue(target);
    m_animation->start();
}

void ShellBackground::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor ground = colourAt(palette::pageBackground);
    painter.fillRect(rect(), ground);
    QLinearGradient glow(0, 0, 0, glowHeight);
    glow.setColorAt(0, m_glow);
    // Ending in the ground colour leaves no visible edge at the strip's lower border.
    glow.setColorAt(1, ground);
    painter.fillRect(QRect(0, 0, width(), glowHeight), glow);
}

void ShellBackground::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // There is no layout here, so both children are sized by hand.
    m_pattern->setGeometry(rect());
    m_content->setGeometry(rect());
}

} // namespace zt
