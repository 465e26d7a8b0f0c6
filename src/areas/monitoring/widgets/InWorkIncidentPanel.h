#pragma once

#include "app/state/ProviderScope.h"
#include "areas/monitoring/Incident.h"

#include <QtWidgets/QWidget>

namespace zt {

class IncidentDetailsPanel;
class IncidentHeader;
class IncidentObjectEventsView;
class ObjectEventsSection;

// The middle of the page of incidents in work for the one picked: its header with the times and
// the object's commands, the object's notes, layouts and devices, and its object's recent events
// under a bar that opens and closes them. Made once; another incident picked replaces what it
// shows.
class InWorkIncidentPanel : public QWidget
{
public:
    InWorkIncidentPanel(ProviderScope& scope, const Incident& incident, bool objectEventsExpanded,
                        std::function<void()> onToggleObjectEvents, QWidget* parent = nullptr);

    const Incident& incident() const { return m_incident; }
    void setIncident(const Incident& incident);
    void setObjectEventsExpanded(bool expanded);
    ObjectEventsSection* objectEvents() const { return m_events; }
    IncidentHeader* header() const { return m_header; }
    IncidentDetailsPanel* details() const { return m_details; }
    IncidentObjectEventsView* objectEventsView() const { return m_eventsView; }

private:
    ProviderScope& m_scope;
    Incident m_incident;
    IncidentHeader* m_header;
    IncidentDetailsPanel* m_details;
    ObjectEventsSection* m_events;
    IncidentObjectEventsView* m_eventsView;
};

} // namespace zt
