/*
 * Lays a title that takes the spare width beside a refresh button, and lets the owner switch that
 * button off while a load runs.
 */
#include "areas/objects/widgets/facilities/SpacesPanelHeader.h"

#include "areas/objects/texts/FacilityTexts.h"
#include "areas/objects/widgets/list/ToolbarButton.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

SpacesPanelHeader::SpacesPanelHeader(bool loading, std::function<void()> onRefresh, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("spacesPanelHeader"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(20, 12, 12, 12);
    row->setSpacing(12);
    m_title =
        makeLabel(FacilityTexts::title(), 18, QFont::DemiBold, colourAt(palette::white), this);
    m_title->setObjectName(QStringLiteral("spacesTitle"));
    row->addWidget(m_title, 1);
    m_refresh = new ToolbarButton(FacilityTexts::refresh(), QStringLiteral("refresh"),
                                  std::move(onRefresh), false, this);
    m_refresh->setObjectName(QStringLiteral("spacesRefresh"));
    row->addWidget(m_refresh, 0);
    // Goes through the same setter as later changes, so the button has to exist by now.
    setLoading(loading);
}

// Active is the opposite of loading: the button works again as soon as the owner reports false.
void SpacesPanelHeader::setLoading(bool loading)
{
    m_refresh->setActive(!loading);
}

} // namespace zt
