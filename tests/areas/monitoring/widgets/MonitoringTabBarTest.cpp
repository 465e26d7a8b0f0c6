/*
 * Checks which tab the monitoring bar highlights, what its pills count and what a tap does. The
 * choice of the highlighted tab is tested first as a plain function of location and current tab,
 * then through the bar's own badges, with the screen beside it where the route's tab has to be
 * taken over. Counts reach the bar through the placed queue, whose state the test sets directly.
 * Labels are compared in English, the language the frame sets.
 */
#include "areas/monitoring/widgets/MonitoringTabBar.h"

#include "app/router/Location.h"
#include "areas/monitoring/widgets/MonitoringFrame.h"
#include "areas/monitoring/widgets/MonitoringScreen.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"
#include "kit/components/TabCountBadge.h"
#include "support/AccentGuard.h"
#include "support/TestMain.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

using namespace zt;
using namespace zt::testing;

namespace {

// No tab at all, as outside the monitoring page itself. It differs from a value such as "map",
// which is returned although no tab carries it.
const std::optional<QString> kNone;

QString labelOf(TabCountBadge* badge)
{
    // The first label is the tab's own; the pill's lies inside the pill.
    return badge->findChild<QLabel*>()->text();
}

// Reads the highlight from the fill the badges have, so a change of the highlight's colour or
// opacity has to be made here too. The labels come in the bar's order; an empty list means that
// nothing is highlighted, and more than one label would show a highlight left behind.
QStringList highlightedLabels(const MonitoringTabBar& bar)
{
    QStringList labels;
    for (TabCountBadge* badge : bar.badges()) {
        if (badge->fill() == colourAt(palette::white, 0.16))
            labels << labelOf(badge);
    }
    return labels;
}

} // namespace

class MonitoringTabBarTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theHighlightedTabFollowsTheLocation_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("currentTab");
        QTest::addColumn<std::optional<QString>>("highlighted");
        QTest::newRow("no query: the tab that shows")
            << "/monitoring"
            << "active" << std::optional<QString>("active");
        QTest::newRow("the route's tab, once the screen took it")
            << "/monitoring?tab=sleep"
            << "sleep" << std::optional<QString>("sleep");
        // A single take opens the in-work page and leaves the route as it was.
        QTest::newRow("a tab chosen since the route's")
            << "/monitoring?tab=incidents"
            << "active" << std::optional<QString>("active");
        // It matches none of the tabs, so none is highlighted.
        QTest::newRow("a tab that is none") << "/monitoring?tab=map"
                                            << "incidents" << std::optional<QString>("map");
        // The current tab is "incidents", yet a page below monitoring highlights nothing: the path
        // has to match before either tab is considered.
        QTest::newRow("below monitoring") << "/monitoring/hub-templates"
                                          << "incidents" << kNone;
        // Here the query and the current tab both say "active", and still the result is none,
        // because the path is another section's.
        QTest::newRow("another section") << "/journal?tab=active"
                                         << "active" << kNone;
    }

    void theHighlightedTabFollowsTheLocation()
    {
        QFETCH(QString, location);
        QFETCH(QString, currentTab);
        QFETCH(std::optional<QString>, highlighted);
        QCOMPARE(highlightedMonitoringTab(Location::parse(location), currentTab), highlighted);
    }

    void theBarHighlightsTheTabOfTheRoute_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QStringList>("highlighted");
        // Nothing sets a tab in this row, so it also fixes the one the notifier starts with.
        QTest::newRow("the notifier's tab") << "/monitoring" << QStringList{"Incidents"};
        QTest::newRow("the route's tab") << "/monitoring?tab=sleep" << QStringList{"Sleep mode"};
        QTest::newRow("a tab that is none") << "/monitoring?tab=map" << QStringList{};
    }

    void theBarHighlightsTheTabOfTheRoute()
    {
        QFETCH(QString, location);
        QFETCH(QStringList, highlighted);
        MonitoringFrame f(MonitoringFrame::Service::none, {placedQueue()});
        f.router().go(location);
        // The screen acts on the route's tab, as it does in the console.
        f.show(new MonitoringScreen(*f.scope));
        auto* bar = f.show(new MonitoringTabBar(*f.scope));
        // Added to a window already shown, the bar shows on the next turn.
        QApplication::processEvents();
        QCOMPARE(highlightedLabels(*bar), highlighted);
        // The route moves on, the bar with it.
        f.router().go(QStringLiteral("/monitoring?tab=active"));
        // No events are processed between the navigation and this check, so the bar has to follow
        // the route within the call itself.
        QCOMPARE(highlightedLabels(*bar), QStringList{"In progress"});
    }

    // What onTaken does after a single take: the in-work page shows, and its tab is highlighted.
    void theHighlightedTabIsThePageShown()
    {
        MonitoringFrame f(MonitoringFrame::Service::none, {placedQueue()});
        f.router().go(QStringLiteral("/monitoring?tab=incidents"));
        auto* screen = f.show(new MonitoringScreen(*f.scope));
        auto* bar = f.show(new MonitoringTabBar(*f.scope));
        QApplication::processEvents();
        QCOMPARE(highlightedLabels(*bar), QStringList{"Incidents"});
        f.scope->notifier(monitoringTabProvider).set(QStringLiteral("active"));
        QCOMPARE(screen->shownPage(), MonitoringScreen::Page::inWork);
        // The route still names the incidents, so the highlight checked next can only come from
        // the notifier's tab. This is the row "a tab chosen since the route's" above, seen through
        // the real bar.
        QCOMPARE(f.router().state().location.toString(), QString("/monitoring?tab=incidents"));
        QCOMPARE(highlightedLabels(*bar), QStringList{"In progress"});
    }

    void theBadgesCountTheQueues_data()
    {
        QTest::addColumn<int>("newCount");
        QTest::addColumn<int>("inWork");
        QTest::addColumn<QStringList>("pills");
        // The pills stand in the bar's order: new, in work, sleep. An empty text means no pill. A
        // count of 0 has none, 99 is written out, and 100 is the first to become "99+"; the sleep
        // tab has none in any of the rows.
        QTest::newRow("none waiting") << 0 << 1 << QStringList{"", "1", ""};
        QTest::newRow("up to 99") << 99 << 100 << QStringList{"99", "99+", ""};
        QTest::newRow("far more") << 250 << 0 << QStringList{"99+", "", ""};
    }

    void theBadgesCountTheQueues()
    {
        QFETCH(int, newCount);
        QFETCH(int, inWork);
        QFETCH(QStringList, pills);
        MonitoringFrame f(MonitoringFrame::Service::none, {placedQueue()});
        auto* bar = f.show(new MonitoringTabBar(*f.scope));
        IncidentQueueState state;
        state.counts = {.inWork = inWork, .newCount = newCount};
        // The bar was built on an empty state, so the pills read below come from its listening to
        // the queue, not from its construction.
        f.placed().put(state);

        QStringList labels;
        QStringList shown;
        for (TabCountBadge* badge : bar->badges()) {
            labels << labelOf(badge);
            shown << (badge->hasPill() ? badge->pillText() : QString());
        }
        QCOMPARE(labels, (QStringList{"Incidents", "In progress", "Sleep mode"}));
        QCOMPARE(shown, pills);
        // With nothing in work there is no pill whose colour could be asked, as in the row "far
        // more".
        if (inWork > 0)
            QCOMPARE(bar->badges().at(1)->pillColour(), QColor(0xFFB64016u));
    }

    void theNewIncidentsPillTakesTheAccent()
    {
        MonitoringFrame f(MonitoringFrame::Service::none, {placedQueue()});
        // Set before the bar is built and kept in a named variable, so that the accent still holds
        // when the colour is read at the end.
        AccentGuard alarm(true);
        auto* bar = f.show(new MonitoringTabBar(*f.scope));
        IncidentQueueState state;
        state.counts.newCount = 3;
        f.placed().put(state);
        QCOMPARE(bar->badges().at(0)->pillColour(), QColor(0xFFDC2222u));
    }

    void aTapChoosesTheTabAndGoesThere()
    {
        MonitoringFrame f(MonitoringFrame::Service::none, {placedQueue()});
        f.router().go(QStringLiteral("/monitoring"));
        auto* bar = f.show(new MonitoringTabBar(*f.scope));
        // The third badge is the sleep mode's. No screen is shown in this test, so the bar alone
        // has to set the tab as well as the route.
        bar->badges().at(2)->press();
        QCOMPARE(f.tab(), QString("sleep"));
        QCOMPARE(f.router().state().location.toString(), QString("/monitoring?tab=sleep"));
        QCOMPARE(highlightedLabels(*bar), QStringList{"Sleep mode"});
    }
};

ZT_WIDGET_TEST_MAIN(MonitoringTabBarTest)
#include "MonitoringTabBarTest.moc"
