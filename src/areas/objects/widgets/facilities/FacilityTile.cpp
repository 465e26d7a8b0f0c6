/*
 * Builds a pressable tile from a facility: the picture at the left, three lines of text in the
 * middle and an arrow at the right. The tile keeps its own copy of the facility, and its parts are
 * filled from that copy once, during construction. The text lines let mouse events through, so a
 * press on them reaches the tile.
 */
#include "areas/objects/widgets/facilities/FacilityTile.h"

#include "areas/objects/facilities/FacilityLook.h"
#include "areas/objects/widgets/facilities/FacilityIcon.h"
#include "areas/objects/widgets/facilities/FacilityStatusLine.h"
#include "areas/objects/widgets/facilities/FacilityTextLine.h"
#include "base/Palette.h"
#include "kit/components/OutsideText.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>

namespace zt {

// The facility is moved into the member first, so everything below reads m_facility and not the
// emptied parameter.
FacilityTile::FacilityTile(ProviderScope& scope, MyFacility facility, std::function<void()> onTap,
                           QWidget* parent)
    : Surface(parent), m_facility(std::move(facility))
{
    setObjectName(QStringLiteral("facilityTile"));
    setFill(colourAt(palette::panelSurface));
    setBorder(colourAt(palette::panelBorder));
    setRadius(12);
    setHoverOverlay(colourAt(palette::white, 0.04));
    setKeyboardFocusRing(colourAt(palette::accentBlue));
    setOnPress(std::move(onTap));
    // The full title, since the line in the tile may be cut.
    setToolTip(plainToolTip(facilityTitle(m_facility)));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 12, 12, 12);
    row->setSpacing(12);
    m_icon = new FacilityIcon(scope, m_facility, this);
    row->addWidget(m_icon, 0, Qt::AlignVCenter);

    // Made without a parent, as addLayout below hands it over to the row.
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    m_title = makeFacilityTextLine(facilityTitle(m_facility), 16, QFont::DemiBold,
                                   colourAt(palette::white), this);
    m_title->setObjectName(QStringLiteral("facilityTitle"));
    column->addWidget(m_title);
    // The device id stands in only when there is no address at all.
    const QString subtitle = m_facility.address.value_or(m_facility.deviceId);
    m_subtitle =
        makeFacilityTextLine(subtitle, 12, QFont::Normal, colourAt(palette::secondaryText), this);
    m_subtitle->setObjectName(QStringLiteral("facilitySubtitle"));
    column->addWidget(m_subtitle);
    m_status = new FacilityStatusLine(m_facility, this);
    column->addWidget(m_status);
    // The only part with a stretch, so the texts take all the width that the icon and the arrow
    // leave.
    row->addLayout(column, 1);

    row->addWidget(
        makeIcon(QStringLiteral("altArrowRight"), 20, colourAt(palette::secondaryText), this), 0,
        Qt::AlignVCenter);
}

} // namespace zt
