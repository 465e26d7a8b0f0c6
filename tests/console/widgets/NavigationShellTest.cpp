/*
 * Drives the whole console window against a faked desktop, a scripted session and a service that
 * refuses connections, and checks the shell around the pages. A test builds a NavigationFixture,
 * changes one input (route, locale, session, incident queue, banner or the window's close button)
 * and reads the result from the widgets or from the fake window and tray. Effects that must come
 * within the call are compared directly; those that may need the event loop or an animation are
 * polled with QTRY macros. The texts and the alarm accent are shared by the whole process, so the
 * fixture puts them back when it ends.
 */
#include "console/widgets/NavigationShell.h"

#include "api/session/AuthNotifier.h"
#include "app/LocaleNotifier.h"
#include "app/banners/BannerNotifier.h"
#include "app/router/RouterProviders.h"
#include "areas/monitoring/IncidentQueueNotifiers.h"
#include "areas/monitoring/widgets/MonitoringTabBar.h"
#include "areas/update/widgets/UpdateBanner.h"
#include "base/Palette.h"
#include "console/shell/MonitoringHooks.h"
#include "console/shell/ShellSession.h"
#include "console/widgets/AccountMenu.h"
#include "console/widgets/CloseAppDialog.h"
#include "console/widgets/ConsoleApp.h"
#include "console/widgets/ConsoleAreas.h"
#include "console/widgets/SectionNavBar.h"
#include "console/widgets/ShellBackground.h"
#include "kit/AlarmAccent.h"
#include "kit/components/BannerOverlay.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/NavigationRailItem.h"
#include "kit/components/Surface.h"
#include "l10n/AppTexts.h"
#include "support/FakeDesktop.h"
#include "support/ScriptedAuth.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"
#include "support/WidgetChildren.h"

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>

using namespace zt;
using namespace zt::testing;

namespace {

// A console whose session the test puts in place. The service is out of reach: the shell's
// language call fails quietly and the session stays.
struct NavigationFixture
{
    // The session goes in before ConsoleApp is built, so the first page is already the shell for
    // these roles. A test that needs the keyboard or an exposed window must still wait for it, as
    // show() alone does not promise either.
    explicit NavigationFixture(QStringList roles = {"OWNER"})
    {
        QList<ProviderOverride> overrides = desktop.overrides();
        overrides << scriptedAuth() << consoleAreas().routesOverride();
        scope = service.startAgainst(ServiceDouble::refusedAddress(), overrides);
        auth().put(signedInAs(std::move(roles)));
        app = std::make_unique<ConsoleApp>(*scope);
        app->resize(1280, 800);
        app->show();
    }
    ~NavigationFixture()
    {
        // The app works on the scope by reference, so it goes first, while the scope is still
        // whole. The two resets come after it and keep a test that ended in English or under an
        // alarm from colouring the next one.
        app.reset();
        setCurrentTexts(AppTextsRu);
        AlarmAccent::set(false);
    }

    // The cast holds because the constructor put scriptedAuth() among the scope's overrides.
    ScriptedAuth& auth() { return static_cast<ScriptedAuth&>(scope->notifier(authProvider)); }
    Router& router() { return scope->read(routerProvider); }
    // Null when the current page is not a shell, as after signing out. The helpers below
    // dereference it unchecked, so call them only while a shell is up.
    NavigationShell* shell() const { return dynamic_cast<NavigationShell*>(app->currentPage()); }

    QStringList itemLabels() const
    {
        QStringList labels;
        for (NavigationRailItem* item : shell()->navBar()->items())
            labels << item->labelText();
        return labels;
    }
    // Recognises selection by the accent used while no alarm is on. Under the alarm accent the
    // list would be empty; selectedItem() works in both.
    QStringList selectedLabels() const
    {
        QStringList labels;
        for (NavigationRailItem* item : shell()->navBar()->items()) {
            if (item->foreground() == QColor(0xFF002FA7u))
                labels << item->labelText();
        }
        return labels;
    }
    // The item drawn as selected, by its weight, whatever its colour.
    NavigationRailItem* selectedItem() const
    {
        for (NavigationRailItem* item : shell()->navBar()->items()) {
            if (item->labelWeight() == 600)
                return item;
        }
        return nullptr;
    }
    // Hidden dialogs may still be children of the shell, so only a visible one counts as open.
    // Null means that none is.
    CloseAppDialog* dialog() const
    {
        for (CloseAppDialog* dialog : childrenOf<CloseAppDialog>(shell())) {
            if (dialog->isVisible())
                return dialog;
        }
        return nullptr;
    }
    int visibleDialogs() const
    {
        int count = 0;
        for (CloseAppDialog* dialog : childrenOf<CloseAppDialog>(shell()))
            count += dialog->isVisible();
        return count;
    }

