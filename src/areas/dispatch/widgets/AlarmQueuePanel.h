#pragma once

#include "areas/dispatch/DispatcherState.h"
#include "areas/dispatch/widgets/AlarmQueueRow.h"
#include "areas/dispatch/widgets/DispatcherPanelActions.h"

#include <QtWidgets/QWidget>

class QLabel;
class QListView;

namespace zt {

class AppIcon;
class SmallLoadingIndicator;
class SmallSpinner;
class Surface;
class TimeSource;
class TooltipIconButton;

// The queue tab: while the first answer of a load is awaited with nothing to show, one centred
// progress indicator; otherwise "Alarm queue" with its refresh button, the alarms (or "The
// queue is empty"), and the full-width "Auto-assign" button, enabled only with an alarm chosen
// while no assignment runs, which shows a spinner and "Assigning..." while one does.
class AlarmQueuePanel : public QWidget
{
public:
    // The time outlives the panel.
    AlarmQueuePanel(TimeSource& time, QWidget* parent = nullptr);

    void setActions(const DispatcherPanelActions& actions) { m_actions = actions; }
    void setQueue(const DispatcherState& state, quint32 accent);

    SmallLoadingIndicator* loading() const { return m_loading; }
    QListView* list() const { return m_list; }
    const AlarmQueueModel& model() const { return *m_model; }
    QLabel* emptyText() const { return m_empty; }
    Surface* autoAssignButton() const { return m_button; }
    QLabel* autoAssignLabel() const { return m_buttonLabel; }
    SmallSpinner* autoAssignSpinner() const { return m_spinner; }
    TooltipIconButton* refreshButton() const { return m_refresh; }

private:
    void choose(int row);

    DispatcherPanelActions m_actions;
    QList<DispatcherAlarm> m_alarms;
    SmallLoadingIndicator* m_loading;
    QWidget* m_content;
    TooltipIconButton* m_refresh;
    AlarmQueueModel* m_model;
    QListView* m_list;
    QLabel* m_empty;
    Surface* m_button;
    AppIcon* m_buttonIcon;
    SmallSpinner* m_spinner;
    QLabel* m_buttonLabel;
};

} // namespace zt
