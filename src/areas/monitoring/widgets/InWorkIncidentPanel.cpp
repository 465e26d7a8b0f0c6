/*
 * Stacks a header, a details panel and a collapsible events section for one incident, with
 * dividers between them. The children are made once and live as long as the panel; setIncident
 * hands another incident to those that show it. Whether the events are open is decided by the
 * owner, which passes the first value in and later ones through setObjectEventsExpanded.
 */
#include "areas/monitoring/widgets/InWorkIncidentPanel.h"

#include "areas/monitoring/widgets/IncidentDetailsPanel.h"
#include "areas/monitoring/widgets/IncidentHeader.h"
#include "areas/monitoring/widgets/IncidentListParts.h"
#include "areas/monitoring/widgets/IncidentObjectEventsView.h"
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
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_header = new IncidentHeader(scope, IncidentHeader::Form::work, incident, this);
    // The header, the details and the events section all get stretch 1, so none is favoured when
    // spare height is shared out.
    column->addWidget(m_header, 1);
    column->addWidget(incidentlist::divider(kDivider, this));
    m_details = new IncidentDetailsPanel(scope, incident, this);
    column->addWidget(m_details, 1);
    column->addWidget(incidentlist::divider(kDivider, this));
    m_events = new ObjectEventsSection(colourAt(kEventsBarFill), QColor(), objectEventsExpanded,
                                       std::move(onToggleObjectEvents), this);
    m_eventsView = new IncidentObjectEventsView(scope, incident);
    m_events->setContent(m_eventsView);
    column->addWidget(m_events, 1);
}

void InWorkIncidentPanel::setIncident(const Incident& incident)
{
    // The page calls this at every rebuild of its list, so an equal incident stops here and the
    // children keep what they show.
    if (incident == m_incident)
        return;
    m_incident = incident;
    m_header->setIncident(incident);
    m_details->setIncident(incident);
    m_eventsView->setIncident(incident);
}

// A press on the events bar only runs the callback given at construction; the page flips its own
// flag there and comes back through here to open or close the section.
void InWorkIncidentPanel::setObjectEventsExpanded(bool expanded)
{
    m_events->setExpanded(expanded);
}

} // namespace zt
