#pragma once

#include "app/state/ProviderScope.h"
#include "kit/screen/Screen.h"

#include <QtCore/QString>

#include <memory>
#include <optional>

class QLabel;
class QStackedLayout;
class QVBoxLayout;

namespace zt {

struct InWorkIncidentsState;
class FinishAllButton;
class IncidentQueueModel;
class IncidentQueueTable;
class InWorkIncidentPanel;
class IncidentSidePanel;
class ResponderStatusOverrides;
class TimeSource;

// The page of the monitoring tab "active": the incidents taken into work on the left, the one
// picked in the middle, and on the right who is told and who goes, with the completion at its
// foot. The selection lives in the list's state, so it is there again when the page comes back.
class InWorkIncidentsView : public Screen
{
public:
    explicit InWorkIncidentsView(ProviderScope& scope, QWidget* parent = nullptr);
    ~InWorkIncidentsView() override;

    // The bulk completion, as its button runs it: asks first, then completes every incident in
    // work with the first cause and says how that went.
    void onFinishAll();

    IncidentQueueModel& model() const { return *m_model; }
    IncidentQueueTable* table() const { return m_table; }
    // Shown only while the operator may process anything.
    FinishAllButton* finishAllButton() const { return m_finishAll; }
    // The text the body shows over the table while the list is empty, or empty.
    QString bodyMessage() const;
    // The middle panel's text while no incident is selected, or empty.
    QString panelMessage() const;
    QWidget* middlePanel() const { return m_middle; }
    // The selected incident's middle panel, or nothing while no incident is selected.
    InWorkIncidentPanel* incidentPanel() const { return m_panel; }
    bool objectEventsExpanded() const { return m_objectEventsExpanded; }
    IncidentSidePanel* sidePanel() const { return m_side; }

protected:
    void start() override;

private:
    void rebuild(const InWorkIncidentsState& state);
    void refreshMiddle(const InWorkIncidentsState& state);
    void applyAccent();
    void select(const QString& incidentId);
    void toggleObjectEvents();

    ProviderScope& m_scope;
    TimeSource& m_time;
    IncidentQueueModel* m_model;
    IncidentQueueTable* m_table;
    QLabel* m_bodyMessage;
    FinishAllButton* m_finishAll;
    QStackedLayout* m_middlePages;
    QLabel* m_middleMessage;
    QWidget* m_middle;
    InWorkIncidentPanel* m_panel = nullptr;
    // The statuses the operator chose here; they go with the page.
    std::unique_ptr<ResponderStatusOverrides> m_overrides;
    IncidentSidePanel* m_side;
    // Open each time the page is made.
    bool m_objectEventsExpanded = true;
};

} // namespace zt
