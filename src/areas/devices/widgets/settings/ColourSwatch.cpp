/*
 * Paints one colour circle with its caption and turns a left click or a confirming key into one
 * callback. The owner pushes colour, selection and enabled state in through setState, and painting
 * reads those stored fields. Mouse and keyboard both end in tap, which tests the enabled flag and
 * changes no state itself: a tapped swatch looks the same until setState is called again.
 */
#include "areas/devices/widgets/settings/ColourSwatch.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"
#include "kit/widgets/SvgDrawing.h"

#include <QtGui/QConicalGradient>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

namespace zt {

ColourSwatch::ColourSwatch(const QString& label, std::optional<QColor> colour, bool isCustom,
                           std::function<void()> onTap, QWidget* parent)
    : QWidget(parent), m_label(label), m_colour(colour), m_isCustom(isCustom),
      m_onTap(std::move(onTap))
{
    setObjectName(QStringLiteral("colourSwatch"));
    setMinimumSize(56, 76);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(label);
}

void ColourSwatch::setState(std::optional<QColor> colour, bool selected, bool enabled)
{
    m_colour = colour;
    m_selected = selected;
    m_enabled = enabled;
    setFocusPolicy(enabled ? Qt::StrongFocus : Qt::NoFocus);
    setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

QString ColourSwatch::iconName() const
{
    // Selection wins over the custom mark, so a selected custom swatch shows the check. An
    // unselected custom swatch keeps the pipette even once it has a colour.
    if (m_selected)
        return QStringLiteral("checkCircle");
    if (m_isCustom)
        return QStringLiteral("pipette");
    return {};
}

void ColourSwatch::tap()
{
    // Both input paths rely on this test: the widget stays enabled for Qt, so mouse events still
    // arrive while m_enabled is false.
    if (m_enabled && m_onTap)
        m_onTap();
}

void ColourSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!m_enabled)
        painter.setOpacity(0.4);
    const QRectF circle((width() - 48) / 2.0, 2, 48, 48);
    painter.setPen(Qt::NoPen);
    if (m_colour) {
        painter.setBrush(*m_colour);
    } else {
        // The seven stops sit at 0, 1/6 and so on up to 1; red stands at both ends so that the
        // wheel closes without a seam.
        QConicalGradient wheel(circle.center(), 0);
        const QColor stops[] = {0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF,
                                0x0000FF, 0xFF00FF, 0xFF0000};
        for (int i = 0; i < 7; ++i)
            wheel.setColorAt(i / 6.0, stops[i]);
        painter.setBrush(wheel);
    }
    painter.drawEllipse(circle);
    painter.setBrush(Qt::NoBrush);
    if (m_selected) {
        // A pen straddles its path, so the 3 px ring is inset by 1.5 to end on the circle's edge;
        // the 1 px outline below is inset by 0.5 likewise.
        painter.setPen(QPen(colourAt(accentColour()), 3));
        painter.drawEllipse(circle.adjusted(1.5, 1.5, -1.5, -1.5));
    } else {
        painter.setPen(QPen(colourAt(palette::white, 0.25), 1));
        painter.drawEllipse(circle.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    const QString icon = iconName();
    if (!icon.isEmpty()) {
        // This is HSL lightness: white (1.0) gets dark ink, pure yellow (0.5) still gets white.
        // The hue wheel, having no colour, gets white too.
        const bool light = m_colour && m_colour->lightnessF() > 0.6;
        const QColor ink = light ? QColor(0x10, 0x13, 0x19) : QColor(Qt::white);
        const QPixmap drawn =
            svg::tintedAssetPixmap(QStringLiteral("assets/icons/") + icon + QStringLiteral(".svg"),
                                   ink, 22, devicePixelRatioF());
        if (!drawn.isNull())
            painter.drawPixmap(QPointF(circle.center() - QPointF(11, 11)), drawn);
    }
    if (hasFocus()) {
        painter.setPen(QPen(colourAt(palette::white, 0.7), 1.5, Qt::DashLine));
        painter.drawEllipse(circle.adjusted(-3, -3, 3, 3));
    }
    QFont font = this->font();
    font.setPixelSize(12);
    font.setWeight(m_selected ? QFont::DemiBold : QFont::Normal);
    painter.setFont(font);
    painter.setPen(m_enabled ? colourAt(palette::white) : colourAt(palette::secondaryText));
    painter.drawText(QRectF(0, 54, width(), height() - 54), Qt::AlignHCenter | Qt::AlignTop,
                     painter.fontMetrics().elidedText(m_label, Qt::ElideRight, width()));
}

void ColourSwatch::mouseReleaseEvent(QMouseEvent* event)
{
    // The release must land inside the widget, so dragging off before letting go cancels the tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        tap();
}

void ColourSwatch::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter) {
        tap();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace zt
