/*
 * Drives the whole console over a service double through signing in, signing out and changing
 * company, using the account menu as an operator would. The fixture composes the scope and the
 * window, and the tests compare what the widgets show with what the double received: open
 * channels, handshakes and requests. Network results arrive through the event loop, so they are
 * polled for, while the console's own timers run on the fake desktop's clock and move only when a
 * test advances it.
 */
#include "api/live/AlertsProviders.h"
#include "api/session/AuthNotifier.h"
#include "api/session/UserProfileNotifier.h"
#include "app/router/RouterProviders.h"
#include "areas/company/CompanyNotifier.h"
#include "console/live/ConsoleAlertsHooks.h"
#include "console/widgets/AccountMenu.h"
#include "console/widgets/AccountMenuPanel.h"
#include "console/widgets/ConsoleApp.h"
#include "console/widgets/ConsoleAreas.h"
#include "console/widgets/NavigationShell.h"
#include "console/widgets/SectionNavBar.h"
#include "console/widgets/SignOutNotice.h"
#include "devserver/AlertsChannel.h"
#include "devserver/DemoService.h"
#include "kit/components/AccountMenuItem.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/FakeDesktop.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"
#include "support/WidgetChildren.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

using namespace zt;
using namespace zt::testing;

namespace sign_out_road_test {

const QString kSteppeOperator = QStringLiteral("operator@steppe.test");

// The whole console over the double, its alerts channel composed as start-up composes it, on a
// double that also has an operator of the second company.
struct SignedOutConsole
{
    SignedOutConsole()
    {
        dev::DemoService::Account steppe;
        steppe.login = kSteppeOperator;
        steppe.password = QStringLiteral("steppe");
        steppe.firstName = QStringLiteral("Дана");
        steppe.lastName = QStringLiteral("Омарова");
        steppe.role = QStringLiteral("OPERATOR");
        steppe.companyIds = {QStringLiteral("c-200")};
        // signIn looks the password up on the double, so an account has to be added here before
        // its login is used.
        service.service().addAccount(steppe);
        QList<ProviderOverride> overrides = desktop.overrides();
        overrides << consoleAlertsHooksOverride(consoleAlertsDispatch())
                  << consoleAreas().routesOverride();
        scope = service.start(overrides);
        app = std::make_unique<ConsoleApp>(*scope);
        app->resize(1280, 800);
        app->show();
    }
    ~SignedOutConsole()
    {
        // The widgets go first, and their deferred deletions run while the scope and the service
        // still exist. Left to the members' own destruction, those deletions would stay queued
        // past the end of the scope.
        app.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setCurrentTexts(AppTextsRu);
    }

    AuthNotifier& auth() { return scope->notifier(authProvider); }
    dev::AlertsChannel& channel() { return service.service().alerts(); }
    // Null until the current page is the navigation shell, so tests poll for it after signing in
    // and ask for it again instead of keeping the pointer.
    AccountMenu* menu() const
    {
        auto* shell = dynamic_cast<NavigationShell*>(app->currentPage());
        return shell ? dynamic_cast<AccountMenu*>(shell->navBar()->accountMenu()) : nullptr;
    }
    QString path() { return scope->read(routerProvider).state().location.path; }

    // The login must already exist on the double, as its account is dereferenced for the password.
    // A failed sign-in aborts the run, since no later check would mean anything.
    void signIn(const QString& login)
    {
        const auto account = service.service().account(login);
        if (!await(auth().signIn(login, account->password, true)))
            qFatal("%s did not sign in on the double", qPrintable(login));
    }

    FakeDesktop desktop;
    ServiceDouble service;
    std::unique_ptr<ProviderScope> scope;
    std::unique_ptr<ConsoleApp> app;
};

} // namespace sign_out_road_test

using namespace sign_out_road_test;

