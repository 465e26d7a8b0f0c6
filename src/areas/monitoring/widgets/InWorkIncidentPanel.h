#pragma once

#include "app/state/ProviderScope.h"
#include "areas/monitoring/Incident.h"

#include <QtWidgets/QWidget>

class QVBoxLayout;

namespace zt {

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

private:
    ProviderScope& m_scope;
    Incident m_incident;
    QVBoxLayout* m_column;
    ObjectEventsSection* m_events;
};

} // namespace zt
