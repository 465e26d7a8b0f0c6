/*
 * Opens the console in a small window at the first and last zoom steps, in three languages, and
 * checks that its main screens work there. Each data row builds its own console on a service
 * double, goes as far as its screen needs, and checks the scale and, for the menu, its place in
 * the window. The monitoring rows select a known incident by a click on the scaled table, which
 * also tests that mouse positions are mapped correctly. Pictures are a by-product, written only on
 * request.
 */
#include "app/LocaleNotifier.h"
#include "app/UiScaleNotifier.h"
#include "app/banners/BannerNotifier.h"
#include "app/router/RouterProviders.h"
#include "areas/monitoring/widgets/IncidentQueueModel.h"
#include "areas/monitoring/widgets/IncidentQueueTable.h"
#include "areas/monitoring/widgets/IncidentQueueView.h"
#include "areas/monitoring/widgets/MonitoringScreen.h"
#include "console/live/ConsoleAlertsHooks.h"
#include "console/widgets/AccountMenu.h"
#include "console/widgets/AccountMenuPanel.h"
#include "console/widgets/ConsoleApp.h"
#include "console/widgets/ConsoleAreas.h"
#include "console/widgets/NavigationShell.h"
#include "console/widgets/SectionNavBar.h"
#include "console/widgets/UiScaleHost.h"
#include "devserver/DemoIncidents.h"
#include "devserver/DemoService.h"
#include "kit/components/AppVersionLabel.h"
#include "l10n/AppTexts.h"
#include "support/DemoAccounts.h"
#include "support/FakeDesktop.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"
#include "support/WidgetChildren.h"

#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QScrollArea>

using namespace zt;
using namespace zt::testing;

