/*
 * Puts a facility's arm state, an online dot and the connection text in one row. All of it is read
 * from the facility once, in the constructor, so a changed facility needs a new line. Mouse events
 * pass through to the widget underneath.
 */
#include "areas/objects/widgets/facilities/FacilityStatusLine.h"

#include "areas/objects/facilities/FacilityLook.h"
#include "areas/objects/texts/FacilityTexts.h"
#include "areas/objects/widgets/facilities/FacilityTextLine.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>

namespace zt {

namespace {

constexpr int kDot = 6;

} // namespace

FacilityStatusLine::FacilityStatusLine(const MyFacility& facility, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("facilityStatusLine"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);

    m_status = makeFacilityTextLine(facilityStatusText(facility), 12, QFont::DemiBold,
                                    colourAt(facilityStateColour(facility.armState)), this);
    m_status->setObjectName(QStringLiteral("facilityStatusText"));
    // As wide as its whole text and no wider, so that the dot follows the words; when the tile
    // is narrow the state keeps the larger share.
    m_status->setMaximumWidth(m_status->fontMetrics().horizontalAdvance(m_status->fullText()) + 2);
    // The stretch of 3 against 1 favours the state over the connection text, up to the maximum
    // width set above.
    row->addWidget(m_status, 3);

    auto* dot = new Surface(this);
    dot->setObjectName(QStringLiteral("facilityOnlineDot"));
    dot->setFixedSize(kDot, kDot);
    // Half the side, which turns the square into a circle.
    dot->setRadius(kDot / 2.0);
    dot->setFill(colourAt(facility.online ? palette::accentBlue : palette::accentRed));
    // Kept as a plain widget, so that the header does not need Surface.
    m_dot = dot;
    row->addWidget(dot, 0, Qt::AlignVCenter);

    m_connection =
        makeFacilityTextLine(facility.online ? FacilityTexts::online() : FacilityTexts::offline(),
                             12, QFont::Normal, colourAt(palette::secondaryText), this);
    m_connection->setObjectName(QStringLiteral("facilityConnection"));
    row->addWidget(m_connection, 1);
}

QColor FacilityStatusLine::dotColour() const
{
    // The cast holds because the constructor stores nothing but a Surface here.
    return static_cast<Surface*>(m_dot)->fill();
}

} // namespace zt
