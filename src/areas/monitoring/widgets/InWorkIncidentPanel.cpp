#include "areas/monitoring/widgets/InWorkIncidentPanel.h"

#include "areas/monitoring/widgets/IncidentListParts.h"
#include "areas/monitoring/widgets/ObjectEventsSection.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>

namespace zt {

namespace {

constexpr quint32 kDivider = 0xFF1A2C3E;
constexpr quint32 kEventsBarFill = 0xFF122032;

} // namespace

InWorkIncidentPanel::InWorkIncidentPanel(ProviderScope& scope, const Incident& incident,
                                         bool objectEventsExpanded,
                                         std::function<void()> onToggleObjectEvents,
                                         QWidget* parent)
    : QWidget(parent), m_scope(scope), m_incident(incident)
{
    setObjectName(QStringLiteral("inWorkIncidentPanel"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    m_column->addWidget(incidentlist::divider(kDivider, this));
    m_events = new ObjectEventsSection(colourAt(kEventsBarFill), QColor(), objectEventsExpanded,
                                       std::move(onToggleObjectEvents), this);
    m_column->addWidget(m_events, 1);
}

void InWorkIncidentPanel::setIncident(const Incident& incident)
{
    if (incident == m_incident)
        return;
    m_incident = incident;
}

void InWorkIncidentPanel::setObjectEventsExpanded(bool expanded)
{
    m_events->setExpanded(expanded);
}

} // namespace zt
