#pragma once

#include "areas/dispatch/DispatcherState.h"
#include "areas/dispatch/TeamRowLook.h"
#include "areas/dispatch/widgets/DispatcherPanelActions.h"
#include "areas/dispatch/widgets/TeamListRow.h"
#include "kit/components/Surface.h"

class QLabel;
class QListView;
class QStackedWidget;

namespace zt {

class AlarmQueuePanel;
class DispatcherFilterChip;
class DispatcherPanelHeader;
class DispatcherTabButton;
class TimeSource;

// The card on the right of the dispatcher map, 340 wide: the header with the link badge, the
// error strip while a load or an assignment has failed, the teams and queue tabs with their
// counts, and below them the teams (filtered online or offline, with their tasks) or the
// alarm queue with "Auto-assign".
class DispatcherSidePanel : public Surface
{
public:
    static constexpr int kWidth = 340;

    // The time outlives the panel.
    DispatcherSidePanel(TimeSource& time, DispatcherPanelActions actions,
                        QWidget* parent = nullptr);

    // Shows the state as of the clock: the online rule is read now.
    void showState(const DispatcherState& state, qint64 nowMs, const TimeOfDayStyle& clock);

    DispatcherPanelHeader* header() const { return m_header; }
    QLabel* errorStrip() const { return m_error; }
    DispatcherTabButton* teamsTab() const { return m_teamsTab; }
    DispatcherTabButton* queueTab() const { return m_queueTab; }
    DispatcherFilterChip* onlineChip() const { return m_onlineChip; }
    DispatcherFilterChip* offlineChip() const { return m_offlineChip; }
    QWidget* chips() const { return m_chips; }
    QListView* teamList() const { return m_teamList; }
    const TeamListModel& teamModel() const { return *m_teamModel; }
    // The rows the teams tab lists now, in their order.
    const QList<DispatcherTeam>& teamRows() const { return m_rows; }
    QLabel* noTeamsText() const { return m_noTeams; }
    AlarmQueuePanel* queue() const { return m_queue; }

private:
    void chooseTeam(int row);

    DispatcherPanelActions m_actions;
    DispatcherPanelHeader* m_header;
    QLabel* m_error;
    DispatcherTabButton* m_teamsTab;
    DispatcherTabButton* m_queueTab;
    QWidget* m_chips;
    DispatcherFilterChip* m_onlineChip;
    DispatcherFilterChip* m_offlineChip;
    QStackedWidget* m_pages;
    QWidget* m_teamsPage;
    TeamListModel* m_teamModel;
    TeamListRowDelegate* m_teamDelegate;
    QListView* m_teamList;
    QLabel* m_noTeams;
    AlarmQueuePanel* m_queue;
    QList<DispatcherTeam> m_rows;
};

} // namespace zt
