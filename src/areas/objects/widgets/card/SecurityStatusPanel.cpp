/*
 * Centres a status icon, the state's name and the object line in a column on a translucent rounded
 * box. The text sizes, margins and gaps are worked out from the scale once, in the constructor,
 * while fitIcon() sizes the icon again on each resize and each setHeightBounded() call. A new
 * state or object goes through setObject(), which changes the existing widgets and so keeps the
 * icon alive.
 */
#include "areas/objects/widgets/card/SecurityStatusPanel.h"

#include "areas/objects/ControlTabRules.h"
#include "base/Palette.h"
#include "kit/SecurityStatusLook.h"
#include "kit/components/LineClampedText.h"
#include "kit/components/LineHeight.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AnimatedStatusIcon.h"

#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>

namespace zt {

// The object line shows the address when the name is empty. setObject() makes the same choice, so
// the two must change together.
SecurityStatusPanel::SecurityStatusPanel(TimeSource& time, const MonitoredObject& object,
                                         SecurityStatusView status, double scale, QWidget* parent)
    : QFrame(parent), m_scale(scale), m_icon(new AnimatedStatusIcon(time, status, kMinIcon, this)),
      m_status(makeLabel(securityStatusLabel(status), int(std::lround(22 * scale)), QFont::DemiBold,
                         colourAt(palette::white), this)),
      m_object(new LineClampedText(object.name.isEmpty() ? object.address : object.name, 2, this))
{
    setObjectName(QStringLiteral("securityStatusPanel"));
    setMinimumHeight(int(std::lround(240 * scale)));
    const int side = int(std::lround(32 * scale));
    const int ends = int(std::lround(48 * scale));
    // Set on the widget and not on the layout, because fitIcon() measures contentsRect(), which
    // leaves out widget margins but not layout margins.
    setContentsMargins(side, ends, side, ends);

    m_status->setAlignment(Qt::AlignCenter);
    m_status->setWordWrap(true);
    setLineHeight(*m_status, 1.25);
    QFont font = m_object->font();
    // The name under the state stays readable in the smallest window.
    font.setPixelSize(controlTabTextSize(14, scale));
    m_object->setFont(font);
    QPalette colours = m_object->palette();
    colours.setColor(QPalette::WindowText, colourAt(palette::secondaryText));
    m_object->setPalette(colours);
    m_object->setAlignment(Qt::AlignCenter);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addStretch(1);
    column->addWidget(m_icon, 0, Qt::AlignHCenter);
    column->addSpacing(int(std::lround(28 * scale)));
    column->addWidget(m_status);
    column->addSpacing(int(std::lround(8 * scale)));
    column->addWidget(m_object);
    column->addStretch(1);
}

// Takes the smaller of 45 % of the height and 30 % of the width, then keeps it within kMinIcon and
// kMaxIcon. For 400 by 200 that is min(90, 120) = 90; for 400 with no height, min(104, 120) = 104;
// a width of 100 gives 30, raised to 56.
double SecurityStatusPanel::iconSizeFor(double width, std::optional<double> height)
{
    const double byHeight = height ? 0.45 * *height : kUnboundedHeightIcon;
    return std::clamp(std::min(byHeight, 0.3 * width), kMinIcon, kMaxIcon);
}

void SecurityStatusPanel::setHeightBounded(bool bounded)
{
    m_heightBounded = bounded;
    // Refitted at once, since changing the flag brings no resize event of its own.
    fitIcon();
}

void SecurityStatusPanel::setObject(const MonitoredObject& object, SecurityStatusView status)
{
    m_icon->setStatus(status);
    m_status->setText(securityStatusLabel(status));
    m_object->setFullText(object.name.isEmpty() ? object.address : object.name);
}

QString SecurityStatusPanel::statusText() const
{
    return labelPlainText(*m_status);
}

QString SecurityStatusPanel::objectText() const
{
    return m_object->fullText();
}

void SecurityStatusPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    fitIcon();
}

// When the height is unbounded it is left out of the sum, so the panel's current height has no say
// in the icon's size.
void SecurityStatusPanel::fitIcon()
{
    const QRect inner = contentsRect();
    m_icon->setIconSize(iconSizeFor(
        inner.width(), m_heightBounded ? std::optional<double>(inner.height()) : std::nullopt));
}

void SecurityStatusPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colourAt(palette::white, 0.15), 1));
    painter.setBrush(colourAt(palette::black, 0.10));
    // Inset by half the pen's width, so the 1 px border falls on whole pixels inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

} // namespace zt
