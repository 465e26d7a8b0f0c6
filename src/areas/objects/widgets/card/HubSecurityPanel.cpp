#include "areas/objects/widgets/card/HubSecurityPanel.h"

#include "areas/objects/texts/ObjectAboutTexts.h"
#include "areas/objects/widgets/card/SectionPanel.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

HubSecurityPanel::HubSecurityPanel(const MonitoredObject&, bool busy, QWidget* parent)
    : QWidget(parent), m_title(nullptr), m_busy(busy)
{
    setObjectName(QStringLiteral("hubSecurityPanel"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    m_title = makeLabel(ObjectAboutTexts::hubSecurity(), 15, QFont::DemiBold,
                        colourAt(palette::white), nullptr);
    m_title->setWordWrap(true);
    box->addWidget(new SectionPanel(m_title, this));
}

QString HubSecurityPanel::titleText() const
{
    return m_title->text();
}

} // namespace zt
