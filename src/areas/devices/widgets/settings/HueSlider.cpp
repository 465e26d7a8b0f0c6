/*
 * Draws a bar of all hues with a thumb and turns presses, drags and keys into a hue in degrees.
 * User input stores the new hue through setHue and then calls the callback, while setHue on its
 * own reports nothing, so an owner can push a value in without hearing it back. thumbCentre maps
 * the hue to an x, and hueAtPosition maps an x to a hue.
 */
#include "areas/devices/widgets/settings/HueSlider.h"

#include "areas/devices/widgets/settings/CustomColourMixing.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QLinearGradient>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>

namespace zt {

HueSlider::HueSlider(double hue, std::function<void(double)> onHue, QWidget* parent)
    : QWidget(parent), m_hue(hue), m_onHue(std::move(onHue))
{
    setObjectName(QStringLiteral("hueSlider"));
    setFixedHeight(32);
    setMinimumWidth(160);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(QStringLiteral("hue"));
}

void HueSlider::setHue(double hue)
{
    // Stored unclamped: callers must keep it within 0 to 360, since painting divides it by 360 for
    // fromHsvF, which takes 0 to 1.
    m_hue = hue;
    update();
}

double HueSlider::thumbCentre() const
{
    // Hue 90 on a bar 320 px wide stands at x = 80.
    return std::clamp(m_hue / 360.0 * width(), 0.0, double(width()));
}

void HueSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bar = rect();
    QLinearGradient hues(bar.topLeft(), bar.topRight());
    const QColor stops[] = {0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF, 0xFF0000};
    for (int i = 0; i < 7; ++i)
        hues.setColorAt(i / 6.0, stops[i]);
    QPainterPath track;
    track.addRoundedRect(bar, bar.height() / 2, bar.height() / 2);
    painter.fillPath(track, hues);
    // The thumb keeps wholly inside the widget; its centre follows the hue.
    const double radius = height() / 2.0;
    // At hue 0 the centre is 0 but the thumb is drawn at 16, half the height of 32. The minimum
    // width of 160 keeps the lower bound below the upper, as std::clamp requires.
    const double centre = std::clamp(thumbCentre(), radius, width() - radius);
    // Inset by half the 3 px pen, so the outline ends at the widget's edge.
    const QRectF thumb(centre - radius + 1.5, 1.5, 2 * radius - 3, 2 * radius - 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 70));
    painter.drawEllipse(thumb.translated(0, 1.5));
    painter.setBrush(QColor::fromHsvF(float(m_hue / 360.0), 1, 1));
    painter.setPen(QPen(Qt::white, 3));
    painter.drawEllipse(thumb);
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(255, 255, 255, 160), 1.5, Qt::DashLine));
        painter.drawRoundedRect(bar.adjusted(1, 1, -1, -1), radius, radius);
    }
}

void HueSlider::mousePressEvent(QMouseEvent* event)
{
    pick(event->position().x());
}

void HueSlider::mouseMoveEvent(QMouseEvent* event)
{
    // Qt keeps sending moves to the pressed widget when the pointer leaves it; hueAtPosition then
    // holds the hue at the nearer end.
    if (event->buttons() & Qt::LeftButton)
        pick(event->position().x());
}

void HueSlider::keyPressEvent(QKeyEvent* event)
{
    double step = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Right:
        step = 1;
        break;
    case Qt::Key_PageDown:
        step = -10;
        break;
    case Qt::Key_PageUp:
        step = 10;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // The ends do not wrap: 359.5 plus 1 stops at 359.99, the same top that hueAtPosition uses. At
    // an end the callback still runs, with an unchanged hue.
    const double next = std::clamp(m_hue + step, 0.0, 359.99);
    setHue(next);
    if (m_onHue)
        m_onHue(next);
}

void HueSlider::pick(double x)
{
    const double hue = hueAtPosition(x, width());
    // Stored before the callback, so a callback that reads hue() sees the new value.
    setHue(hue);
    if (m_onHue)
        m_onHue(hue);
}

} // namespace zt
