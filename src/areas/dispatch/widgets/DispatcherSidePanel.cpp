/*
 * Turns a dispatcher state into a card of header, error strip, tabs and two stacked pages, and
 * turns presses back into calls of the given actions. The constructor builds the widgets once
 * without data, and showState refills them from each state. A press on a tab or chip only runs an
 * action, so the selection moves when a later showState brings it. m_rows joins the two
 * directions: showState fills it beside the list model, and chooseTeam looks the pressed row up in
 * it.
 */
#include "areas/dispatch/widgets/DispatcherSidePanel.h"

#include "areas/dispatch/TeamRows.h"
#include "areas/dispatch/texts/DispatcherMapTexts.h"
#include "areas/dispatch/texts/DispatcherPanelTexts.h"
#include "areas/dispatch/widgets/AlarmQueuePanel.h"
#include "areas/dispatch/widgets/DispatcherPanelHeader.h"
#include "areas/dispatch/widgets/DispatcherTabButton.h"
#include "areas/dispatch/widgets/PanelList.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QStackedWidget>

namespace zt {

namespace {

// Wraps an action in a callback that can be called even when none was given, since calling an
// empty std::function throws. The wrapper keeps its own copy, so it does not depend on the panel's
// member.
template <class F> std::function<void()> panelAction(const F& action)
{
    return [action] {
        if (action)
            action();
    };
}

QString panelCountLabel(const Text& before, qsizetype count)
{
    return before() + QString::number(count) + DispatcherPanelTexts::closeBracket();
}

} // namespace

// The parameter is moved into m_actions first, so the body must read the member: the parameter no
// longer holds the callbacks.
DispatcherSidePanel::DispatcherSidePanel(TimeSource& time, DispatcherPanelActions actions,
                                         QWidget* parent)
    : Surface(parent), m_actions(std::move(actions))
{
    setObjectName(QStringLiteral("dispatcherSidePanel"));
    setFixedWidth(kWidth);
    setFill(colourAt(palette::panelSurface, 0.94));
    setBorder(colourAt(palette::border), 1);
    setRadius(16);
    setPressable(false);
    auto* column = new QVBoxLayout(this);
    // The 1 px margins keep the children off the card's 1 px border.
    column->setContentsMargins(1, 1, 1, 12);
    column->setSpacing(0);

    m_header = new DispatcherPanelHeader(panelAction(m_actions.refresh),
                                         panelAction(m_actions.showAll), this);
    column->addWidget(m_header);

    m_error = makeLabel({}, 11, 400, colourAt(palette::accentRed), this);
    m_error->setObjectName(QStringLiteral("dispatcherErrorStrip"));
    m_error->setWordWrap(true);
    m_error->setContentsMargins(14, 8, 14, 8);
    // A label does not fill its background by default; with this on, it paints the palette's
    // Window colour behind the text. Starting from the label's own palette keeps the red text
    // colour.
    m_error->setAutoFillBackground(true);
    QPalette strip = m_error->palette();
    strip.setColor(QPalette::Window, colourAt(palette::accentRed, 0.12));
    m_error->setPalette(strip);
    column->addWidget(m_error);

    auto* tabs = new QHBoxLayout;
    tabs->setContentsMargins(8, 2, 8, 0);
    tabs->setSpacing(0);
    m_teamsTab = new DispatcherTabButton(
        [this] {
            if (m_actions.setMapTab)
                m_actions.setMapTab(DispatcherMapTab::gbr);
        },
        this);
    m_queueTab = new DispatcherTabButton(
        [this] {
            if (m_actions.setMapTab)
                m_actions.setMapTab(DispatcherMapTab::alarms);
        },
        this);
    tabs->addWidget(m_teamsTab, 1);
    tabs->addWidget(m_queueTab, 1);
    column->addLayout(tabs);
    auto* rule = new QWidget(this);
    rule->setFixedHeight(1);
    rule->setAutoFillBackground(true);
    QPalette ruleColours = rule->palette();
    ruleColours.setColor(QPalette::Window, colourAt(palette::border));
    rule->setPalette(ruleColours);
    column->addWidget(rule);

    m_pages = new QStackedWidget(this);
    m_teamsPage = new QWidget(m_pages);
    auto* teams = new QVBoxLayout(m_teamsPage);
    teams->setContentsMargins(12, 12, 12, 0);
    teams->setSpacing(10);
    m_chips = new QWidget(m_teamsPage);
    auto* chips = new QHBoxLayout(m_chips);
    chips->setContentsMargins(0, 0, 0, 0);
    chips->setSpacing(8);
    m_onlineChip = new DispatcherFilterChip(
        [this] {
            if (m_actions.setGbrTab)
                m_actions.setGbrTab(DispatcherGbrTab::online);
        },
        m_chips);
    m_offlineChip = new DispatcherFilterChip(
        [this] {
            if (m_actions.setGbrTab)
                m_actions.setGbrTab(DispatcherGbrTab::offline);
        },
        m_chips);
    chips->addWidget(m_onlineChip);
    chips->addWidget(m_offlineChip);
    chips->addStretch(1);
    teams->addWidget(m_chips);

    m_teamModel = new TeamListModel(this);
    m_teamList = makePanelList(m_teamsPage);
    m_teamList->setObjectName(QStringLiteral("teamList"));
    m_teamList->setModel(m_teamModel);
    // setItemDelegate does not take ownership, so the list is given as the parent to delete the
    // delegate. The delegate refers to the model, from which it reads the looks.
    m_teamDelegate = new TeamListRowDelegate(*m_teamModel, m_teamList);
    m_teamList->setItemDelegate(m_teamDelegate);
    connect(m_teamList, &QListView::clicked, this,
            [this](const QModelIndex& at) { chooseTeam(at.row()); });
    // Enter on the current row arrives here; clicked reports only the mouse.
    connect(m_teamList, &QListView::activated, this,
            [this](const QModelIndex& at) { chooseTeam(at.row()); });
    teams->addWidget(m_teamList, 1);
    m_noTeams = makeLabel(DispatcherPanelTexts::noTeams(), 12, 400,
                          colourAt(palette::secondaryText), m_teamsPage);
    m_noTeams->setAlignment(Qt::AlignCenter);
    m_noTeams->setWordWrap(true);
    // The list and this notice both have a stretch of 1, and showState shows just one of them, so
    // the visible one fills the page.
    teams->addWidget(m_noTeams, 1);
    // The order of adding sets the page numbers that showState uses: teams are 0, the queue is 1.
    m_pages->addWidget(m_teamsPage);

    auto* queuePage = new QWidget(m_pages);
    auto* queue = new QVBoxLayout(queuePage);
    queue->setContentsMargins(12, 12, 12, 0);
    m_queue = new AlarmQueuePanel(time, queuePage);
    m_queue->setActions(m_actions);
    queue->addWidget(m_queue);
    m_pages->addWidget(queuePage);
    column->addWidget(m_pages, 1);
}

// Refills the whole panel from one state, keeping nothing from the one before except what the
// child widgets hold. The same nowMs goes into choosing the rows and into their looks, so both
// judge age from the same moment.
void DispatcherSidePanel::showState(const DispatcherState& state, qint64 nowMs,
                                    const TimeOfDayStyle& clock)
{
    const quint32 accent = accentColour();
    m_header->setLink(state.linkStatus, accent);
    m_error->setVisible(state.error.has_value());
    // Without an error the text is cleared too, so the hidden strip holds no old message.
    m_error->setText(state.error.value_or(QString()));

    const bool teamsShown = state.mapTab == DispatcherMapTab::gbr;
    // The teams tab counts the company's teams, not the rows: a position without a team adds
    // a row but no team.
    m_teamsTab->setTab(panelCountLabel(DispatcherPanelTexts::teamsTabBefore, state.teams.size()),
                       teamsShown, accent);
    m_queueTab->setTab(panelCountLabel(DispatcherPanelTexts::queueTabBefore, state.queue.size()),
                       !teamsShown, accent);
    m_pages->setCurrentIndex(teamsShown ? 0 : 1);

    const bool online = state.gbrTab == DispatcherGbrTab::online;
    m_onlineChip->setChip(DispatcherMapTexts::online(), online, accent);
    m_offlineChip->setChip(DispatcherPanelTexts::offline(), !online, accent);

    // m_rows, keys and looks run in parallel: row 2 of the view is entry 2 in each. Skipping or
    // sorting a row in only one of them would make a press choose another team.
    m_rows = buildTeamRows(state, nowMs);
    QStringList keys;
    QList<TeamRowLook> looks;
    keys.reserve(m_rows.size());
    looks.reserve(m_rows.size());
    for (const DispatcherTeam& row : std::as_const(m_rows)) {
        keys.append(row.userId);
        const auto task = state.assignments.constFind(row.userId);
        // The two branches need a common type, so the assignment is wrapped in an optional
        // explicitly; nullopt and a plain assignment have none. A team without a task gets
        // nullopt.
        looks.append(teamRowLook(
            row,
            task == state.assignments.cend() ? std::nullopt : std::optional<AlarmAssignment>(*task),
            state.selectedTeamId == row.userId, nowMs, clock, accent));
    }
    m_teamDelegate->setAccent(accent);
    m_teamModel->setLooks(std::move(keys), std::move(looks));
    // The chips stay visible either way, so a filter that matches no team can still be left for
    // the other.
    m_teamList->setVisible(!m_rows.isEmpty());
    m_noTeams->setVisible(m_rows.isEmpty());

    m_queue->setQueue(state, accent);
}

// Takes the view's row number and passes on the full team behind it. With three rows, 0 to 2 are
// accepted; anything else, or an absent action, does nothing.
void DispatcherSidePanel::chooseTeam(int row)
{
    if (row < 0 || row >= m_rows.size() || !m_actions.selectTeam)
        return;
    m_actions.selectTeam(m_rows.at(row));
}

} // namespace zt
