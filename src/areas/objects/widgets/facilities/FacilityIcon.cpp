/*
 * Shows a facility's picture inside a frame that the widget paints itself. The image is a child
 * one pixel smaller on each side, so the border painted below it stays visible. Until there is a
 * picture to show, an icon chosen once from the facility stands in its place.
 */
#include "areas/objects/widgets/facilities/FacilityIcon.h"

#include "base/Palette.h"
#include "kit/components/Surface.h"
#include "kit/widgets/ApiImage.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/RoundedMask.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QBoxLayout>

namespace zt {

namespace {

constexpr qreal kRadius = 12;

// The layout without margins keeps the icon in the middle whatever size the box is given.
QWidget* placeholderBox(const QString& icon, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* centre = new QHBoxLayout(box);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(makeIcon(icon, 24, colourAt(palette::secondaryText), box), 0,
                      Qt::AlignCenter);
    return box;
}

} // namespace

QString FacilityIcon::placeholderIconOf(const MyFacility& facility)
{
    // A virtual object is a part of a device's premises: the floor plan rather than the house.
    return facility.isVirtualObject() ? QStringLiteral("structure") : QStringLiteral("home");
}

FacilityIcon::FacilityIcon(ProviderScope& scope, const MyFacility& facility, QWidget* parent)
    : QWidget(parent), m_placeholder(placeholderIconOf(facility))
{
    setObjectName(QStringLiteral("facilityIcon"));
    setFixedSize(kSide, kSide);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* inside = new QHBoxLayout(this);
    inside->setContentsMargins(1, 1, 1, 1);
    // A facility without an address passes an empty one.
    m_image = new ApiImage(scope, facility.iconUrl.value_or(QString()), this);
    m_image->setObjectName(QStringLiteral("facilityImage"));
    m_image->setFit(BoxFit::cover);
    // Two boxes rather than one shared, since a widget can have only one parent and one place.
    m_image->setPlaceholder(placeholderBox(m_placeholder, m_image));
    m_image->setFallback(placeholderBox(m_placeholder, m_image));
    m_image->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Its own size from the start: the rounded clip is made for the size the picture has.
    m_image->setFixedSize(kSide - 2, kSide - 2);
    inside->addWidget(m_image);
    // One less than the frame's radius, as the image lies one pixel inside it, so the two curves
    // run parallel.
    maskToRoundedRect(*m_image, kRadius - 1);
}

void FacilityIcon::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    // The pen is centred on the path, so half a pixel inwards lets the 1 px border cover whole
    // pixels: the left edge at 0.5 is painted from 0 to 1.
    frame.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    painter.fillPath(frame, colourAt(palette::panelSurface));
    painter.setPen(QPen(colourAt(palette::border), 1));
    painter.drawPath(frame);
}

} // namespace zt
