/*
 * Exercises the privileges of the signed-in user against a service double, from the HTTP answer to
 * the question whether an action is allowed. Most tests start a double, sign in through the auth
 * provider and then look at the state held by the privileges provider. That state follows the
 * session: it loads after a sign-in and returns to its default on sign-out. The tests also set it
 * beside the role rules for two demo accounts and check the localized refusal text.
 */
#include "api/access/Privileges.h"
#include "api/access/Roles.h"
#include "api/session/AuthNotifier.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace {
// Signs in the demo operator and waits for the outcome. A failed sign-in aborts the whole run
// through qFatal, because a QVERIFY in a helper would return only from the helper and let the test
// go on without a session.
void signIn(ProviderScope& scope)
{
    auto done = scope.notifier(authProvider).signIn("operator@zorvel.test", "operator", false);
    if (!await(done))
        qFatal("no sign-in");
}
} // namespace

class PrivilegesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test function and each data row. The current texts are global,
    // so the language set by the refusal test has to be put back for the tests that follow.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // Until loaded is set, hasPrivilege answers yes to each privilege. Once it is set the list
    // decides: a ROLE_ prefix on the code is ignored, so ROLE_ARM_OBJECT grants arm and leaves
    // disarm refused.
    void everythingPassesUntilTheFirstLoad()
    {
        PrivilegesState state;
        for (AppPrivilege privilege : enumValues<AppPrivilege>())
            QVERIFY(hasPrivilege(state, privilege));
        state.loaded = true;
        state.privileges = {"ROLE_ARM_OBJECT"};
        QVERIFY(hasPrivilege(state, AppPrivilege::arm));
        QVERIFY(!hasPrivilege(state, AppPrivilege::disarm));
    }

    void answersOfTheService_data()
    {
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<bool>("companyScoped");
        // Codes are trimmed and put in upper case and empty ones dropped: " arm_object " becomes
        // ARM_OBJECT. The codes column must be sorted, as the test sorts what it got.
        QTest::newRow("granted, cleaned up")
            << QVariant::fromValue(CannedReply::envelope(
                   QJsonObject{{"privileges", QJsonArray{" arm_object ", "", "EXPORT_OBJECT_DATA"}},
                               {"companyScoped", false}}))
            << true << QStringList{"ARM_OBJECT", "EXPORT_OBJECT_DATA"} << false;
        // Only a JSON false clears companyScoped; the text "false" leaves it at true.
        QTest::newRow("companyScoped as text stays set")
            << QVariant::fromValue(CannedReply::envelope(QJsonObject{
                   {"privileges", QJsonArray{"ARM_OBJECT"}}, {"companyScoped", "false"}}))
            << true << QStringList{"ARM_OBJECT"} << true;
        // A refusal is a definite answer: the state counts as loaded with no codes, so each
        // privilege is denied. A server error, in the next row, leaves loaded false and with it
        // the rule that lets everything pass.
        QTest::newRow("refused: loaded with nothing")
            << QVariant::fromValue(CannedReply::envelope({}, 403, "Forbidden", 403)) << true
            << QStringList{} << true;
        QTest::newRow("server error: nothing loaded")
            << QVariant::fromValue(CannedReply::text(503, "busy")) << false << QStringList{}
            << true;
    }
    void answersOfTheService()
    {
        QFETCH(QVariant, reply);
        QFETCH(bool, loaded);
        QFETCH(QStringList, codes);
        QFETCH(bool, companyScoped);
        ServiceDouble service;
        auto scope = service.start();
        signIn(*scope);
        // The canned answer is installed after the sign-in, and the awaited reload below brings it
        // into the state before the checks read it.
        service.server().route(
            "GET", "/api/v1/privileges/me",
            [reply](const dev::ReceivedRequest&) { return reply.value<CannedReply>(); });
        auto& privileges = scope->notifier(privilegesProvider);
        QVERIFY(await(privileges.reloadPrivileges()));
        const PrivilegesState& state = scope->read(privilegesProvider);
        QCOMPARE(state.loaded, loaded);
        // The codes are copied and sorted so that the comparison does not depend on the order in
        // which the state holds them.
        QStringList got(state.privileges.begin(), state.privileges.end());
        got.sort();
        QCOMPARE(got, codes);
        QCOMPARE(state.companyScoped, companyScoped);
    }

    void reloadsWhenTheTokenChangesAndEmptiesOnSignOut()
    {
        ServiceDouble service;
        auto scope = service.start();
        // This first read creates the provider before anyone is signed in, so the load that
        // follows must come from the change of token and not from the creation.
        scope->read(privilegesProvider);
        signIn(*scope);
        // The load runs on its own after the sign-in, so the check keeps the event loop turning
        // until it is done or the wait times out.
        QTRY_VERIFY(scope->read(privilegesProvider).loaded);
        QVERIFY(!service.requestsTo("privileges/me").isEmpty());
        // The double answers as the service does: the operator may arm, not export.
        const PrivilegesState& loaded = scope->read(privilegesProvider);
        QVERIFY(hasPrivilege(loaded, AppPrivilege::arm));
        QVERIFY(!hasPrivilege(loaded, AppPrivilege::exportObjects));
        auto out = scope->notifier(authProvider).forceSignOut();
        QVERIFY(await(out));
        // The state is read anew and must equal a default one, with no codes left over from the
        // operator.
        QCOMPARE(scope->read(privilegesProvider), PrivilegesState{});
    }

    // The demo accounts the README offers for the objects page's variants are what the console
    // makes of them: the engineer installer-only, the station's head without object export.
    void theDemoAccountsOfTheObjectsPage_data()
    {
        // The two flags come from different sources: installerOnly from the roles in the session,
        // mayExport from the loaded privileges.
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("installerOnly");
        QTest::addColumn<bool>("mayExport");
        QTest::newRow("the installation engineer") << kInstaller << true << true;
        QTest::newRow("without object export") << kWithoutObjectExport << false << false;
    }
    void theDemoAccountsOfTheObjectsPage()
    {
        QFETCH(QString, login);
        QFETCH(bool, installerOnly);
        QFETCH(bool, mayExport);
        ServiceDouble service;
        auto scope = service.start();
        scope->read(privilegesProvider);
        service.signIn(*scope, login);
        // The wait matters for the account without export: before the load each privilege passes,
        // so an early check would see export allowed.
        QTRY_VERIFY(scope->read(privilegesProvider).loaded);
        const AuthState& auth = scope->read(authProvider);
        QCOMPARE(isInstallerOnly(auth), installerOnly);
        QVERIFY(!isPersonalAccount(auth));
        QVERIFY(canOpenArea(auth, AppArea::objects));
        QCOMPARE(hasPrivilege(scope->read(privilegesProvider), AppPrivilege::exportObjects),
                 mayExport);
    }

    void deniedTextNamesThePrivilege_data()
    {
        QTest::addColumn<AppLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("en") << AppLocale::en
                            << "Access denied: the «Disarming» privilege is required.";
        QTest::newRow("ru") << AppLocale::ru
                            << "Нет доступа: требуется привилегия «Снятие с охраны».";
        QTest::newRow("kk") << AppLocale::kk << "Рұқсат жоқ: «Күзеттен алу» құқығы қажет.";
    }
    void deniedTextNamesThePrivilege()
    {
        QFETCH(AppLocale, locale);
        QFETCH(QString, text);
        // privilegeDeniedText takes no language; it uses the current texts, both for the sentence
        // and for the privilege's name inside it.
        setCurrentTexts(appTextsFor(locale));
        QCOMPARE(privilegeDeniedText(AppPrivilege::disarm), text);
    }
};

ZT_TEST_MAIN(PrivilegesTest)
#include "PrivilegesTest.moc"
