#pragma once

#include "areas/monitoring/Incident.h"

#include <QtWidgets/QWidget>

#include <functional>

class QLabel;

namespace zt {

class AppIcon;
class ElapsedTimeText;
class IncidentIndicatorStrip;
class Surface;
class TimeSource;

// The right-hand side of the queue for one incident: what and where it is, how long it has
// waited, its indicators, the bar that opens and closes its object's events, and the button
// that takes it into work.
class QueueIncidentPanel : public QWidget
{
public:
    struct Actions
    {
        std::function<void()> onTake;
        std::function<void()> onToggleObjectEvents;
    };

    // The time outlives the panel.
    QueueIncidentPanel(const Incident& incident, TimeSource& time, bool objectEventsExpanded,
                       bool canTake, Actions actions, QWidget* parent = nullptr);

    const Incident& incident() const { return m_incident; }
    // Another incident, or the same one changed, in the panel as it stands: the operator's
    // choices (the events open or closed, the take area) stay.
    void setIncident(const Incident& incident);
    void setObjectEventsExpanded(bool expanded);
    void setCanTake(bool canTake);
    // The take button and the waiting time in the accent of the moment.
    void setAccent(const QColor& accent);

    bool showsTakeArea() const;
    Surface* takeButton() const { return m_takeButton; }
    Surface* objectEventsBar() const { return m_eventsBar; }
    bool objectEventsExpanded() const { return m_expanded; }
    QString arrowIcon() const;
    QString titleText() const;
    QString addressText() const;
    QLabel* titleLabel() const { return m_title; }
    QLabel* addressLabel() const { return m_address; }
    ElapsedTimeText* elapsedTime() const { return m_elapsed; }
    IncidentIndicatorStrip* indicatorStrip() const { return m_indicators; }

private:
    void showIncident();

    Incident m_incident;
    bool m_expanded;
    QLabel* m_title;
    QLabel* m_address;
    ElapsedTimeText* m_elapsed;
    IncidentIndicatorStrip* m_indicators;
    Surface* m_eventsBar;
    AppIcon* m_arrow;
    QWidget* m_eventsArea;
    QWidget* m_takeArea;
    Surface* m_takeButton;
};

} // namespace zt
