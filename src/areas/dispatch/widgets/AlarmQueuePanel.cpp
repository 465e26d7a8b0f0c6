/*
 * Builds the queue tab once in the constructor and then refreshes it from a whole DispatcherState
 * in setQueue. The state's alarms are kept in m_alarms and turned into looks for the list model in
 * the same order, so a row number serves both. User input goes the other way: a chosen row, the
 * refresh button and the assign button call the matching function in m_actions, and the panel
 * itself changes no state.
 */
#include "areas/dispatch/widgets/AlarmQueuePanel.h"

#include "areas/dispatch/texts/DispatcherPanelTexts.h"
#include "areas/dispatch/widgets/PanelList.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"
#include "kit/components/TooltipIconButton.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/SmallLoadingIndicator.h"
#include "kit/widgets/SmallSpinner.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>

namespace zt {

AlarmQueuePanel::AlarmQueuePanel(TimeSource& time, QWidget* parent) : QWidget(parent)
{
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    // The indicator and m_content share this layout with equal stretch, and setQueue shows exactly
    // one of them, so whichever is visible fills the panel.
    m_loading = new SmallLoadingIndicator(time, this);
    stack->addWidget(m_loading, 1);

    m_content = new QWidget(this);
    auto* column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* head = new QHBoxLayout;
    head->setContentsMargins(2, 0, 0, 0);
    head->addWidget(makeLabel(DispatcherPanelTexts::alarmQueue(), 12, 700,
                              colourAt(palette::secondaryText), m_content),
                    1);
    m_refresh = new TooltipIconButton(AppIconData{QStringLiteral("refresh")},
                                      DispatcherPanelTexts::refreshQueue(),
                                      [this] {
                                          // m_actions is read at the press, not captured here, so
                                          // setActions may come after construction or replace the
                                          // actions later. An unset action makes the press do
                                          // nothing.
                                          if (m_actions.refreshQueue)
                                              m_actions.refreshQueue();
                                      },
                                      m_content);
    m_refresh->setKeyboardFocusRing(colourAt(palette::white));
    head->addWidget(m_refresh);
    column->addLayout(head);

    m_model = new AlarmQueueModel(this);
    m_list = makePanelList(m_content);
    m_list->setObjectName(QStringLiteral("alarmQueueList"));
    m_list->setModel(m_model);
    // The delegate holds a reference to the model, not a copy, and so paints whatever looks
    // setQueue gave last.
    m_list->setItemDelegate(new AlarmQueueRowDelegate(*m_model, m_list));
    // Both signals lead to choose: clicked serves the mouse, and activated lets the keyboard
    // choose the current row.
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex& at) { choose(at.row()); });
    connect(m_list, &QListView::activated, this,
            [this](const QModelIndex& at) { choose(at.row()); });
    column->addWidget(m_list, 1);
    m_empty = makeLabel(DispatcherPanelTexts::queueEmpty(), 12, 400,
                        colourAt(palette::secondaryText), m_content);
    m_empty->setAlignment(Qt::AlignCenter);
    // The empty text has the same stretch as the list and is shown in its place, which keeps the
    // button at the bottom either way.
    column->addWidget(m_empty, 1);

    m_button = new Surface(m_content);
    m_button->setObjectName(QStringLiteral("autoAssignButton"));
    m_button->setRadius(10);
    m_button->setKeyboardFocusRing(colourAt(palette::white));
    m_button->setOnPress([this] {
        if (m_actions.autoAssign)
            m_actions.autoAssign();
    });
    auto* buttonRow = new QHBoxLayout(m_button);
    buttonRow->setContentsMargins(12, 11, 12, 11);
    buttonRow->setSpacing(8);
    buttonRow->addStretch(1);
    m_buttonIcon = makeIcon(QStringLiteral("gps"), 16, Qt::white, m_button);
    buttonRow->addWidget(m_buttonIcon);
    // The spinner has the icon's 16 pixel size and takes its place during an assignment, so the
    // label does not shift when they swap.
    m_spinner = new SmallSpinner(time, 16, 2, Qt::white, m_button);
    m_spinner->setFixedSize(16, 16);
    buttonRow->addWidget(m_spinner);
    // The label starts empty; its text and colour, like the button's enabled look, come with
    // setQueue.
    m_buttonLabel = makeLabel({}, 13, 600, Qt::white, m_button);
    buttonRow->addWidget(m_buttonLabel);
    buttonRow->addStretch(1);
    column->addWidget(m_button);
    stack->addWidget(m_content, 1);
}

void AlarmQueuePanel::setQueue(const DispatcherState& state, quint32 accent)
{
    // Only a load with nothing to show hides the content. A refresh over an existing queue leaves
    // the rows on screen, and an empty queue that is not loading shows the empty text.
    const bool waiting = state.queueLoading && state.queue.isEmpty();
    m_loading->setVisible(waiting);
    m_loading->spinner()->setColour(colourAt(accent));
    m_content->setVisible(!waiting);

    // Kept as the source for choose, which hands over the whole alarm rather than its id. It must
    // be replaced together with the model's looks, or a row would choose a different alarm from
    // the one painted.
    m_alarms = state.queue;
    QStringList keys;
    QList<AlarmRowLook> looks;
    keys.reserve(m_alarms.size());
    looks.reserve(m_alarms.size());
    for (const DispatcherAlarm& alarm : std::as_const(m_alarms)) {
        keys.append(alarm.id);
        // The selected id is optional, and an absent one equals no alarm's id, so without a choice
        // no row is marked as selected.
        looks.append(alarmRowLook(alarm, state.selectedAlarmId == alarm.id));
    }
    m_model->setLooks(std::move(keys), std::move(looks));
    m_list->setVisible(!m_alarms.isEmpty());
    m_empty->setVisible(m_alarms.isEmpty());

    // Looks only at whether an id is chosen, not at whether that alarm is still in the queue.
    const bool enabled = state.selectedAlarmId.has_value() && !state.autoAssigning;
    m_button->setPressable(enabled);
    // A button that cannot be pressed also leaves the Tab order, so keyboard focus does not stop
    // on it.
    m_button->setFocusPolicy(enabled ? Qt::TabFocus : Qt::NoFocus);
    m_button->setFill(enabled ? colourAt(palette::accentBlue) : colourAt(palette::buttonSurface));
    const QColor labelColour = enabled ? QColor(Qt::white) : colourAt(palette::secondaryText);
    // Changes a copy of the label's palette and sets it back, so the other colour roles keep their
    // values.
    QPalette colours = m_buttonLabel->palette();
    colours.setColor(QPalette::WindowText, labelColour);
    m_buttonLabel->setPalette(colours);
    m_buttonLabel->setText(state.autoAssigning ? DispatcherPanelTexts::assigning()
                                               : DispatcherPanelTexts::autoAssign());
    m_buttonIcon->setVisible(!state.autoAssigning);
    m_buttonIcon->setColor(labelColour);
    m_spinner->setVisible(state.autoAssigning);
    m_spinner->setColour(labelColour);
}

void AlarmQueuePanel::choose(int row)
{
    // An invalid index has row -1, and a row past the end has no alarm behind it; both are
    // ignored, as is a choice with no action set.
    if (row < 0 || row >= m_alarms.size() || !m_actions.selectAlarm)
        return;
    m_actions.selectAlarm(m_alarms.at(row));
}

} // namespace zt
