/*
 * Drives the dispatcher's side panel by itself, with hand-built states, a fake clock and recorded
 * actions in place of a service. Cases that use a PanelFrame fill a DispatcherState, pass it
 * through put() and read back the widgets and row models. Presses and clicks do not change that
 * state: they add a line to PanelCalls, so a case that needs another tab sets it in the state and
 * puts it again. Two cases skip the panel and ask the row delegates directly for a row's height or
 * its cut texts.
 */
#include "areas/dispatch/widgets/DispatcherSidePanel.h"
#include "areas/dispatch/widgets/AlarmQueuePanel.h"
#include "areas/dispatch/widgets/AlarmQueueRow.h"
#include "areas/dispatch/widgets/DispatcherPanelHeader.h"
#include "areas/dispatch/widgets/DispatcherPill.h"
#include "areas/dispatch/widgets/DispatcherTabButton.h"
#include "areas/dispatch/widgets/TeamListRow.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"
#include "kit/components/TooltipIconButton.h"
#include "kit/widgets/SmallLoadingIndicator.h"
#include "kit/widgets/SmallSpinner.h"
#include "l10n/AppTexts.h"
#include "support/FakeTime.h"
#include "support/TestMain.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QScrollBar>

using namespace zt;
using namespace zt::testing;

namespace {

// What the panel asked for, in order.
struct PanelCalls
{
    // One entry for each action, its name followed by its arguments, such as "mapTab alarms".
    // Comparing the whole list also shows that no other action was asked for.
    QStringList calls;

    // The lambdas hold this object's address, so it must not be moved or destroyed while a panel
    // still has the actions.
    DispatcherPanelActions actions()
    {
        return {
            .refresh = [this] { calls << "refresh"; },
            .showAll = [this] { calls << "showAll"; },
            .setMapTab = [this](DispatcherMapTab tab) { calls << "mapTab " + enumName(tab); },
            .setGbrTab = [this](DispatcherGbrTab tab) { calls << "gbrTab " + enumName(tab); },
            .selectTeam =
                [this](const DispatcherTeam& team) {
                    // The call sign is recorded too, because it shows whether the panel handed
                    // over the team joined with its position or the bare team from the state.
                    calls << "team " + team.userId + " " + team.callSign;
                },
            .selectAlarm = [this](const DispatcherAlarm& alarm) { calls << "alarm " + alarm.id; },
            .refreshQueue = [this] { calls << "refreshQueue"; },
            .autoAssign = [this] { calls << "autoAssign"; }};
    }
};

// The texts of a panel are those of the moment it is built, as the console builds its pages
// anew for another language.
struct EnglishTexts
{
    // The current texts stay set beyond this object's life, so the destructor puts the Russian
    // ones back for whatever runs next.
    EnglishTexts() { setCurrentTexts(AppTextsEn); }
    ~EnglishTexts() { setCurrentTexts(AppTextsRu); }
};

// A shown panel with everything it depends on. It has to be shown because isVisible() is false for
// a child whose window is hidden, and many checks rely on it.
struct PanelFrame
{
    PanelFrame() : panel(time, calls.actions())
    {
        panel.resize(DispatcherSidePanel::kWidth, 700);
        panel.show();
    }

    // Does what a change of state does in the console: shows the whole state at the fake clock's
    // present time. Pending events are then run, so that layout and visibility have settled before
    // the checks.
    void put(const DispatcherState& state)
    {
        panel.showState(state, time.nowMs(), {AppLocale::en, true});
        QCoreApplication::processEvents();
    }

