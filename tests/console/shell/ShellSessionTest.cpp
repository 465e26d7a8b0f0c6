/*
 * Drives one shell session on a service double and a fake desktop, and checks what it does to the
 * window, the tray, the alerts channel, the router and the server. ShellFixture signs in before it
 * builds the session, and answers the session's close question with a future that the test settles
 * through answer(). HookRecord stands in for the monitoring hooks: it keeps the calls as an
 * ordered list of words and holds the reload and the closing of notifications open until a test
 * finishes them. A typical case starts the session, waits for its start-up calls, clears the
 * record and compares only what the next step added.
 */
#include "console/shell/ShellSession.h"
#include "api/session/AuthNotifier.h"
#include "app/LocaleNotifier.h"
#include "app/async/Futures.h"
#include "app/router/RouterProviders.h"
#include "areas/company/installers/InstallerSettingsNotifier.h"
#include "areas/monitoring/DesktopNotificationService.h"
#include "areas/monitoring/IncidentQueueNotifiers.h"
#include "console/shell/MonitoringHooks.h"
#include "console/widgets/ConsoleAreas.h"
#include "kit/AlarmAccent.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/FakeDesktop.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

using namespace zt;
using namespace zt::testing;

// Named rather than anonymous: the test class captures these in lambdas, and a bundle compiles
// several test files as one.
namespace shell_session_test {

// The monitoring layers as a record of what the shell asked of them.
struct HookRecord
{
    // One word per call, in the order of the calls. Tests clear it after the start-up so that a
    // comparison covers just the step they look at.
    QStringList calls;
    // Held here and not by the session, so a test can still call it after the session has been
    // destroyed.
    std::function<void(const QString&)> clickHandler;
    // Runs inside every call that opens or closes the alerts channel.
    std::function<void()> onAlertsCall;
    // Empty until the reload hook runs. A further call replaces the promise, so finish() settles
    // the latest reload.
    std::optional<QPromise<void>> reload;
    // Being filled tells that the hook ran, which the close test uses to pick out its quit row.
    std::optional<QPromise<void>> notificationsClosed;

    // The lambdas keep a plain pointer to this record, so it must outlive everyone holding the
    // hooks. ShellFixture declares the record before the scope and the session, which therefore go
    // first.
    std::shared_ptr<MonitoringHooks> hooks()
    {
        auto hooks = std::make_shared<MonitoringHooks>();
        // The word is written before onAlertsCall runs, so the callback sees a list that already
        // holds the current call. The three hooks each take a copy of this lambda.
        const auto alertsCall = [this](const char* name) {
            calls << name;
            if (onAlertsCall)
                onAlertsCall();
        };
        hooks->connectAlertsIfAllowed = [alertsCall] { alertsCall("connect"); };
        hooks->disconnectAlerts = [alertsCall] { alertsCall("disconnect"); };
        hooks->reconnectAlerts = [alertsCall] { alertsCall("reconnect"); };
        hooks->refreshIncidentCounts = [this] {
            calls << "counts";
            return readyFuture();
        };
        hooks->reloadNewIncidents = [this] {
            calls << "reload";
            // The future is handed out unfinished: the shell stays between the click and the end
            // of the reload until the test calls finish().
            reload.emplace();
            reload->start();
            return reload->future();
        };
        hooks->closeIncidentNotifications = [this] {
            calls << "closeNotifications";
            notificationsClosed.emplace();
            notificationsClosed->start();
            return notificationsClosed->future();
        };
        hooks->setNotificationClickHandler = [this](std::function<void(const QString&)> handler) {
            clickHandler = std::move(handler);
        };
        return hooks;
    }
};

// A signed-in console around one shell session, on the service double. The monitoring layers
// are a record unless the console's own are asked for.
struct ShellFixture
{
    // With consoleHooks set, the monitoring override is left out and the record stays empty, so
    // tests that ask for it have to look at the desktop and the providers instead.
    explicit ShellFixture(const QString& login, const QString& password, bool consoleHooks = false)
    {
        QList<ProviderOverride> overrides = desktop.overrides();
        if (!consoleHooks)
            overrides << monitoringHooksProvider.overrideWithValue(record.hooks());
        overrides << consoleAreas().routesOverride();
        scope = service.start(overrides);
        // The sign-in is over before the session is built, so the session meets a signed-in user
        // from its first moment. A failure here ends the whole run, as no later check would mean
        // anything without a user.
        auto signedIn = scope->notifier(authProvider).signIn(login, password, false);
        if (!await(signedIn) || !scope->read(authProvider).session)
            qFatal("sign-in on the service double failed");
        scope->read(routerProvider);
        // Stands for the close dialog: it counts the questions and leaves the answer open, so the
        // dialog counts as open until answer() is called.
        session = std::make_unique<ShellSession>(*scope, [this] {
            ++asked;
            choice.emplace();
            choice->start();
            return choice->future();
        });
    }