    // Members are destroyed in reverse order: app, scope, desktop, service. The scope thus goes
    // before the desktop and the service it was started with; keep that order when adding a
    // member.
    ServiceDouble service;
    FakeDesktop desktop;
    std::unique_ptr<ProviderScope> scope;
    std::unique_ptr<ConsoleApp> app;
};

// Where the keyboard types; keys sent to nothing would fail the test, not crash it.
QWidget* focused()
{
    // Built on the first call, not at program load, because a QWidget needs the QApplication to
    // exist.
    static QWidget nowhere;
    QWidget* widget = QApplication::focusWidget();
    return widget ? widget : &nowhere;
}

// A focused control shows a white ring along its edge.
bool showsFocusRing(QWidget* control)
{
    // Samples one pixel, halfway along the top edge and one row down: (100, 1) in an image 200
    // wide. A ring drawn further in, or in another white, would not be seen.
    const QImage look = control->grab().toImage();
    return look.pixelColor(look.width() / 2, 1) == QColor(Qt::white);
}

// A button without a label still adds an entry, so the list keeps its length and a comparison
// shows which button lacks its text.
QStringList buttonLabels(QWidget* dialog)
{
    QStringList labels;
    for (DialogActionButton* button : childrenOf<DialogActionButton>(dialog)) {
        auto* label = button->findChild<QLabel*>();
        labels << (label ? label->text() : QStringLiteral("<no label>"));
    }
    return labels;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the rows for the one
// it is named after. Each test makes its own fixture, so none relies on an earlier one.
class NavigationShellTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theBarOffersTheSectionsTheRolesAllow_data()
    {
        QTest::addColumn<QStringList>("roles");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<bool>("monitoringTabs");
        QTest::newRow("owner") << QStringList{"OWNER"}
                               << QStringList{"Мониторинг", "События", "Объекты", "Обращения"}
                               << true;
        QTest::newRow("installation engineer")
            << QStringList{"INSTALLATION_ENGINEER"} << QStringList{"Объекты"} << false;
        // A role with no sections still gets a shell, with an empty bar of the usual height.
        QTest::newRow("response team") << QStringList{"GBR"} << QStringList{} << false;
    }

    void theBarOffersTheSectionsTheRolesAllow()
    {
        QFETCH(QStringList, roles);
        QFETCH(QStringList, labels);
        QFETCH(bool, monitoringTabs);
        NavigationFixture f(roles);
        QVERIFY(f.shell());
        QCOMPARE(f.itemLabels(), labels);
        QCOMPARE(f.shell()->navBar()->height(), SectionNavBar::kHeight);
        // A failed cast is null and becomes false, so this one comparison checks both that the
        // tabs are there and that they are absent.
        QCOMPARE(bool(dynamic_cast<MonitoringTabBar*>(f.shell()->navBar()->monitoringTabs())),
                 monitoringTabs);
        // The update's notice stands first in the shell's column, above the bar, whatever the
        // roles.
        const QLayout* column = f.shell()->navBar()->parentWidget()->layout();
        QVERIFY(dynamic_cast<UpdateBanner*>(column->itemAt(0)->widget()));
        QCOMPARE(column->indexOf(f.shell()->navBar()), 1);
    }

    void theItemOfTheLocationsSectionIsSelected_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QStringList>("selected");
        QTest::newRow("monitoring tab") << "/monitoring?tab=active" << QStringList{"Мониторинг"};
        QTest::newRow("objects of a hub") << "/objects?hubId=5" << QStringList{"Объекты"};
        // The trash belongs to no section of the bar, so nothing is selected, though the shell
        // stays.
        QTest::newRow("trash") << "/trash" << QStringList{};
    }

    void theItemOfTheLocationsSectionIsSelected()
    {
        QFETCH(QString, location);
        QFETCH(QStringList, selected);
        NavigationFixture f;
        f.router().go(location);
        QCOMPARE(f.selectedLabels(), selected);
    }

    void pressingAnItemNavigatesAndKeepsTheShell()
    {
        NavigationFixture f;
        NavigationShell* shell = f.shell();
        QWidget* before = shell->page();
        // For an owner, index 1 is "События", the second label in the table above, which leads to
        // /journal.
        shell->navBar()->items().at(1)->press();
        QCOMPARE(f.router().state().location.path, QString("/journal"));
        QCOMPARE(f.shell(), shell);
        QVERIFY(shell->page() != before);
        QCOMPARE(f.selectedLabels(), QStringList({"События"}));
    }