    // The order of these members matters. The texts are set before the panel is built, and the
    // clock and the calls, which the panel is given, are made before it and destroyed after it.
    EnglishTexts english;
    FakeTime time;
    PanelCalls calls;
    DispatcherSidePanel panel;
};

// Leaves the call sign unset, so a call sign that turns up on a row must have come from the team's
// position.
DispatcherTeam panelTeam(const QString& userId, const QString& name)
{
    DispatcherTeam team;
    team.userId = userId;
    team.name = name;
    return team;
}

// The call sign is built from the id, "CS-t1" for t1. The caller's receivedAtMs decides whether
// the team counts as online, as it is compared with the panel's clock.
TeamLocation panelLocation(const QString& userId, qint64 receivedAtMs)
{
    TeamLocation location;
    location.userId = userId;
    location.callSign = QStringLiteral("CS-") + userId;
    location.latitude = 43.25;
    location.longitude = 76.9;
    location.receivedAtMs = receivedAtMs;
    return location;
}

// The id is part of the address, which keeps the rows distinguishable.
DispatcherAlarm panelAlarm(const QString& id, const QString& level)
{
    DispatcherAlarm alarm;
    alarm.id = id;
    alarm.level = level;
    alarm.address = QStringLiteral("Abai avenue ") + id;
    return alarm;
}

// visualRect() gives viewport coordinates, so the click is sent to the viewport. The row has to be
// scrolled into view, or its centre lies outside the area that can be clicked.
void clickRow(QListView* list, int row)
{
    const QRect place = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
}

} // namespace

class DispatcherSidePanelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Neither mapTab nor gbrTab is set, so this also checks the defaults: the teams tab with the
    // online filter.
    void theTabsCountTheListsNotTheRows()
    {
        PanelFrame f;
        DispatcherState state;
        state.teams = {panelTeam("t1", "Alpha"), panelTeam("t2", "Bravo")};
        // t1 and t2 have no position while this position has no team. That makes the number of
        // teams (2) differ from the number of online rows (1), so a tab that counted rows would
        // fail.
        state.locations.insert("ghost", panelLocation("ghost", f.time.nowMs()));
        state.queue = {panelAlarm("1", "HIGH")};
        f.put(state);
        QCOMPARE(f.panel.teamsTab()->label()->text(), QStringLiteral("Teams (2)"));
        QCOMPARE(f.panel.queueTab()->label()->text(), QStringLiteral("Queue (1)"));
        QVERIFY(f.panel.teamsTab()->isSelected());
        QCOMPARE(f.panel.teamsTab()->underline(), colourAt(palette::accentBlue));
        QCOMPARE(f.panel.queueTab()->underline(), QColor(Qt::transparent));
        // Only the position without a team is online: one row, though no team counts it.
        QCOMPARE(f.panel.teamRows().size(), 1);
        QCOMPARE(f.panel.teamRows().first().userId, QStringLiteral("ghost"));
    }

    void theChipsFilterAndShowOnlyWithTheTeams()
    {
        PanelFrame f;
        DispatcherState state;
        state.teams = {panelTeam("t1", "Never heard")};
        f.put(state);
        QVERIFY(f.panel.chips()->isVisible());
        QCOMPARE(f.panel.onlineChip()->label()->text(), QStringLiteral("ONLINE"));
        QCOMPARE(f.panel.offlineChip()->label()->text(), QStringLiteral("OFFLINE"));
        QVERIFY(f.panel.onlineChip()->isSelected());
        // A team that never sent a position is not online.
        QVERIFY(!f.panel.teamList()->isVisible());
        QVERIFY(f.panel.noTeamsText()->isVisible());
        QCOMPARE(f.panel.noTeamsText()->text(),
                 QStringLiteral("No teams with the selected status"));

        // The same team has to appear once the filter is turned round: never heard means offline,
        // not left out of both lists.
        state.gbrTab = DispatcherGbrTab::offline;
        f.put(state);
        QVERIFY(f.panel.offlineChip()->isSelected());
        QVERIFY(f.panel.teamList()->isVisible());
        QCOMPARE(f.panel.teamModel().looks().size(), 1);
        // There is no position to take a time from, so the last-seen text stays empty.
        QVERIFY(f.panel.teamModel().look(0).lastSeen.isEmpty());

        // The press is only recorded; the state keeps the offline filter until the test changes
        // it. The single entry checked at the end also shows that put() triggers no action by
        // itself.
        f.panel.onlineChip()->press();
        state.mapTab = DispatcherMapTab::alarms;
        f.put(state);
        QVERIFY(!f.panel.chips()->isVisible());
        QVERIFY(f.panel.queue()->isVisible());
        QCOMPARE(f.calls.calls, QStringList{"gbrTab online"});
    }

    void theHeaderAndTabsAct()
    {
        PanelFrame f;
        f.put(DispatcherState{});
        f.panel.header()->refreshButton()->press();
        f.panel.header()->showAllButton()->press();
        f.panel.queueTab()->press();
        // The state still has the teams tab chosen, as the press before changed nothing in it. A
        // press on the tab already selected is therefore reported as well.
        f.panel.teamsTab()->press();
        QCOMPARE(f.calls.calls, (QStringList{"refresh", "showAll", "mapTab alarms", "mapTab gbr"}));
        QCOMPARE(f.panel.header()->refreshButton()->toolTip(), QStringLiteral("Refresh"));
        QCOMPARE(f.panel.header()->showAllButton()->toolTip(), QStringLiteral("Show all"));
        // A default state has no connected link, hence the badge.
        QCOMPARE(f.panel.header()->badge()->look().text, QStringLiteral("OFFLINE"));
    }

    void theErrorStripShowsWhileThereIsAnError()
    {
        PanelFrame f;
        DispatcherState state;
        f.put(state);
        QVERIFY(!f.panel.errorStrip()->isVisible());
        // The same panel gets the error in a second put(), so the strip has to react to a change
        // and not just to the first state.
        state.error = QStringLiteral("Could not load the alarm queue");
        f.put(state);
        QVERIFY(f.panel.errorStrip()->isVisible());
        QCOMPARE(f.panel.errorStrip()->text(), *state.error);
        QCOMPARE(labelColour(f.panel.errorStrip()), colourAt(palette::accentRed));
    }

    // The row handed over is checked by its call sign: the teams in the state have none, so
    // "CS-t2" proves that the joined team was passed on.
    void aTeamRowChoosesTheJoinedTeamByPointerAndKeyboard()
    {
        PanelFrame f;
        DispatcherState state;
        state.teams = {panelTeam("t1", "Alpha"), panelTeam("t2", "Bravo")};
        state.locations.insert("t1", panelLocation("t1", f.time.nowMs()));
        state.locations.insert("t2", panelLocation("t2", f.time.nowMs()));
        state.selectedTeamId = QStringLiteral("t2");
        f.put(state);
        QVERIFY(!f.panel.teamModel().look(0).selected);
        QVERIFY(f.panel.teamModel().look(1).selected);
        clickRow(f.panel.teamList(), 1);
        f.panel.teamList()->setFocus();
        // The keyboard acts on the list's current row, not on the team selected in the state: t2
        // stays selected there while Return chooses t1.
        f.panel.teamList()->setCurrentIndex(f.panel.teamModel().index(0));
        QTest::keyClick(f.panel.teamList(), Qt::Key_Return);
        // The row carries the call sign it took from its position.
        QCOMPARE(f.calls.calls, (QStringList{"team t2 CS-t2", "team t1 CS-t1"}));
    }

    void aRowCarriesItsTask()
    {
        PanelFrame f;
        DispatcherState state;
        state.teams = {panelTeam("t1", "Alpha")};
        // The team has no position, so its row is found under the offline filter; with the online
        // one there would be no row to look at.
        state.gbrTab = DispatcherGbrTab::offline;
        AlarmAssignment task;
        task.gbrUserId = QStringLiteral("t1");
        task.alarmId = QStringLiteral("a1");
        task.status = QStringLiteral("ARRIVED");
        task.address = QStringLiteral("Abai 10");
        // Assignments are keyed by the user id of the team, which is how the row finds its task.
        state.assignments.insert("t1", task);
        f.put(state);
        const TeamRowLook& look = f.panel.teamModel().look(0);
        QVERIFY(look.task);
        QCOMPARE(look.task->label, QStringLiteral("ARRIVED"));
        QCOMPARE(look.task->colour, palette::accentBlue);
    }

    // A name of 5,000 characters, or one written right to left, takes two lines and no more.
    void longNamesTakeTwoLines_data()
    {
        // The first name has no spaces, so it can only be broken inside the word; the second can
        // be broken between words.
        QTest::addColumn<QString>("name");
        QTest::newRow("5,000 characters") << QString(5000, u'W');
        QTest::newRow("5,000 characters in words") << QStringLiteral("Patrol ").repeated(700);
        QTest::newRow("right to left")
            << QString::fromUtf8("دورية الاستجابة السريعة ").repeated(40);
    }
    // Measures the row twice, with a one-letter name and with the long one, and compares the
    // heights. The rest of the row is the same both times, so the difference comes from the name
    // alone.
    void longNamesTakeTwoLines()
    {
        QFETCH(QString, name);
        const QFont base = QApplication::font();
        TeamRowLook look;
        look.badge = QStringLiteral("ONLINE");
        look.name = QStringLiteral("A");
        // With no painter the delegate draws nothing and the call serves for the height it
        // returns. The rectangle's width of 300 decides the wrapping; its height is given as 0.
        const qreal one = TeamListRowDelegate::teamListRow(nullptr, look, QRectF(0, 0, 300, 0),
                                                           base, palette::accentBlue, false);
        look.name = name;
        const qreal many = TeamListRowDelegate::teamListRow(nullptr, look, QRectF(0, 0, 300, 0),
                                                            base, palette::accentBlue, false);
        const qreal line = QFontMetricsF(panelFontForTest(base)).lineSpacing();
        // One more line of the name's font is allowed, plus half a pixel for rounding. If a
        // one-line row were 40 high with a line spacing of 16, up to 56.5 would pass and a third
        // line, at 72, would fail.
        QVERIFY2(many <= one + line + 0.5, qPrintable(QString("%1 %2").arg(one).arg(many)));
        // Without this lower bound a name cut after its first line would pass too.
        QVERIFY(many > one);
    }

    // Only what a row cuts with an ellipsis goes into its tooltip, and then whole.
    void aCutRowNamesItsWholeTexts_data()
    {
        // Thirty times seven characters less the trimmed space is 209, too long for two lines at a
        // width of 300. The four repeats used further down make 27 characters and fit.
        const QString longName = QStringLiteral("Patrol ").repeated(30).trimmed();
        const QString longAddress =
            QStringLiteral("Abay avenue 150, block ").repeated(12).trimmed();
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("details");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QStringList>("cut");
        QTest::newRow("all fits") << "Alpha"
                                  << "A-1 · Niva"
                                  << "Abay 1" << QStringList{};
        QTest::newRow("two lines of name fit")
            << QStringLiteral("Patrol ").repeated(4).trimmed() << ""
            << "" << QStringList{};
        QTest::newRow("a long name") << longName << "A-1"
                                     << "" << QStringList{longName};
        QTest::newRow("a long task address") << "Alpha"
                                             << "" << longAddress << QStringList{longAddress};
        // The lists are compared in order, so the name has to come before the address.
        QTest::newRow("both") << longName << "" << longAddress
                              << QStringList{longName, longAddress};
    }
    void aCutRowNamesItsWholeTexts()
    {
        QFETCH(QString, name);
        QFETCH(QString, details);
        QFETCH(QString, address);
        QFETCH(QStringList, cut);
        TeamRowLook look;
        look.badge = QStringLiteral("ONLINE");
        look.name = name;
        look.details = details;
        // An empty address in the data means a row with no task at all, not a task with an empty
        // address.
        if (!address.isEmpty())
            look.task = TeamTaskLook{.label = QStringLiteral("EN ROUTE"),
                                     .colour = palette::accentRed,
                                     .minutes = QStringLiteral("4 min"),
                                     .address = address};
        QCOMPARE(TeamListRowDelegate::cutTexts(look, 300, QApplication::font()), cut);

        // An alarm's address has four lines before it is cut.
        AlarmRowLook alarm;
        alarm.priority = QStringLiteral("HIGH");
        alarm.title = QStringLiteral("Abay 1");
        alarm.message = QStringLiteral("Motion in zone 3");
        QVERIFY(AlarmQueueRowDelegate::cutTexts(alarm, 300, QApplication::font()).isEmpty());
        // 200 repeats make 1,399 characters, far beyond four lines at this width. The message
        // stays short, so the title must be the only text listed.
        const QString beyondFour = QStringLiteral("Patrol ").repeated(200).trimmed();
        alarm.title = beyondFour;
        QCOMPARE(AlarmQueueRowDelegate::cutTexts(alarm, 300, QApplication::font()),
                 QStringList{beyondFour});
    }

    // The progress stands in for the list only when there is nothing to show, and the empty text
    // waits until loading is over. Otherwise a reload would blank a filled queue or call it empty
    // too early.
    void theQueueShowsItsProgressOnlyWhileEmpty_data()
    {
        QTest::addColumn<bool>("loading");
        QTest::addColumn<int>("alarms");
        QTest::addColumn<bool>("progress");
        QTest::addColumn<bool>("empty");
        QTest::newRow("a reload of an empty queue") << true << 0 << true << false;
        QTest::newRow("a reload of a queue keeps its rows") << true << 2 << false << false;
        QTest::newRow("an empty queue") << false << 0 << false << true;
        QTest::newRow("a queue") << false << 2 << false << false;
    }
    void theQueueShowsItsProgressOnlyWhileEmpty()
    {
        QFETCH(bool, loading);
        QFETCH(int, alarms);
        QFETCH(bool, progress);
        QFETCH(bool, empty);
        PanelFrame f;
        DispatcherState state;
        state.mapTab = DispatcherMapTab::alarms;
        state.queueLoading = loading;
        for (int i = 0; i < alarms; ++i)
            state.queue.append(panelAlarm(QString::number(i), "HIGH"));
        f.put(state);
        AlarmQueuePanel* queue = f.panel.queue();
        QCOMPARE(queue->loading()->isVisible(), progress);
        // The auto-assign button gives way to the progress, but stays visible over an empty queue
        // that has finished loading.
        QCOMPARE(queue->autoAssignButton()->isVisible(), !progress);
        QCOMPARE(queue->emptyText()->isVisible(), empty);
        QCOMPARE(queue->list()->isVisible(), alarms > 0 && !progress);
        if (empty)
            QCOMPARE(queue->emptyText()->text(), QStringLiteral("The queue is empty"));
    }

    // The label and the spinner follow the running assignment alone, while the button also needs a
    // chosen alarm. The last row of data keeps these apart: nothing is chosen, yet the label still
    // says that an assignment runs.
    void autoAssignNeedsAChosenAlarmAndNoRunningAssignment_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<bool>("assigning");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("label");
        QTest::newRow("nothing chosen") << false << false << false << "Auto-assign";
        QTest::newRow("chosen") << true << false << true << "Auto-assign";
        QTest::newRow("assigning") << true << true << false << "Assigning...";
        QTest::newRow("assigning, the alarm gone") << false << true << false << "Assigning...";
    }
    void autoAssignNeedsAChosenAlarmAndNoRunningAssignment()
    {
        QFETCH(bool, chosen);
        QFETCH(bool, assigning);
        QFETCH(bool, enabled);
        QFETCH(QString, label);
        PanelFrame f;
        DispatcherState state;
        state.mapTab = DispatcherMapTab::alarms;
        state.queue = {panelAlarm("1", "HIGH")};
        if (chosen)
            state.selectedAlarmId = QStringLiteral("1");
        state.autoAssigning = assigning;
        f.put(state);
        AlarmQueuePanel* queue = f.panel.queue();
        QCOMPARE(queue->autoAssignButton()->isPressable(), enabled);
        QCOMPARE(queue->autoAssignButton()->fill(),
                 enabled ? colourAt(palette::accentBlue) : colourAt(palette::buttonSurface));
        QCOMPARE(queue->autoAssignLabel()->text(), label);
        QCOMPARE(queue->autoAssignSpinner()->isVisible(), assigning);
        // A real mouse click is sent instead of press(), so the disabled button is tried the way a
        // user would try it and must leave the calls empty.
        QTest::mouseClick(queue->autoAssignButton(), Qt::LeftButton);
        QCOMPARE(f.calls.calls, enabled ? QStringList{"autoAssign"} : QStringList{});
    }

    void aQueueRowChoosesItsAlarm()
    {
        PanelFrame f;
        DispatcherState state;
        state.mapTab = DispatcherMapTab::alarms;
        state.queue = {panelAlarm("1", "HIGH"), panelAlarm("2", "CRITICAL")};
        state.selectedAlarmId = QStringLiteral("2");
        f.put(state);
        const AlarmQueueModel& model = f.panel.queue()->model();
        QCOMPARE(model.look(0).colour, palette::accentRed);
        QCOMPARE(model.look(1).colour, palette::warningAmber);
        QVERIFY(model.look(1).selected);
        // The click goes to the row that is not selected in the state, so the recorded alarm can
        // only come from the clicked row.
        clickRow(f.panel.queue()->list(), 0);
        // The queue has a refresh of its own, recorded as "refreshQueue" and kept apart from the
        // header's "refresh".
        f.panel.queue()->refreshButton()->press();
        QCOMPARE(f.calls.calls, (QStringList{"alarm 1", "refreshQueue"}));
        QCOMPARE(f.panel.queue()->refreshButton()->toolTip(), QStringLiteral("Refresh queue"));
    }

    // Positions streaming in change no look of an online team: the list keeps its rows, its
    // scroll place and its keyboard row.
    void positionUpdatesLeaveTheRowsInPlace()
    {
        PanelFrame f;
        DispatcherState state;
        // Forty rows are more than the panel can show at once, and without that there would be no
        // scroll place to keep.
        for (int i = 0; i < 40; ++i) {
            // The number is padded to two digits, t00 to t39, so the ids sort as text in the order
            // of their numbers and "t05" below is one of them.
            const QString id = QStringLiteral("t%1").arg(i, 2, 10, QChar(u'0'));
            state.teams.append(panelTeam(id, QStringLiteral("Team ") + id));
            state.locations.insert(id, panelLocation(id, f.time.nowMs()));
        }
        f.put(state);
        QListView* list = f.panel.teamList();
        list->setCurrentIndex(f.panel.teamModel().index(20));
        // Set after the current row, because making a row current can scroll the list to it.
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum() / 2);
        const int scrolled = list->verticalScrollBar()->value();
        // At 0 the comparison at the end would hold even for a list that had been reset to its
        // top.
        QVERIFY(scrolled > 0);
        // One second is well within the minute, so the 39 teams not heard again stay online and no
        // row should leave the list.
        f.time.advanceMs(1000);
        state.locations["t05"].latitude += 0.001;
        state.locations["t05"].receivedAtMs = f.time.nowMs();
        f.put(state);
        QCOMPARE(list->currentIndex().row(), 20);
        QCOMPARE(list->verticalScrollBar()->value(), scrolled);
    }

private:
    // Bold at 13 pixels, used for its line spacing as the measure of one name line. If the
    // delegate's name font grows, the bound in longNamesTakeTwoLines has to grow with it.
    static QFont panelFontForTest(const QFont& base)
    {
        QFont font = base;
        font.setPixelSize(13);
        font.setBold(true);
        return font;
    }
};

ZT_TEST_MAIN(DispatcherSidePanelTest)
#include "DispatcherSidePanelTest.moc"