namespace ui_scale_shots_test {

// The owner of both demo companies, signed in without a second factor: the longest menu.
const QString kPlainOwner = QStringLiteral("plain-owner@zorvel.test");
const QString kWaitingId = QStringLiteral("inc-waiting");

// The account menu is drawn over monitoring, so its rows go through the monitoring steps first.
enum class Shot
{
    signIn,
    monitoring,
    accountMenu,
};

// The whole console in its window at 1366x768, drawn through the UI-scale host at a step.
struct ScaledConsole
{
    ScaledConsole(Shot screen, AppLocale locale, double step)
    {
        auto owner = *service.service().account(kOwner);
        owner.login = kPlainOwner;
        owner.userId = QStringLiteral("u-1102");
        owner.secondFactorCode.clear();
        service.service().addAccount(owner);
        // A copy of a demo incident under an id of its own gives the test a row it can look for by
        // name.
        QJsonObject waiting = *service.service().incidents().incident(QStringLiteral("inc-2"));
        waiting.insert(QStringLiteral("id"), kWaitingId);
        service.service().incidents().addIncident(waiting);
        QList<ProviderOverride> overrides = desktop.overrides();
        overrides << consoleAlertsHooksOverride(consoleAlertsDispatch())
                  << consoleAreas().routesOverride();
        scope = service.start(overrides);
        if (screen != Shot::signIn)
            service.signIn(*scope, kPlainOwner);
        // Language and step are set before the widgets are built, so the console is created with
        // them and not changed over afterwards.
        scope->notifier(localeProvider).setLocale(locale);
        scope->notifier(uiScaleProvider).setScale(step);
        window.resize(1366, 768);
        host = new UiScaleHost(*scope, new ConsoleApp(*scope));
        window.setCentralWidget(host);
        window.show();
    }
    ~ScaledConsole()
    {
        // takeCentralWidget hands ownership back, so the delete here is the only one. Doing it
        // before the members go lets the deferred deletions run while the scope is alive.
        delete window.takeCentralWidget();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ConsoleApp* app() const { return static_cast<ConsoleApp*>(host->child()); }
    NavigationShell* shell() const { return dynamic_cast<NavigationShell*>(app()->currentPage()); }
    // Null at any stage before the incident queue is on screen, which lets a test poll the whole
    // chain in one condition.
    IncidentQueueView* queue() const
    {
        NavigationShell* now = shell();
        auto* screen = now ? dynamic_cast<MonitoringScreen*>(now->page()) : nullptr;
        return screen ? dynamic_cast<IncidentQueueView*>(screen->page()) : nullptr;
    }
    AccountMenu* accountMenu() const
    {
        NavigationShell* now = shell();
        return now ? dynamic_cast<AccountMenu*>(now->navBar()->accountMenu()) : nullptr;
    }
    // Where a widget of the tree, or of a window embedded beside it, lies in the window.
    QRect onScreen(const QWidget& widget) const
    {
        // Both corners are mapped, because a scaled widget's size in the window differs from its
        // own width and height. The last point is taken off since QRect includes its bottom-right
        // corner: edges mapped to 10 and 110 give a right of 109 and a width of 100.
        return QRect(
            host->mapFromGlobal(widget.mapToGlobal(QPoint(0, 0))),
            host->mapFromGlobal(widget.mapToGlobal(QPoint(widget.width(), widget.height()))) -
                QPoint(1, 1));
    }

    FakeDesktop desktop;
    ServiceDouble service;
    std::unique_ptr<ProviderScope> scope;
    QMainWindow window;
    UiScaleHost* host = nullptr;
};

QString screenName(Shot screen)
{
    switch (screen) {
    case Shot::signIn:
        return QStringLiteral("signin");
    case Shot::monitoring:
        return QStringLiteral("monitoring");
    case Shot::accountMenu:
        return QStringLiteral("account-menu");
    }
    return {};
}

} // namespace ui_scale_shots_test

using namespace ui_scale_shots_test;

// Lets Shot be stored in a QVariant, as test data columns require. The macro has to stand outside
// any namespace, hence the full name.
Q_DECLARE_METATYPE(ui_scale_shots_test::Shot)

// The console at the smallest and the largest step on the smallest window it supports: the
// screens the operator meets first fit and can be used. With SHOTS naming a folder, each is
// written there as scale-<min|max>-<screen>-<language>.png.
class UiScaleShotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The current texts are shared by the whole process, so a row in another language must not
    // leave them behind for the next.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void screensFitAtTheEndSteps_data()
    {
        QTest::addColumn<Shot>("screen");
        QTest::addColumn<AppLocale>("locale");
        QTest::addColumn<double>("step");
        // Three screens in three languages at two steps make 18 rows.
        for (Shot screen : {Shot::signIn, Shot::monitoring, Shot::accountMenu}) {
            for (AppLocale locale : {AppLocale::ru, AppLocale::kk, AppLocale::en}) {
                for (double step : {kZoomSteps.front(), kZoomSteps.back()}) {
                    const QString name = QStringLiteral("%1 %2 %3")
                                             .arg(screenName(screen), localeCode(locale))
                                             .arg(step);
                    QTest::newRow(qPrintable(name)) << screen << locale << step;
                }
            }
        }
    }
    void screensFitAtTheEndSteps()
    {
        QFETCH(Shot, screen);
        QFETCH(AppLocale, locale);
        QFETCH(double, step);
        ScaledConsole c(screen, locale, step);
        QVERIFY(QTest::qWaitForWindowExposed(&c.window));
        // The step must be applied in full; a host that settled for another scale to fit the
        // window would fail here.
        QCOMPARE(c.host->effectiveScale(), step);
        if (screen != Shot::signIn) {
            c.scope->read(routerProvider).go(QStringLiteral("/monitoring?tab=incidents"));
            // The queue exists before its data arrives, and rowOf is negative until the incident
            // is listed, so both are awaited.
            QTRY_VERIFY(c.queue() && c.queue()->model().rowOf(kWaitingId) >= 0);
            IncidentQueueTable* table = c.queue()->table();
            const QModelIndex cell = table->model()->index(c.queue()->model().rowOf(kWaitingId),
                                                           IncidentQueueModel::objectColumn);
            QTRY_VERIFY(table->visualRect(cell).isValid());
            // visualRect is in viewport coordinates, so the click goes to the viewport and not to
            // the table.
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                              table->visualRect(cell).center());
            QTRY_VERIFY(c.queue()->incidentPanel());
        }
        if (screen == Shot::accountMenu) {
            QTRY_VERIFY(c.accountMenu());
            c.accountMenu()->toggleMenu();
            QTRY_VERIFY(c.accountMenu()->panel());
            // The guarded pointer turns null if the menu closes itself during the wait, so the
            // check below fails cleanly instead of using a deleted widget.
            QPointer<QWidget> menu = c.accountMenu()->panel()->window();
            QTest::qWait(50);
            QVERIFY(menu);
            // The whole menu lies in the window, and its last line can be reached.
            QVERIFY2(c.host->rect().contains(c.onScreen(*menu.data())),
                     qPrintable(QStringLiteral("%1 %2")
                                    .arg(c.onScreen(*menu.data()).bottom())
                                    .arg(c.onScreen(*menu.data()).right())));
        }
        // Gives the late banner time to appear, as one that came after the loop below would still
        // be in the picture.
        QTest::qWait(300);
        // The channel's quiet "Connected" would cover the top bar in some shots, not in others.
        for (const AppBanner& banner : c.scope->read(bannerProvider).items)
            c.scope->notifier(bannerProvider).dismiss(banner.id);
        QTest::qWait(50);
        const QString folder = qEnvironmentVariable("SHOTS");
        if (!folder.isEmpty()) {
            const QString file =
                QStringLiteral("scale-%1-%2-%3.png")
                    .arg(step < 1 ? "min" : "max", screenName(screen), localeCode(locale));
            // save returns false when the folder can't be written to, so a wrong SHOTS path fails
            // the row.
            QVERIFY(c.window.grab().save(QDir(folder).filePath(file)));
        }
    }
};

ZT_WIDGET_TEST_MAIN(UiScaleShotsTest)
#include "UiScaleShotsTest.moc"
