/*
 * Drives the console's root widget as a user meets it: signing in, changing the language, being
 * signed out from outside and restarting with a remembered session. A ServiceDouble answers the
 * requests and a FakeDesktop takes the desktop's place; their overrides go into a ProviderScope,
 * which ConsoleApp is built on. The tests change state through the scope's notifiers or through
 * key and mouse events, then read back the current page, its labels and the router's location.
 * Service and desktop are declared before the scope, and the scope before the widgets, so that
 * destruction runs the other way round.
 */
#include "console/widgets/ConsoleApp.h"
#include "api/ApiClients.h"
#include "api/session/AccountProviders.h"
#include "app/LocaleNotifier.h"
#include "app/router/RouterProviders.h"
#include "areas/auth/widgets/SignInButton.h"
#include "areas/auth/widgets/SignInForm.h"
#include "areas/auth/widgets/TwoFactorDialog.h"
#include "areas/monitoring/widgets/MonitoringScreen.h"
#include "base/Palette.h"
#include "console/widgets/ConsoleAreas.h"
#include "console/widgets/ConsoleStart.h"
#include "console/widgets/ConsoleTheme.h"
#include "console/widgets/NavigationShell.h"
#include "console/widgets/SectionNavBar.h"
#include "console/widgets/UiScaleHost.h"
#include "devserver/CannedReply.h"
#include "kit/components/LineHeight.h"
#include "kit/components/NavigationRailItem.h"
#include "kit/components/Surface.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/FakeDesktop.h"
#include "support/LogRecorder.h"
#include "support/ScriptedAuth.h"
#include "support/ServiceDouble.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QToolTip>

using namespace zt;
using namespace zt::testing;

namespace {
// Looks inside the shell when there is one, so the same call serves signed-in pages and the bare
// sign-in page. A page without a label of either name gives an empty string.
QString pageTitle(const ConsoleApp& app)
{
    QWidget* page = app.currentPage();
    if (auto* shell = dynamic_cast<NavigationShell*>(page))
        page = shell->page();
    for (QLabel* label : page->findChildren<QLabel*>()) {
        if (label->objectName() == "pageTitle" || label->objectName() == "signInTitle")
            return label->text();
    }
    return {};
}

// The texts of the page inside the shell.
QStringList shellPageTexts(const ConsoleApp& app)
{
    QStringList texts;
    auto* shell = dynamic_cast<NavigationShell*>(app.currentPage());
    // With no shell on show the loop runs over an empty list, so a caller's contains() check fails
    // instead of a null shell being followed.
    for (QLabel* label : shell ? shell->page()->findChildren<QLabel*>() : QList<QLabel*>())
        texts << labelPlainText(*label);
    return texts;
}

// Gives null while another page is on show, which lets a test poll it until the sign-in page comes
// up.
SignInForm* signInFormOf(const ConsoleApp& app)
{
    // Our screens carry no meta-object of their own: findChild<SignInForm*> would take any.
    for (QWidget* child : app.currentPage()->findChildren<QWidget*>()) {
        if (auto* form = dynamic_cast<SignInForm*>(child))
            return form;
    }
    return nullptr;
}

// The tooltip on show: a window of Qt's own class, outside the console's tree.
QWidget* shownTooltip()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // The class is matched by its name because QTipLabel is private to Qt and has no public
        // header to cast with.
        if (widget->inherits("QTipLabel") && widget->isVisible())
            return widget;
    }
    return nullptr;
}
} // namespace

class ConsoleAppTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this after every test function and data row. The current texts are shared by
    // the whole process, so a test that stops halfway in English or Kazakh would otherwise pass
    // that language on to the next one.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void showsThePageOfTheLocationInTheLanguage()
    {
        ServiceDouble service;
        FakeDesktop desktop;
        QList<ProviderOverride> overrides = desktop.overrides();
        // The scripted auth takes the place of the real notifier, so the test sets sessions
        // directly and nothing has to be signed in over the network. The static_cast further down
        // relies on this override.
        overrides << scriptedAuth() << consoleAreas().routesOverride();
        auto root = service.startAgainst(ServiceDouble::refusedAddress(), overrides);
        ProviderScope& scope = *root;
        ConsoleApp app(scope);
        QCOMPARE(pageTitle(app), QString("ВХОД"));

        auto& auth = static_cast<ScriptedAuth&>(scope.notifier(authProvider));
        auth.put(signedInAs({"OWNER"}));
        // The monitoring screen has no title of its own: its tabs stand in the top bar.
        auto* shell = dynamic_cast<NavigationShell*>(app.currentPage());
        QVERIFY(shell && dynamic_cast<MonitoringScreen*>(shell->page()));
        QVERIFY(shellPageTexts(app).contains("Статус"));
        // The bin page has no title: its hint says where it is.
        scope.read(routerProvider).go("/trash");
        QVERIFY(shellPageTexts(app).contains(
            "Объекты в корзине скрыты со всех экранов, но их данные ещё целы."));

        // Moving to another section swaps the page inside the shell, while the shell stays the
        // same object.
        QCOMPARE(dynamic_cast<NavigationShell*>(app.currentPage()), shell);
        QWidget* before = shell->page();
        scope.notifier(localeProvider).setLocale(AppLocale::kk);
        QCOMPARE(app.currentPage(), shell);
        // A language change also keeps the shell but builds its page anew, which is how the hint
        // comes out in Kazakh below.
        QVERIFY(shell->page() != before);
        QVERIFY(shellPageTexts(app).contains(
            "Себеттегі нысандар барлық экрандардан жасырылған, бірақ деректері әлі сақтаулы."));

        // The locale is still Kazakh here, so the sign-in page has to come back in that language
        // and not in the one it first opened in.
        auth.put(AuthState::signedOut());
        QCOMPARE(pageTitle(app), QString("КІРУ"));
    }

    void aNewcomerSignsInAndSeesTheShell_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        // An empty code means that the account has no second step, and the test then waits for no
        // dialog.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("sections");
        QTest::newRow("operator") << "operator@zorvel.test"
                                  << "operator" << QString()
                                  << QStringList{"Мониторинг", "События", "Объекты"};
        QTest::newRow("owner with the second step")
            << "owner@zorvel.test"
            << "owner"
            << "123456" << QStringList{"Мониторинг", "События", "Объекты", "Обращения"};
    }

    void aNewcomerSignsInAndSeesTheShell()
    {
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(QString, code);
        QFETCH(QStringList, sections);
        ServiceDouble service;
        FakeDesktop desktop;
        auto scope = service.start(desktop.overrides() << consoleAreas().routesOverride());
        ConsoleApp app(*scope);
        app.resize(1280, 800);
        app.show();

        SignInForm* form = nullptr;
        // Our screens carry no meta-object of their own: findChild<SignInForm*> would take any.
        for (QWidget* child : app.currentPage()->findChildren<QWidget*>()) {
            // Each failed cast overwrites the variable, so it ends up null when no child matches
            // and the check after the loop stops the test.
            if ((form = dynamic_cast<SignInForm*>(child)))
                break;
        }
        QVERIFY(form);
        QTest::keyClicks(form->loginField(), login);
        QTest::keyClicks(form->passwordField(), password);
        QTest::mouseClick(form->signInButton(), Qt::LeftButton);
        if (!code.isEmpty()) {
            TwoFactorDialog* dialog = nullptr;
            // QDialog has a meta-object, so findChild can find it by type; the cast then tells
            // whether it is the expected dialog. It has to be polled for, because it opens only
            // after the password step has been answered.
            QTRY_VERIFY((dialog = dynamic_cast<TwoFactorDialog*>(form->findChild<QDialog*>())));
            QTest::keyClicks(dialog->codeField(), code);
            QTest::keyClick(dialog->codeField(), Qt::Key_Return);
        }

        NavigationShell* shell = nullptr;
        // The shell replaces the sign-in page once the sign-in has gone through, so the event loop
        // must run until then. The form and its fields are not touched after this point.
        QTRY_VERIFY((shell = dynamic_cast<NavigationShell*>(app.currentPage())));
        QStringList labels;
        for (NavigationRailItem* item : shell->navBar()->items())
            labels << item->labelText();
        QCOMPARE(labels, sections);
        QCOMPARE(scope->read(routerProvider).state().location.path, QString("/monitoring"));
        // The service may learn the user's language after the shell is already up, hence the
        // polling here and the plain comparisons above.
        QTRY_COMPARE(service.service().language(login), QString("ru"));
        QVERIFY(desktop.window->preventClose);
    }

    // The reason stays up on the sign-in page and speaks the language chosen after it came.
    void aForcedSignOutsReasonFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("kazakh");
        QTest::addColumn<QString>("russian");
        // Two of the causes share these texts: a revocation must read the same whether a refused
        // request or an alert brings the news.
        const QString revokedEn =
            QStringLiteral("The session was ended by an administrator. Please sign in again.");
        const QString revokedKk = QStringLiteral("Сеансты әкімші аяқтады. Қайта кіріңіз.");
        const QString revokedRu = QStringLiteral("Сеанс завершён администратором. Войдите снова.");
        QTest::newRow("the refresh refused") << "refresh"
                                             << "The session has expired — sign in again."
                                             << "Сеанс мерзімі бітті — қайта кіріңіз."
                                             << "Сессия истекла — войдите заново.";
        QTest::newRow("ended by an administrator")
            << "revoked" << revokedEn << revokedKk << revokedRu;
        QTest::newRow("revoked over the alerts channel")
            << "alerts" << revokedEn << revokedKk << revokedRu;
    }

    void aForcedSignOutsReasonFollowsTheLanguage()
    {
        QFETCH(QString, cause);
        QFETCH(QString, english);
        QFETCH(QString, kazakh);
        QFETCH(QString, russian);
        FakeDesktop desktop;
        SignedIn signedIn({.overrides = desktop.overrides() << consoleAreas().routesOverride()});
        ServiceDouble& service = signedIn.service;
        const std::unique_ptr<ProviderScope>& scope = signedIn.scope;
        // Set before the app is built, so the reason is first worded in English and the later
        // switches have something to change.
        scope->notifier(localeProvider).setLocale(AppLocale::en);
        ConsoleApp app(*scope);
        app.resize(1280, 800);
        app.show();
        QVERIFY(dynamic_cast<NavigationShell*>(app.currentPage()));

        if (cause == u"alerts") {
            // The alert is handed straight to the dispatcher, so this cause ends the session
            // without any request being sent.
            consoleAlertsDispatch().dispatch(*scope, {{QStringLiteral("type"), "SESSION_REVOKED"}},
                                             QStringLiteral("k"));
        } else if (cause == u"revoked") {
            // This changes the service's side only; the console finds out from the reply to the
            // request sent below.
            service.service().revokeSessions(kOperator);
        } else {
            // Both replies have to be queued before the request goes out. The first 401 leads the
            // client to try a refresh, and the refusal of that refresh is what ends the session.
            service.server().enqueue("GET", "/api/v1/web/user/get",
                                     dev::CannedReply::envelope({}, 401, "Unauthorized", 401));
            service.server().enqueue(
                "POST", "/api/v1/account-management/refresh",
                dev::CannedReply::envelope({}, 401, "Invalid refresh token", 401));
        }
        if (cause != u"alerts")
            scope->read(httpClientProvider).send(HttpRequest::get("web/user/get"));
        QTRY_VERIFY(signInFormOf(app));
        QCOMPARE(signInFormOf(app)->shownError(), english);

        // The form is looked up again after each switch, since a language change may rebuild the
        // page and leave an earlier pointer dangling.
        scope->notifier(localeProvider).setLocale(AppLocale::kk);
        QCOMPARE(signInFormOf(app)->shownError(), kazakh);
        scope->notifier(localeProvider).setLocale(AppLocale::ru);
        QCOMPARE(signInFormOf(app)->shownError(), russian);
    }

    void theWindowIsDarkBeforeItsFirstPage()
    {
        QMainWindow window;
        prepareConsoleWindow(window);
        const QColor ground = colourAt(palette::pageBackground);
        QCOMPARE(window.palette().color(QPalette::Window), ground);
        window.resize(640, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // With no central widget yet, the pixels sampled below can only come from the window's own
        // background. One is the centre of the 640 by 400 frame, the other lies by its corner.
        QVERIFY(!window.centralWidget());
        const QImage frame = window.grab().toImage();
        QCOMPARE(frame.pixelColor(320, 200), ground);
        QCOMPARE(frame.pixelColor(2, 2), ground);
    }

    void tooltipsFollowTheTheme()
    {
        ServiceDouble service;
        FakeDesktop desktop;
        auto scope = service.start(desktop.overrides() << consoleAreas().routesOverride());
        ConsoleApp app(*scope);
        const QPalette theme = consoleThemePalette();
        // QToolTip keeps one palette for the whole application and does not take it from the
        // widget a tip belongs to, so the theme has to reach it separately.
        const QPalette tips = QToolTip::palette();
        QCOMPARE(tips.color(QPalette::ToolTipBase), theme.color(QPalette::ToolTipBase));
        QCOMPARE(tips.color(QPalette::ToolTipText), theme.color(QPalette::ToolTipText));
        // Lightness runs from 0 to 255. The comparisons above would also hold for a light theme;
        // these bounds pin a dark ground and light text.
        QVERIFY(tips.color(QPalette::ToolTipBase).lightness() < 64);
        QVERIFY(tips.color(QPalette::ToolTipText).lightness() > 192);

        app.resize(800, 600);
        app.show();
        QVERIFY(QTest::qWaitForWindowExposed(&app));
        QToolTip::showText(app.mapToGlobal(QPoint(100, 100)), QStringLiteral("Language"), &app);
        QWidget* tip = nullptr;
        QTRY_VERIFY((tip = shownTooltip()));
        const QImage shot = tip->grab().toImage();
        // A frame of the text's colour around the tip's own dark ground.
        QCOMPARE(shot.pixelColor(0, shot.height() / 2), theme.color(QPalette::ToolTipText));
        // Column 0 is the frame and column 1 is already the ground, so the frame is one pixel
        // wide. Sampling at half the height keeps clear of the corners.
        QCOMPARE(shot.pixelColor(1, shot.height() / 2), theme.color(QPalette::ToolTipBase));
        QToolTip::hideText();
    }

    void aRestartOpensWhereTheRememberedSessionLeadsTo_data()
    {
        QTest::addColumn<bool>("remember");
        // The desktop's secret service takes the calls and does not answer.
        QTest::addColumn<bool>("silent");
        // The path "/" is the sign-in page, so it stands for a restart without a session.
        QTest::addColumn<QString>("lands");
        QTest::newRow("remembered") << true << false << "/monitoring";
        QTest::newRow("not remembered") << false << false << "/";
        QTest::newRow("remembered, secret service silent") << true << true << "/";
    }

    void aRestartOpensWhereTheRememberedSessionLeadsTo()
    {
        QFETCH(bool, remember);
        QFETCH(bool, silent);
        QFETCH(QString, lands);
        ServiceDouble service;
        {
            // The first run lives in this block only. The service outside it holds the secrets,
            // which is how they reach the second run.
            FakeDesktop desktop;
            auto first = service.start(desktop.overrides());
            QVERIFY(await(first->notifier(authProvider)
                              .signIn("operator@zorvel.test", "operator", remember)));
            // Tokens are written asynchronously. Without this wait the scope could go before the
            // write is done, and the remembered row would find nothing to restore.
            QVERIFY(await(first->read(tokenStorageProvider).flushed()));
        }

        // Silenced only now, because the first run still needed the secret service to store its
        // tokens.
        service.secrets().silent = silent;
        // Recording starts before the second scope exists, so that messages from its start are
        // caught.
        LogRecorder log;
        FakeDesktop desktop;
        ProviderScope again(service.overridesFor(service.address()) + desktop.overrides() +
                            QList<ProviderOverride>{consoleAreas().routesOverride()});
        QMainWindow window;
        showConsoleWhenReady(again, window);
        if (silent) {
            // While the stored session is still being loaded the window stays empty. Moving the
            // fake clock to the deadline ends the wait without real time passing.
            QVERIFY(!window.centralWidget());
            desktop.time->advanceMs(TokenStorage::loadDeadlineMs);
        }
        // The root view arrives inside the UI-scale host.
        QTRY_VERIFY(dynamic_cast<UiScaleHost*>(window.centralWidget()));
        QVERIFY(
            dynamic_cast<ConsoleApp*>(static_cast<UiScaleHost*>(window.centralWidget())->child()));
        QCOMPARE(again.read(routerProvider).state().location.path, lands);
        // The row that was not remembered also lands on "/", but its storage did answer, so only
        // the silent row logs this message.
        QCOMPARE(log.matching("starting signed out").size(), silent ? 1 : 0);

        // What the secret service answers once the console has started signs nobody in.
        service.secrets().answerHeld();
        // The expected outcome is that nothing changes, which cannot be polled for; a short spin
        // of the event loop gives the late answer time to arrive.
        QTest::qWait(20);
        QCOMPARE(again.read(routerProvider).state().location.path, lands);
        QCOMPARE(again.read(authProvider).session.has_value(), lands != "/");
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included after
// it.
ZT_WIDGET_TEST_MAIN(ConsoleAppTest)
#include "ConsoleAppTest.moc"
