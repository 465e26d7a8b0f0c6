/*
 * Paints a rounded box from a few stored colours and sizes and turns mouse and key events into one
 * callback. Setters store a value and ask for a repaint; those that affect pressing also refresh
 * the cursor. A completed click and an accepted key both end in press(), and isPressable() gates
 * the cursor, the highlight and the press alike. The free functions at the end build the colours,
 * labels and icons that go on such boxes.
 */
#include "kit/components/Surface.h"

#include "kit/widgets/AppIcon.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace zt {

Surface::Surface(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_Hover);
}

void Surface::setFill(const QColor& fill)
{
    m_fill = fill;
    update();
}

void Surface::setBorder(const QColor& colour, int width)
{
    m_borderColour = colour;
    m_borderWidth = width;
    update();
}

void Surface::setRadius(qreal radius)
{
    m_radius = radius;
    update();
}

void Surface::setHoverOverlay(const QColor& overlay)
{
    m_hoverOverlay = overlay;
    update();
}

void Surface::setUnderline(const QColor& colour, int height)
{
    m_underline = colour;
    m_underlineHeight = height;
    update();
}

// An empty function makes the box unpressable, whatever setPressable() said; refreshing the cursor
// here keeps the pointing hand in step.
void Surface::setOnPress(std::function<void()> onPress)
{
    m_onPress = std::move(onPress);
    refreshCursor();
}

void Surface::setPressable(bool pressable)
{
    m_pressable = pressable;
    refreshCursor();
}

// Sets the Tab focus policy that keyPressEvent() checks. A fully transparent colour still lets the
// box take focus but draws no ring.
void Surface::setKeyboardFocusRing(const QColor& ring)
{
    m_focusRing = ring;
    setFocusPolicy(Qt::TabFocus);
    update();
}

void Surface::refreshCursor()
{
    if (isPressable())
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    update();
}

void Surface::press()
{
    if (!isPressable())
        return;
    // The callback may replace this very box; keep a copy that outlives it.
    const std::function<void()> onPress = m_onPress;
    onPress();
}

void Surface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen is centred on its path, so half the border would fall outside the widget. With a width
    // of 1 the box moves in by 0.5 on each side and the whole stroke stays visible.
    const qreal inset = m_borderWidth / 2.0;
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    QPainterPath path;
    path.addRoundedRect(box, m_radius, m_radius);
    painter.fillPath(path, m_fill);
    // Hover is tracked even while the box can't be pressed, so the highlight appears as soon as it
    // becomes pressable under the pointer.
    if (m_hovered && isPressable())
        painter.fillPath(path, m_hoverOverlay);
    if (m_borderWidth > 0 && m_borderColour.alpha() > 0) {
        painter.setPen(QPen(m_borderColour, m_borderWidth));
        painter.drawPath(path);
    }
    if (hasFocus() && m_focusRing.alpha() > 0) {
        const QRectF ring = QRectF(rect()).adjusted(1, 1, -1, -1);
        painter.setPen(QPen(m_focusRing, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(ring, m_radius, m_radius);
    }
    if (m_underlineHeight > 0)
        painter.fillRect(QRect(0, height() - m_underlineHeight, width(), m_underlineHeight),
                         m_underline);
}

void Surface::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    m_hovered = true;
    update();
}

void Surface::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    m_hovered = false;
    update();
}

void Surface::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press makes this box receive the release too. Other presses go to QWidget,
    // which ignores them so that the parent can take them.
    if (event->button() == Qt::LeftButton && isPressable()) {
        m_pressed = true;
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void Surface::mouseReleaseEvent(QMouseEvent* event)
{
    // Clears the flag whatever the outcome, so a release outside the box cancels the click and
    // can't complete a later one.
    const bool wasPressed = std::exchange(m_pressed, false);
    if (event->button() == Qt::LeftButton && wasPressed &&
        rect().contains(event->position().toPoint())) {
        // Everything on the event and the members is done before press(), because the callback may
        // delete this box.
        event->accept();
        press();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void Surface::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Only keys meant for the box itself: a box that takes no keyboard (a field's frame, say)
    // is pressed by the mouse alone, and an Enter that a field inside the box passed on (a
    // field that has just sent its form and closed it) must not press the box as well.
    QWidget* focused = QApplication::focusWidget();
    // Qt hands an unaccepted key from a focused child up to its parents; this tells such a key
    // from one sent to the box itself.
    const bool fromInside = focused && focused != this && isAncestorOf(focused);
    if (isPressable() && (focusPolicy() & Qt::TabFocus) && !fromInside &&
        (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        event->accept();
        press();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Surface::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void Surface::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

// Takes 0xAARRGGBB. QColor::fromRgba() keeps the alpha byte, which the QColor(QRgb) constructor
// would drop.
QColor colourAt(quint32 argb, qreal opacity)
{
    return withOpacity(QColor::fromRgba(argb), opacity);
}

// Scales the alpha the colour already has instead of replacing it: half-transparent at 0.5 becomes
// 0.25.
QColor withOpacity(QColor colour, qreal opacity)
{
    colour.setAlphaF(colour.alphaF() * opacity);
    return colour;
}

QColor blendColours(const QColor& from, const QColor& to, qreal progress)
{
    const qreal t = std::clamp(progress, 0.0, 1.0);
    // The cast cuts off the fraction, so adding 0.5 rounds to the nearest: 0 to 255 at 0.25 gives
    // 63.75, then 64.25, then 64.
    auto mix = [t](int a, int b) { return int(a + (b - a) * t + 0.5); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                  mix(from.blue(), to.blue()), mix(from.alpha(), to.alpha()));
}

QLabel* makeLabel(const QString& text, int pixelSize, int weight, const QColor& colour,
                  QWidget* parent, qreal letterSpacing)
{
    auto* label = new QLabel(parent);
    // Plain text unless a label asks for rich text itself: a label guesses rich text from the
    // text, and a name from the service such as "<img src=…>" would be obeyed.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    if (letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    // Clicks go to the surface underneath.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// Reads the same palette role that makeLabel() writes; a colour set through a style sheet would
// not be found here.
QColor labelColour(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

AppIcon* makeIcon(const QString& name, double size, const QColor& colour, QWidget* parent)
{
    auto* icon = new AppIcon(AppIconData{name}, size, colour, parent);
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    return icon;
}

} // namespace zt