    // Needs a question asked before, since the promise is empty until then. The event turn at the
    // end lets the session act on the choice before the test goes on.
    void answer(CloseAppChoice chosen)
    {
        choice->addResult(chosen);
        choice->finish();
        QCoreApplication::processEvents();
    }

    // The language the service received last through "web/user/language".
    QStringList languagesSent() const
    {
        // Gives one entry for each request, in the order they are listed by the double. {"ru",
        // "kk"} therefore means exactly two sends, and a repeated send would show as a third
        // entry.
        QStringList out;
        for (const auto& request : service.requestsTo("web/user/language"))
            out << QJsonDocument::fromJson(request.body).object().value("language").toString();
        return out;
    }

    // The order matters for the end of a test: members go in reverse, so the session goes before
    // the scope it refers to, and the scope before the record, the desktop and the service.
    ServiceDouble service;
    FakeDesktop desktop;
    HookRecord record;
    std::unique_ptr<ProviderScope> scope;
    std::unique_ptr<ShellSession> session;
    int asked = 0;
    std::optional<QPromise<CloseAppChoice>> choice;
};

// Stands for the old company's state: set before a switch, back at 0 once the switch reset it.
class CompanyMarkerNotifier : public Notifier<int>
{
public:
    // Makes the notifier's state writable from a test.
    void set(int value) { setState(value); }

protected:
    // A rebuilt notifier reads 0 again, which is how a test tells a reset state from the value put
    // in by set().
    int build() override { return 0; }
};

// The session scope ties the marker to the signed-in session; the switch test relies on this to
// see 1 fall back to 0.
const NotifierProvider<CompanyMarkerNotifier> companyMarkerProvider{"companyMarkerForTest",
                                                                    SessionScope{990}};

const QString kEngineer = QStringLiteral("engineer@zorvel.test");

// Copies the operator's account and changes the login, password, user id and role, so the rest of
// the engineer's data matches the operator's. The operator's account must be on the double, as it
// is dereferenced unchecked.
void addEngineer(ServiceDouble& service)
{
    auto account = *service.service().account(kOperator);
    account.login = kEngineer;
    account.password = QStringLiteral("engineer");
    account.userId = QStringLiteral("u-1004");
    account.role = QStringLiteral("INSTALLATION_ENGINEER");
    service.service().addAccount(account);
}

} // namespace shell_session_test

using namespace shell_session_test;

class ShellSessionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this after each test function and each data row. The current texts and the
    // alarm accent are global, so a value left behind would reach the next test.
    void cleanup()
    {
        setCurrentTexts(AppTextsRu);
        AlarmAccent::set(false);
    }

    void startsInOrderAndConnectsTheAlertsAfterTheFirstBuild()
    {
        ShellFixture f(kOperator, "operator");
        // Drops the window steps made while the fixture was built, so the list below holds those
        // of start() alone.
        f.desktop.window->clearSteps();
        f.session->start();
        QCOMPARE(f.desktop.window->steps(),
                 QStringList({"window.addListener", "window.preventClose"}));
        QCOMPARE(f.desktop.lifecycle->observerCount(), 1);
        QVERIFY(f.desktop.tray->shown);
        QVERIFY(f.record.clickHandler);
        // Nothing of the channel before the build work is over.
        QVERIFY(f.record.calls.isEmpty());

        // The language request marks the point where the work after the first build has run. By
        // then the channel must have been asked to connect first and the incident counts second.
        QVERIFY(QTest::qWaitFor([&] { return f.languagesSent() == QStringList{"ru"}; }));
        QCOMPARE(f.record.calls, QStringList({"connect", "counts"}));
        // What the company lets its installers reach is asked right after the sign-in, so that
        // an object card opens with its tabs settled.
        QVERIFY(QTest::qWaitFor(
            [&] { return !f.service.requestsTo("company/installer-settings").isEmpty(); }));
        // Seeing the request is not enough: the flag read through the provider must be false as
        // well, so this waits for the value and not just for the send.
        QVERIFY(QTest::qWaitFor(
            [&] { return !f.scope->read(installerSettingsProvider).allObjectsAccess; }));
    }

    void aUserWithoutMonitoringDisconnectsAndNeverReconnects()
    {
        ShellFixture f(kOperator, "operator");
        addEngineer(f.service);
        // The fixture came up as the operator, but its session has not been started yet. The user
        // is exchanged first, so start() sees only the engineer.
        await(f.scope->notifier(authProvider).forceSignOut());
        await(f.scope->notifier(authProvider).signIn(kEngineer, "engineer", false));
        QVERIFY(f.scope->read(authProvider).session);
        // Removes whatever the change of user recorded, so that "disconnect" below can come only
        // from start().
        f.record.calls.clear();

        f.session->start();
        QVERIFY(QTest::qWaitFor([&] { return !f.record.calls.isEmpty(); }));
        QCOMPARE(f.record.calls, QStringList({"disconnect"}));

        f.desktop.lifecycle->enter(AppLifecycleState::resumed);
        // Five seconds go well past the two that a resume waits before reconnecting, so a
        // reconnect that was wrongly planned would be in the record by now.
        f.desktop.time->advanceMs(5000);
        QCOMPARE(f.record.calls, QStringList({"disconnect"}));
    }

    // Each resume starts the two seconds anew. Here resumes come at 0, 900 and 1800 ms, so nothing
    // may happen up to 3799 ms and the one reconnect comes at 3800 ms.
    void resumesWithinTwoSecondsGiveOneReconnectAfterTheLast()
    {
        ShellFixture f(kOperator, "operator");
        f.session->start();
        QVERIFY(QTest::qWaitFor([&] { return f.record.calls.contains("connect"); }));
        f.record.calls.clear();

        f.desktop.lifecycle->enter(AppLifecycleState::resumed);
        f.desktop.time->advanceMs(900);
        // Going inactive in between neither fires the waiting reconnect nor adds a call of its
        // own.
        f.desktop.lifecycle->enter(AppLifecycleState::inactive);
        f.desktop.lifecycle->enter(AppLifecycleState::resumed);
        f.desktop.time->advanceMs(900);
        // This resume follows another with no other state between them, and it still restarts the
        // wait.
        f.desktop.lifecycle->enter(AppLifecycleState::resumed);
        f.desktop.time->advanceMs(1999);
        QVERIFY(f.record.calls.isEmpty());
        QVERIFY(f.session->hasPendingResume());
        f.desktop.time->advanceMs(1);
        QCOMPARE(f.record.calls, QStringList({"reconnect"}));
        QVERIFY(!f.session->hasPendingResume());
    }

    void sessionChangesAndLanguageChangesReachChannelTrayAndServer()
    {
        ShellFixture f(kOperator, "operator");
        f.session->start();
        QVERIFY(QTest::qWaitFor([&] { return f.languagesSent() == QStringList{"ru"}; }));
        f.record.calls.clear();

        f.scope->notifier(localeProvider).setLocale(AppLocale::kk);
        // Compared without waiting: the tray menu is relabelled within setLocale(), while the
        // server hears of the language later and is waited for.
        QCOMPARE(f.desktop.tray->labels(), QStringList({"Пультті ашу", "—", "Шығу"}));
        QVERIFY(QTest::qWaitFor([&] { return f.languagesSent() == QStringList({"ru", "kk"}); }));
        QTRY_COMPARE(f.service.service().language(kOperator), QString("kk"));

        // The sign-out happens while the session is still running, so the disconnect comes from
        // its watch on the sign-in state and not from its destructor.
        await(f.scope->notifier(authProvider).forceSignOut());
        QVERIFY(f.record.calls.contains("disconnect"));
    }

    void aCompanySwitchReopensTheChannelOnceTheOldCompanyIsGone_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QStringList>("expected");
        // A monitoring role also counts the new company's incidents.
        QTest::newRow("operator") << "OPERATOR" << QStringList{"reconnect", "counts"};
        QTest::newRow("engineer") << "INSTALLATION_ENGINEER" << QStringList{"disconnect"};
    }

    void aCompanySwitchReopensTheChannelOnceTheOldCompanyIsGone()
    {
        QFETCH(QString, role);
        QFETCH(QStringList, expected);
        ShellFixture f(kOperator, "operator");
        // Works on a copy and puts it back under the same login. The role and the second company
        // thus change on the double after the fixture has signed in.
        auto account = *f.service.service().account(kOperator);
        account.role = role;
        account.companyIds = {QStringLiteral("c-100"), QStringLiteral("c-200")};
        f.service.service().addAccount(account);
        f.session->start();
        // Lets the start-up calls come in before the record is cleared; otherwise they could mix
        // with those of the switch.
        QCoreApplication::processEvents();
        f.record.calls.clear();
        // Marks the state of the old company. Only a reset during the switch can bring it back to
        // 0.
        f.scope->notifier(companyMarkerProvider).set(1);
        // What the channel would find of the old company when it is asked to reopen.
        QList<int> markerSeen;
        // Reads the marker at the very moment of the channel call, as a look after the switch
        // could not tell which of the two came first.
        f.record.onAlertsCall = [&] { markerSeen << f.scope->read(companyMarkerProvider); };

        QVERIFY(await(f.scope->notifier(authProvider).switchCompany(QStringLiteral("c-200"))));
        QTRY_COMPARE(f.record.calls, expected);
        // The single 0 says two things: there was exactly one channel call, and the old company's
        // state was already reset when it came. A call made too early would have left 1 here.
        // "counts" adds nothing, as it does not run the callback.
        QCOMPARE(markerSeen, QList<int>{0});
    }

    void theAlarmAccentFollowsNewIncidentsAndEndsWithTheShell()
    {
        ShellFixture f(kOperator, "operator");
        f.session->start();
        QVERIFY(!AlarmAccent::isSet());
        IncidentQueueNotifier& queue = f.scope->notifier(incidentQueueProvider);
        Incident incident;
        // The same id is used throughout, so the later calls change the status of one incident and
        // do not add others.
        incident.id = QStringLiteral("i-1");
        incident.status = QStringLiteral("NEW");
        queue.applyIncident(incident);
        QVERIFY(AlarmAccent::isSet());
        incident.status = QStringLiteral("TAKE_INTO_WORK");
        queue.applyIncident(incident);
        QVERIFY(!AlarmAccent::isSet());
        // The accent is on again before the shell goes, so its being off at the end proves that
        // the shell cleared it.
        incident.status = QStringLiteral("NEW");
        queue.applyIncident(incident);

        // Leaves a reconnect waiting, so that the zero pending timers below show that the
        // session's end cancels it.
        f.desktop.lifecycle->enter(AppLifecycleState::resumed);
        f.desktop.window->clearSteps();
        f.session.reset();
        // The listener is removed before closing is allowed again, the reverse of the order at
        // start.
        QCOMPARE(f.desktop.window->steps(),
                 QStringList({"window.removeListener", "window.allowClose"}));
        QCOMPARE(f.desktop.lifecycle->observerCount(), 0);
        QCOMPARE(f.desktop.time->pendingCount(), 0);
        QVERIFY(!AlarmAccent::isSet());
        // The icon stays for the next user.
        QVERIFY(f.desktop.tray->shown);
    }

    void closeShowsOneDialogAndActsOnTheChoice_data()
    {
        QTest::addColumn<CloseAppChoice>("choice");
        QTest::addColumn<bool>("trayAvailable");
        QTest::addColumn<QStringList>("windowSteps");
        QTest::addColumn<QStringList>("hookCalls");

        QTest::newRow("cancel") << CloseAppChoice::cancel << true << QStringList{} << QStringList{};
        QTest::newRow("minimise") << CloseAppChoice::minimize << true << QStringList{"window.hide"}
                                  << QStringList{};
        // With no tray there is no icon to bring a hidden window back, so the window is minimised
        // and not hidden.
        QTest::newRow("minimise without a tray")
            << CloseAppChoice::minimize << false << QStringList{"window.minimize"} << QStringList{};
        // The two columns are separate records. Their order relative to each other is checked in
        // the test, by holding the notifications open.
        QTest::newRow("quit") << CloseAppChoice::exit << true
                              << QStringList{"window.allowClose", "window.close"}
                              << QStringList{"disconnect", "closeNotifications"};
    }

    void closeShowsOneDialogAndActsOnTheChoice()
    {
        QFETCH(CloseAppChoice, choice);
        QFETCH(bool, trayAvailable);
        QFETCH(QStringList, windowSteps);
        QFETCH(QStringList, hookCalls);

        ShellFixture f(kOperator, "operator");
        // Set before start(), so that the session meets the desktop with or without a tray from
        // the beginning.
        f.desktop.tray->available = trayAvailable;
        f.session->start();
        // "counts" is the last of the start-up calls, so after it the record can be cleared
        // without a late one slipping in.
        QVERIFY(QTest::qWaitFor([&] { return f.record.calls.contains("counts"); }));
        f.record.calls.clear();
        f.desktop.window->clearSteps();

        // The second press comes while the first question is still open and must not ask again.
        f.desktop.window->pressClose();
        f.desktop.window->pressClose();
        QCOMPARE(f.asked, 1);
        QVERIFY(f.session->isCloseDialogOpen());
        f.answer(choice);
        QVERIFY(!f.session->isCloseDialogOpen());
        // Filled in the quit row alone, as the other choices do not close notifications.
        if (f.record.notificationsClosed) {
            // The window waits for the notifications to close.
            QVERIFY(!f.desktop.window->closed);
            f.record.notificationsClosed->finish();
            QTRY_VERIFY(f.desktop.window->closed);
            QVERIFY(!f.desktop.tray->shown);
        }
        QCOMPARE(f.desktop.window->steps(), windowSteps);
        QCOMPARE(f.record.calls, hookCalls);

        f.desktop.window->pressClose();
        // After quitting, a further press asks nothing and the count stays at 1. After the other
        // choices the dialog is closed, so the press asks a second time.
        QCOMPARE(f.asked, choice == CloseAppChoice::exit ? 1 : 2);
    }

    void theTrayMenuShowsOrQuitsWithoutTheDialog()
    {
        ShellFixture f(kOperator, "operator");
        f.session->start();
        f.desktop.window->hide();
        FakeTrayIcon& tray = *f.desktop.tray;

        tray.listener->onTrayIconPressed(TrayButton::left);
        QVERIFY(f.desktop.window->visible);
        QVERIFY(f.desktop.window->focused);

        // Quitting from the tray goes straight on: the hook that closes the notifications has run
        // before this call returns, which is why the promise can be used below without waiting.
        tray.listener->onTrayMenuEntry(tray.idOf("exit"));
        QCOMPARE(f.asked, 0);
        f.record.notificationsClosed->finish();
        QTRY_VERIFY(f.desktop.window->closed);
    }

    void aNotificationClickShowsReloadsAndOpensTheIncident_data()
    {
        QTest::addColumn<QString>("incidentId");
        QTest::newRow("plain id") << "42";
        // The id goes into the location as one encoded value: it cannot add query keys.
        QTest::newRow("an id that would add keys") << "42&tab=x";
        QTest::newRow("an id that would choose the tab") << "a&tab=active";
        QTest::newRow("an id with a fragment and blanks") << "a#b c=d";
    }

    void aNotificationClickShowsReloadsAndOpensTheIncident()
    {
        QFETCH(QString, incidentId);
        ShellFixture f(kOperator, "operator");
        f.session->start();
        f.desktop.window->hide();

        // The click acts in two parts. The window comes to the front and the reload begins at
        // once, but the incident is opened only after the reload ends, so the location has no
        // incident id yet.
        f.record.clickHandler(incidentId);
        QVERIFY(f.desktop.window->visible);
        QVERIFY(f.desktop.window->focused);
        QVERIFY(f.record.calls.contains("reload"));
        Router& router = f.scope->read(routerProvider);
        QCOMPARE(router.state().location.path, QString("/monitoring"));
        QVERIFY(!router.state().location.queryValue("incidentId"));

        f.record.reload->finish();
        QTRY_COMPARE(router.state().location.queryValue("incidentId"), incidentId);
        const Location& location = router.state().location;
        QCOMPARE(location.path, QString("/monitoring"));
        QCOMPARE(location.queryValue("tab"), QString("incidents"));
        // Two items, the tab and the incident. If "a&tab=active" were pasted in unencoded, it
        // would split into an id "a" and a second tab, giving three.
        QCOMPARE(location.query.queryItems().size(), 2);
        QVERIFY(!location.queryValue("at"));
    }

    // Runs with the console's own hooks, so a click travels from the desktop's notification
    // through the service to the shell and on to the router.
    void theConsolesHooksJoinTheShellToTheDesktopNotifications()
    {
        ShellFixture f(kOperator, "operator", true);
        f.session->start();
        DesktopNotificationService& notifications =
            f.scope->read(desktopNotificationServiceProvider);
        QVERIFY(await(notifications.show("17 / Магазин", "a&tab=active", "Тревога")));
        QVERIFY(await(notifications.show("18 / Склад", "i-2", "Тревога")));
        // Taken now because the service's table is empty after the quit. The desktop knows a
        // notification by its own id, the table by the incident's id.
        const QString left = notifications.notificationsById().value("i-2").id;
        f.desktop.window->hide();

        f.desktop.notifications->click(notifications.notificationsById().value("a&tab=active").id);
        QVERIFY(f.desktop.window->visible);
        QVERIFY(f.desktop.window->focused);
        Router& router = f.scope->read(routerProvider);
        QTRY_COMPARE(router.state().location.queryValue("incidentId"), QString("a&tab=active"));
        QCOMPARE(router.state().location.queryValue("tab"), QString("incidents"));

        // Quitting closes what is still open before the window goes.
        f.session->quitApplication();
        QTRY_VERIFY(f.desktop.window->closed);
        // Only the notification not clicked is closed here; the clicked one is not closed a second
        // time.
        QCOMPARE(f.desktop.notifications->closes, QStringList{left});
        QVERIFY(notifications.notificationsById().isEmpty());
    }

    void aClickAfterTheShellHasGoneOnlyBringsTheWindowBack()
    {
        ShellFixture f(kOperator, "operator");
        f.session->start();
        f.scope->read(routerProvider).go("/journal");
        // The handler stays in the record, so the click below reaches it with no session behind
        // it.
        f.session.reset();
        f.desktop.window->hide();
        f.record.calls.clear();

        f.record.clickHandler("42");
        QVERIFY(f.desktop.window->visible);
        QVERIFY(f.desktop.window->focused);
        QCOMPARE(f.record.calls, QStringList());
        // Nothing is expected, so there is no condition to wait for. A short run of the event loop
        // gives a wrongly queued navigation the chance to show.
        QTest::qWait(20);
        QCOMPARE(f.scope->read(routerProvider).state().location.path, QString("/journal"));
    }

    // The session goes between the click and the end of the reload. Finishing the reload
    // afterwards must not move the router, so the path stays where the test had put it.
    void aClickWhoseShellWentMeanwhileOpensNothing()
    {
        ShellFixture f(kOperator, "operator");
        f.session->start();
        f.scope->read(routerProvider).go("/journal");
        f.record.clickHandler("42");
        f.session.reset();
        f.record.reload->finish();
        QTest::qWait(20);
        QCOMPARE(f.scope->read(routerProvider).state().location.path, QString("/journal"));
    }
};

ZT_TEST_MAIN(ShellSessionTest)
#include "ShellSessionTest.moc"