    void aLanguageChangeRelabelsTheShellAndKeepsItsSession()
    {
        NavigationFixture f;
        NavigationShell* shell = f.shell();
        // Compared by address below: equal texts or state would not show that the same session
        // lived on.
        ShellSession* session = &shell->session();
        f.scope->notifier(localeProvider).setLocale(AppLocale::en);
        QCOMPARE(f.shell(), shell);
        QCOMPARE(&shell->session(), session);
        QCOMPARE(f.itemLabels(), QStringList({"Monitoring", "Events", "Objects", "Support"}));
    }

    void signingOutEndsTheShellSessionAtOnce()
    {
        NavigationFixture f;
        QVERIFY(f.desktop.window->preventClose);
        // No waiting follows, so the shell must be gone, the close button released and the route
        // reset by the time put() returns.
        f.auth().put(AuthState::signedOut());
        QVERIFY(!f.shell());
        QVERIFY(!f.desktop.window->preventClose);
        QCOMPARE(f.router().state().location.path, QString("/"));
    }

    void theGlowFollowsTheAlarmAccent()
    {
        NavigationFixture f;
        ShellBackground* background = f.shell()->background();
        QCOMPARE(background->glowColour(), QColor(0xFF0A1D33u));
        // The accent follows the queue's count: one new incident arrives, then leaves.
        IncidentQueueNotifier& queue = f.scope->notifier(incidentQueueProvider);
        Incident incident;
        incident.id = QStringLiteral("i-1");
        incident.status = QStringLiteral("NEW");
        queue.applyIncident(incident);
        // The target changes as soon as the incident is applied, while the drawn colour moves
        // towards it over time. Hence the first is compared at once and the second polled for up
        // to two seconds.
        QCOMPARE(background->glowTarget(), QColor(0xFF4E0B0Bu));
        QTRY_COMPARE_WITH_TIMEOUT(background->glowColour(), QColor(0xFF4E0B0Bu), 2000);
        // The same id with a closed status updates the incident already queued, which brings the
        // count back to zero and the target back to blue.
        incident.status = QStringLiteral("CLOSED");
        queue.applyIncident(incident);
        QCOMPARE(background->glowTarget(), QColor(0xFF0A1D33u));
    }

    // The bar is built anew with each accent: the selected section is never left in the old one.
    void theSelectedSectionTakesTheAccent()
    {
        NavigationFixture f;
        QVERIFY(f.selectedItem());
        QCOMPARE(f.selectedItem()->labelText(), QString("Мониторинг"));
        QCOMPARE(f.selectedItem()->foreground(), QColor(0xFF002FA7u));
        IncidentQueueNotifier& queue = f.scope->notifier(incidentQueueProvider);
        Incident incident;
        incident.id = QStringLiteral("i-1");
        incident.status = QStringLiteral("NEW");
        queue.applyIncident(incident);
        // The item is looked up again at each poll, because the bar and its items are replaced; a
        // pointer kept from before could dangle.
        QTRY_COMPARE(f.selectedItem()->foreground(), QColor(0xFFDC2222u));
        QCOMPARE(f.selectedItem()->fill(), colourAt(0xFFDC2222u, 0.10));
        incident.status = QStringLiteral("CLOSED");
        queue.applyIncident(incident);
        QTRY_COMPARE(f.selectedItem()->foreground(), QColor(0xFF002FA7u));
        QCOMPARE(f.selectedItem()->fill(), colourAt(0xFF002FA7u, 0.10));
    }