// An operator signs out from the account menu over real sockets: nothing of the session goes on
// running, and the next user to sign in sees only their own.
class SignOutRoadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void signingOutLeavesNothingRunningAndTheNextUserSeesTheirOwn()
    {
        setCurrentTexts(AppTextsEn);
        SignedOutConsole c;
        // What runs before anyone signs in is the console's own, not a session's.
        const int timersSignedOut = c.desktop.time->pendingCount();
        c.signIn(kOperator);
        QTRY_VERIFY(c.menu());
        QTRY_COMPARE(c.channel().openCount(), 1);
        // The first name's initial comes before the last name's: Айгерим Садыкова gives АС.
        QTRY_COMPARE(c.menu()->initialsText(), QString("АС"));
        QTRY_VERIFY(c.scope->read(companyProvider).details);
        QVERIFY(!c.service.secrets().secrets.isEmpty());
        // The session must have added timers of its own, or finding the old count again after
        // signing out would prove nothing.
        QVERIFY(c.desktop.time->pendingCount() > timersSignedOut);

        QTest::mouseClick(c.menu(), Qt::LeftButton);
        AccountMenuPanel* panel = c.menu()->panel();
        QVERIFY(panel);
        QCOMPARE(panel->headerName(), QString("Айгерим Садыкова"));
        QTest::mouseClick(panel->item(AccountMenuEntry::signOut), Qt::LeftButton);
        // Choosing the menu entry only brings up the notice; the session ends after its confirm
        // button is pressed.
        QTRY_COMPARE(childrenOf<SignOutNotice>(c.app.get()).size(), 1);
        QTest::mouseClick(childrenOf<SignOutNotice>(c.app.get()).first()->confirmButton(),
                          Qt::LeftButton);

        QTRY_VERIFY(!c.auth().state().session);
        // The session has to end without an error, as a sign-out the user asked for and not as a
        // failure.
        QCOMPARE(c.auth().state().error, std::optional<ShownText>());
        QTRY_COMPARE(c.path(), QString("/"));
        QCOMPARE(c.service.requestsTo("account-management/logout").size(), 1);
        QVERIFY(c.service.secrets().secrets.isEmpty());
        QTRY_COMPARE(c.channel().openCount(), 0);
        QVERIFY(!c.scope->read(alertsSocketProvider).isOpen());
        // Compared with the count from before the sign-in, not with zero, because the signed-out
        // console keeps timers too.
        QCOMPARE(c.desktop.time->pendingCount(), timersSignedOut);
        // An hour on: no ping, refresh or reopen of the old session reaches the service.
        const qsizetype handshakes = c.channel().handshakes().size();
        const qsizetype refreshes = c.service.requestsTo("account-management/refresh").size();
        // 3'600'000 ms is 60 × 60 × 1000, one hour of fake time. The short real wait after it lets
        // any request a timer had sent reach the double before the counts are compared.
        c.desktop.time->advanceMs(3'600'000);
        QTest::qWait(50);
        QCOMPARE(c.channel().handshakes().size(), handshakes);
        QCOMPARE(c.service.requestsTo("account-management/refresh").size(), refreshes);

        c.signIn(kSteppeOperator);
        QTRY_VERIFY(c.menu());
        QTRY_COMPARE(c.channel().openCount(), 1);
        const QString token = c.auth().state().session->accessToken;
        // The newest handshake belongs to the second session, so its company and token must be the
        // new user's and not left over from the first.
        const dev::ReceivedRequest opened = c.channel().handshakes().last();
        QCOMPARE(opened.query.queryItemValue("companyId"), QString("c-200"));
        QCOMPARE(opened.query.queryItemValue("token"), token);
        QTRY_COMPARE(c.menu()->initialsText(), QString("ДО"));
        QTRY_VERIFY(c.scope->read(companyProvider).details);
        QCOMPARE(c.scope->read(companyProvider).details->name,
                 std::optional<QString>("Steppe Guard"));
        QTest::mouseClick(c.menu(), Qt::LeftButton);
        QCOMPARE(c.menu()->panel()->headerName(), QString("Дана Омарова"));
        QCOMPARE(c.menu()->panel()->headerEmail(), kSteppeOperator);
        // One profile call a session, none while signed out, the new one with the new token.
        const QList<dev::ReceivedRequest> profiles = c.service.requestsTo("web/user/get");
        // Two sessions make two calls: a third would mean a repeated fetch, and a single one that
        // the second user was shown the first one's profile.
        QCOMPARE(profiles.size(), 2);
        QCOMPARE(profiles.last().header("Authorization"), "Bearer " + token.toUtf8());
    }

    // The owner's menu lists what the double says the owner has, and a press on the other
    // company moves the whole console there.
    void anOwnersMenuListsTheirCompaniesAndMovesToTheOnePressed()
    {
        setCurrentTexts(AppTextsEn);
        SignedOutConsole c;
        // A copy under another login leaves the double's own owner as it was. With the
        // second-factor code cleared, the password alone is enough for signIn.
        auto owner = *c.service.service().account(kOwner);
        owner.login = QStringLiteral("plain-owner@zorvel.test");
        owner.secondFactorCode.clear();
        c.service.service().addAccount(owner);
        c.signIn(owner.login);
        QTRY_VERIFY(c.menu());
        QTRY_COMPARE(c.channel().openCount(), 1);

        QTest::mouseClick(c.menu(), Qt::LeftButton);
        QTRY_COMPARE(c.menu()->panel()->companyItems().size(), 3);
        QStringList names;
        for (AccountMenuItem* item : c.menu()->panel()->companyItems())
            names << item->label()->text();
        // Checked before indexOf, which gives -1 for a missing name, and at(-1) is out of range.
        // The names were collected in item order, so an index into them also picks the item.
        QVERIFY2(names.contains("Steppe Guard"), qPrintable(names.join(", ")));
        AccountMenuItem* steppe =
            c.menu()->panel()->companyItems().at(names.indexOf("Steppe Guard"));
        QTest::mouseClick(steppe, Qt::LeftButton);

        QTRY_COMPARE(c.auth().state().session->companyId, std::optional<QString>("c-200"));
        // The company travels in the handshake's query, so moving to another one needs a new
        // connection, not only a changed session.
        QTRY_COMPARE(c.channel().handshakes().last().query.queryItemValue("companyId"),
                     QString("c-200"));
        QTRY_VERIFY(c.scope->read(companyProvider).details);
        QCOMPARE(c.scope->read(companyProvider).details->name,
                 std::optional<QString>("Steppe Guard"));
        // The list is opened again after the move: changing company must not shorten it.
        QTest::mouseClick(c.menu(), Qt::LeftButton);
        QTRY_COMPARE(c.menu()->panel()->companyItems().size(), 3);
    }
};

ZT_WIDGET_TEST_MAIN(SignOutRoadTest)
#include "SignOutRoadTest.moc"
