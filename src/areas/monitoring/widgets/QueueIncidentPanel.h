#pragma once

#include "app/state/ProviderScope.h"
#include "areas/monitoring/Incident.h"

#include <QtWidgets/QWidget>

#include <functional>

namespace zt {

class IncidentDetailsPanel;
class IncidentHeader;
class IncidentObjectEventsView;
class ObjectEventsSection;
class Surface;

// The right-hand side of the queue for one incident: its header (the object's facts, its
// commands, how long it has waited), its object's notes, layouts and devices, the bar that
// opens and closes its object's events, and the button that takes it into work.
class QueueIncidentPanel : public QWidget
{
public:
    struct Actions
    {
        std::function<void()> onTake;
        std::function<void()> onToggleObjectEvents;
    };

    // The scope outlives the panel.
    QueueIncidentPanel(ProviderScope& scope, const Incident& incident, bool objectEventsExpanded,
                       bool canTake, Actions actions, QWidget* parent = nullptr);

    const Incident& incident() const { return m_incident; }
    // Another incident, or the same one changed, in the panel as it stands: the operator's
    // choices (the events open or closed, the take area) stay.
    void setIncident(const Incident& incident);
    void setObjectEventsExpanded(bool expanded);
    void setCanTake(bool canTake);
    // The take button in the accent of the moment.
    void setAccent(const QColor& accent);

    bool showsTakeArea() const;
    Surface* takeButton() const { return m_takeButton; }
    Surface* objectEventsBar() const;
    bool objectEventsExpanded() const { return m_expanded; }
    QString arrowIcon() const;
    IncidentHeader* header() const { return m_header; }
    IncidentDetailsPanel* detailsPanel() const { return m_details; }
    IncidentObjectEventsView* objectEventsView() const { return m_eventsView; }

private:
    void showIncident();

    Incident m_incident;
    bool m_expanded;
    IncidentHeader* m_header;
    IncidentDetailsPanel* m_details;
    ObjectEventsSection* m_events;
    IncidentObjectEventsView* m_eventsView;
    QWidget* m_takeArea;
    Surface* m_takeButton;
};

} // namespace zt