    // An alarm arriving, or a new place in the section, builds the bar anew while the operator
    // may have the account menu open: it stays open, on the bar that replaced the old one.
    void anOpenAccountMenuOutlivesTheBarBuiltAnew_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::newRow("alarm accent") << QStringLiteral("accent");
        QTest::newRow("new route") << QStringLiteral("route");
    }
    void anOpenAccountMenuOutlivesTheBarBuiltAnew()
    {
        QFETCH(QString, cause);
        NavigationFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(f.app.get()));
        auto* menu = dynamic_cast<AccountMenu*>(f.shell()->navBar()->accountMenu());
        QVERIFY(menu);
        menu->toggleMenu();
        QVERIFY(menu->isMenuOpen());
        // A QPointer turns null when its object is deleted, which is how the test tells the menu
        // that survived from the bar that did not.
        const QPointer<AccountMenu> watched = menu;
        const QPointer<SectionNavBar> oldBar = f.shell()->navBar();
        if (cause == QLatin1String("accent")) {
            Incident incident;
            incident.id = QStringLiteral("i-1");
            incident.status = QStringLiteral("NEW");
            f.scope->notifier(incidentQueueProvider).applyIncident(incident);
        } else {
            // The new route stays within monitoring, so the bar is rebuilt without leaving the
            // section.
            f.router().go(QStringLiteral("/monitoring?tab=incidents&incident=i-1"));
        }
        // Wait for the old bar to go first; otherwise the checks below might pass on the bar that
        // is about to be replaced.
        QTRY_VERIFY(!oldBar);
        QVERIFY(watched);
        QCOMPARE(f.shell()->navBar()->accountMenu(), watched.data());
        // Qt hides a widget when it gets a new parent, so a menu moved to the new bar must be
        // shown again; that may take a turn of the event loop.
        QTRY_VERIFY(watched->isVisible());
        QVERIFY(watched->isMenuOpen());
    }

    void aNewLanguageBuildsTheAccountMenuAnew()
    {
        NavigationFixture f;
        // With a raw pointer, a new menu allocated at the old one's address would look like the
        // same menu. The QPointer is null once the old one is deleted, so the comparison holds
        // either way.
        const QPointer<QWidget> before = f.shell()->navBar()->accountMenu();
        f.scope->notifier(localeProvider).setLocale(AppLocale::en);
        QVERIFY(f.shell()->navBar()->accountMenu() != before.data());
        QCOMPARE(f.shell()->navBar()->accountMenu()->toolTip(), QStringLiteral("Account menu"));
    }

    void theCloseDialogAsksToQuit_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("question");
        QTest::newRow("en") << int(AppLocale::en) << "Are you sure you want to quit the console?";
        QTest::newRow("ru") << int(AppLocale::ru) << "Вы уверены, что хотите выйти?";
        QTest::newRow("kk") << int(AppLocale::kk) << "Шынымен шыққыңыз келе ме?";
    }

    void theCloseDialogAsksToQuit()
    {
        QFETCH(int, locale);
        QFETCH(QString, question);
        NavigationFixture f;
        // Set before the close button is pressed, so the dialog is opened in this language.
        f.scope->notifier(localeProvider).setLocale(static_cast<AppLocale>(locale));
        f.desktop.window->visible = true;
        f.desktop.window->pressClose();
        QVERIFY(f.dialog());
        auto* label = f.dialog()->card()->findChild<QLabel*>(QStringLiteral("closeQuestion"));
        QVERIFY(label);
        QCOMPARE(label->text(), question);
    }

    // The dialog comes up with the keyboard on its default button, the one that keeps the
    // console receiving alarms; Tab and Shift+Tab go round its three buttons, each showing the
    // ring in turn, and Enter presses the one that has it.
    void theCloseDialogWorksFromTheKeyboard_data()
    {
        // The sign gives the direction and the size the number of presses. Focus starts on button
        // 1 (minimise); 0 is quit and 2 is cancel. Two Tabs go 1, 2, 0 and quit; one Shift+Tab
        // goes from 1 to 0 and quits too.
        QTest::addColumn<int>("tabs");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("Enter at once minimises") << 0 << "hidden";
        QTest::newRow("one Tab: cancel") << 1 << "open";
        QTest::newRow("two Tabs come round to quit") << 2 << "closed";
        QTest::newRow("three Tabs: minimise again") << 3 << "hidden";
        QTest::newRow("Shift+Tab: quit") << -1 << "closed";
    }

    void theCloseDialogWorksFromTheKeyboard()
    {
        QFETCH(int, tabs);
        QFETCH(QString, outcome);
        NavigationFixture f;
        f.app->activateWindow();
        // QApplication::focusWidget() answers null while the application has no active window, so
        // the focus checks depend on this wait.
        QVERIFY(QTest::qWaitForWindowActive(f.app.get()));
        f.desktop.window->visible = true;
        f.desktop.window->pressClose();
        CloseAppDialog* dialog = f.dialog();
        QVERIFY(dialog);
        const QList<DialogActionButton*> buttons = childrenOf<DialogActionButton>(dialog);
        QCOMPARE(buttons.size(), 3);
        QCOMPARE(QApplication::focusWidget(), buttons.at(1));
        QVERIFY(showsFocusRing(buttons.at(1)));
        qsizetype at = 1;
        for (int i = 0; i < std::abs(tabs); ++i) {
            QTest::keyClick(focused(), Qt::Key_Tab, tabs < 0 ? Qt::ShiftModifier : Qt::NoModifier);
            // Stepping back adds 2 rather than subtracting 1, since % in C++ can give a negative
            // result: from 0, (0 + 2) % 3 is 2, but (0 - 1) % 3 is -1.
            at = (at + (tabs < 0 ? 2 : 1)) % 3;
            QCOMPARE(QApplication::focusWidget(), buttons.at(at));
            // All three buttons are checked, so a ring left behind on the previous one fails as
            // well.
            for (qsizetype b = 0; b < buttons.size(); ++b)
                QCOMPARE(showsFocusRing(buttons.at(b)), b == at);
        }
        QTest::keyClick(focused(), Qt::Key_Return);
        QTRY_VERIFY(!f.dialog());
        QTRY_COMPARE(f.desktop.window->closed, outcome == "closed");
        // Together with the line above this tells the outcomes apart: "hidden" is neither closed
        // nor visible, "closed" is closed and not visible, "open" is visible and not closed.
        QTRY_COMPARE(f.desktop.window->visible, outcome == "open");
        // Quitting may take the shell away, and then there is no session to ask. If it is still
        // there, its flag must have been cleared along with the dialog.
        QVERIFY(!f.shell() || !f.shell()->session().isCloseDialogOpen());
    }

    void bannersLieOverThePage()
    {
        NavigationFixture f;
        AppBanner banner;
        banner.id = "alerts-connected";
        banner.variant = WsToastVariant::quiet;
        banner.text = "connected";
        f.scope->notifier(bannerProvider).show(banner);
        BannerOverlay* host = f.shell()->bannerOverlay();
        QTRY_COMPARE(host->cards().size(), 1);
        QWidget* card = host->cards().first();
        // mapTo() needs the shell to be an ancestor of the card, so the overlay must live inside
        // the shell.
        const QPoint centre = card->mapTo(f.shell(), card->rect().center());
        // childAt() answers the topmost, deepest widget at the point. That is the card or
        // something within it only if the page does not cover it.
        QWidget* hit = f.shell()->childAt(centre);
        QVERIFY(hit == card || card->isAncestorOf(hit));
    }

    void closingShowsOneDialogThatEscapeCancels()
    {
        NavigationFixture f;
        f.desktop.window->visible = true;
        f.desktop.window->pressClose();
        // A second press while the dialog is open must not stack another on top.
        f.desktop.window->pressClose();
        QCOMPARE(f.visibleDialogs(), 1);
        // This order, quit, minimise, cancel, is what the other tests rely on when they pick
        // buttons by index.
        QCOMPARE(buttonLabels(f.dialog()),
                 QStringList({"Выйти из приложения", "Свернуть в трей", "Отменить"}));
        QVERIFY(f.dialog()->card()->width() <= 620);

        // Sent straight to the dialog, so this test need not wait for an active window as the
        // keyboard test does.
        QTest::keyClick(f.dialog(), Qt::Key_Escape);
        QTRY_COMPARE(f.visibleDialogs(), 0);
        QVERIFY(!f.shell()->session().isCloseDialogOpen());
        QVERIFY(f.desktop.window->visible);
        QVERIFY(!f.desktop.window->closed);

        // The dialog must open again after a cancel, which would fail if the session still held it
        // as open.
        f.desktop.window->pressClose();
        QCOMPARE(f.visibleDialogs(), 1);
        // Two pixels in from the dialog's corner, beside the card: a click there cancels as Escape
        // does, and the window stays.
        QTest::mouseClick(f.dialog(), Qt::LeftButton, {}, QPoint(2, 2));
        QTRY_COMPARE(f.visibleDialogs(), 0);
        QVERIFY(f.desktop.window->visible);
    }

    void minimisingHidesTheWindowInTheTray()
    {
        NavigationFixture f;
        f.scope->notifier(localeProvider).setLocale(AppLocale::kk);
        f.desktop.window->visible = true;
        f.desktop.window->pressClose();
        CloseAppDialog* dialog = f.dialog();
        QVERIFY(dialog);
        const QStringList labels = buttonLabels(dialog);
        QCOMPARE(labels, QStringList({"Қолданбадан шығу", "Науаға жинау", "Бас тарту"}));
        // Index 1 is the minimise button, "Науаға жинау" in the list just compared.
        childrenOf<DialogActionButton>(dialog).at(1)->press();
        QTRY_VERIFY(!f.desktop.window->visible);
        // The window is hidden but not closed, so the tray must be showing by now to offer a way
        // back. Its menu is in the language set before the press.
        QVERIFY(f.desktop.tray->shown);
        QVERIFY(!f.desktop.window->closed);
        QCOMPARE(f.desktop.tray->labels(), QStringList({"Пультті ашу", "—", "Шығу"}));
    }
};

ZT_WIDGET_TEST_MAIN(NavigationShellTest)
#include "NavigationShellTest.moc"
