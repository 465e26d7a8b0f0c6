#pragma once

#include "app/state/ProviderScope.h"
#include "areas/monitoring/Incident.h"
#include "areas/monitoring/IncidentRows.h"
#include "kit/screen/Screen.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>
#include <optional>

class QLabel;
class QStackedLayout;
class QVBoxLayout;

namespace zt {

struct IncidentQueueState;
class IncidentQueueModel;
class IncidentQueueTable;
class QueueIncidentPanel;
class Router;
class TakeAllButton;
class TimeSource;

// The page of the monitoring tab "incidents": the queue of new incidents on the left, the one
// the operator picked on the right with the button that takes it into work. It opens the
// incident that the route names, and takes one or all incidents into work.
class IncidentQueueView : public Screen
{
public:
    // onTaken runs after a single take succeeded while the page was still shown.
    IncidentQueueView(ProviderScope& scope, std::function<void()> onTaken,
                      QWidget* parent = nullptr);
    ~IncidentQueueView() override;

    const std::optional<QString>& selectedIncidentId() const { return m_selectedId; }
    void setSelectedIncidentId(const std::optional<QString>& id);
    bool objectEventsExpanded() const { return m_objectEventsExpanded; }

    // The take of the selected incident and the take of all, as their buttons run them.
    void onTakeIncident(const Incident& incident);
    void onTakeAll();

    IncidentQueueModel& model() const { return *m_model; }
    IncidentQueueTable* table() const { return m_table; }
    // The text the body shows over the table while the queue is empty, or empty.
    QString bodyMessage() const;
    // Shown only while the operator may take anything.
    TakeAllButton* takeAllButton() const { return m_takeAll; }
    // The selected incident's panel, or nothing while the panel shows its empty message.
    QueueIncidentPanel* incidentPanel() const { return m_panel; }
    QString panelMessage() const;

protected:
    void start() override;
    void showEvent(QShowEvent* event) override;

private:
    void applyAccent();
    void rebuild(const IncidentQueueState& state);
    // A live step after the list shown is laid over the rows as it is; anything else compares.
    void rebuildAfter(const IncidentQueueState& before, const IncidentQueueState& state);
    // What live messages ask of the selection and the panel waits for one pass before the next
    // paint: a burst of alarms, each opening its incident, selects and shows only the last.
    void refreshPanelSoon();
    void refreshPanelNow();
    // Selects the incident the route names, once the queue holds it.
    void openIncidentOfRoute();
    void selectIncident(const std::optional<QString>& id);
    void refreshPanel();
    void refreshTakeArea();
    void toggleObjectEvents();

    ProviderScope& m_scope;
    TimeSource& m_time;
    Router& m_router;
    std::function<void()> m_onTaken;
    std::optional<QString> m_selectedId;
    bool m_objectEventsExpanded = true;
    std::optional<QString> m_lastOpenedKey;
    bool m_panelRefreshPosted = false;

    IncidentQueueModel* m_model;
    // The list the model shows, shared with the state it came from: a step applies to it only.
    IncidentRows m_shownItems;
    IncidentQueueTable* m_table;
    QLabel* m_bodyMessage;
    TakeAllButton* m_takeAll;
    QStackedLayout* m_panelPages;
    QLabel* m_panelMessage;
    QVBoxLayout* m_panelHolder;
    QueueIncidentPanel* m_panel = nullptr;
    QString m_panelObjectNumber;
    Subscription m_canProcessObject;
};

} // namespace zt
