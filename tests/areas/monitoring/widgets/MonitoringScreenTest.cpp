/*
 * Checks how the monitoring screen picks its page from two sources, the "tab" value of the route
 * and the tab held by monitoringTabProvider. A known value in the route is written to the
 * notifier, and the page follows the notifier; a later change of the notifier wins until the route
 * brings a new value. The tests run over a placed queue with no service behind it, so only the
 * router and the notifier can move the page.
 */
#include "areas/monitoring/widgets/MonitoringScreen.h"

#include "areas/monitoring/widgets/IncidentQueueView.h"
#include "areas/monitoring/widgets/MonitoringFrame.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

using Page = MonitoringScreen::Page;
Q_DECLARE_METATYPE(MonitoringScreen::Page)

class MonitoringScreenTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theRouteChoosesTheTab_data()
    {
        QTest::addColumn<QString>("tabBefore");
        QTest::addColumn<QString>("location");
        QTest::addColumn<Page>("page");
        QTest::addColumn<QString>("tabAfter");
        // In the first three rows the tab before differs from the one expected, so the result can
        // only have come from the route.
        QTest::newRow("sleep") << "incidents"
                               << "/monitoring?tab=sleep" << Page::sleep << "sleep";
        QTest::newRow("in work") << "incidents"
                                 << "/monitoring?tab=active" << Page::inWork << "active";
        QTest::newRow("incidents") << "sleep"
                                   << "/monitoring?tab=incidents" << Page::incidents << "incidents";
        QTest::newRow("no query keeps the tab") << "sleep"
                                                << "/monitoring" << Page::sleep << "sleep";
        QTest::newRow("a value that is no tab is ignored")
            << "sleep"
            << "/monitoring?tab=map" << Page::sleep << "sleep";
        // Set directly, any other text shows the incidents in work.
        QTest::newRow("another value shows the work") << "other"
                                                      << "/monitoring" << Page::inWork << "other";
    }

    void theRouteChoosesTheTab()
    {
        QFETCH(QString, tabBefore);
        QFETCH(QString, location);
        QFETCH(Page, page);
        QFETCH(QString, tabAfter);
        MonitoringFrame f(MonitoringFrame::Service::none, {placedQueue()});
        // Both the tab and the location are set before the screen exists, so it has to act on the
        // route it finds when built, not only on later changes.
        f.scope->notifier(monitoringTabProvider).set(tabBefore);
        f.router().go(location);
        auto* screen = f.show(new MonitoringScreen(*f.scope));
        QCOMPARE(screen->shownPage(), page);
        QCOMPARE(f.tab(), tabAfter);
    }

    // The route's tab is acted upon once: a tab chosen afterwards by other means stays.
    void theRoutesTabIsNotAppliedAgain()
    {
        MonitoringFrame f(MonitoringFrame::Service::none, {placedQueue()});
        f.router().go(QStringLiteral("/monitoring?tab=sleep"));
        auto* screen = f.show(new MonitoringScreen(*f.scope));
        QCOMPARE(screen->shownPage(), Page::sleep);

        f.scope->notifier(monitoringTabProvider).set(QStringLiteral("active"));
        QCOMPARE(screen->shownPage(), Page::inWork);
        // The route still says "sleep" here while the notifier says "active". A screen that
        // applied the route at every announcement would fall back to the sleep page.
        f.router().refresh();
        QCOMPARE(f.tab(), QString("active"));
        QCOMPARE(screen->shownPage(), Page::inWork);

        // A new value of the route is a new choice.
        f.router().go(QStringLiteral("/monitoring?tab=incidents"));
        QCOMPARE(screen->shownPage(), Page::incidents);
        QVERIFY(dynamic_cast<IncidentQueueView*>(screen->page()));

        // The screen hears the router until it is gone; another section's "tab" is not its own.
        f.router().go(QStringLiteral("/journal?tab=sleep"));
        // The path is checked first, so that the unchanged tab below cannot be the result of a
        // navigation that never happened.
        QCOMPARE(f.router().state().location.path, QString("/journal"));
        QCOMPARE(f.tab(), QString("incidents"));
    }
};

ZT_WIDGET_TEST_MAIN(MonitoringScreenTest)
#include "MonitoringScreenTest.moc"
