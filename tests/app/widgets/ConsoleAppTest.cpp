/*
 * Follows the console's window through sign-in, navigation, a change of language and sign-out, and
 * checks the title of the page shown after each. The steps build on one another, so their order
 * matters.
 */
#include "app/widgets/ConsoleApp.h"
#include "app/LocaleNotifier.h"
#include "app/console/ConsoleRoutes.h"
#include "app/widgets/NavigationShell.h"
#include "l10n/AppTexts.h"
#include "support/FakeDesktop.h"
#include "support/ScriptedAuth.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

using namespace zt;
using namespace zt::testing;

namespace {
QString pageTitle(const ConsoleApp& app)
{
    QWidget* page = app.currentPage();
    // A page inside the navigation shell is searched without the shell around it; other pages are
    // searched directly.
    if (auto* shell = dynamic_cast<NavigationShell*>(page))
        page = shell->page();
    for (QLabel* label : page->findChildren<QLabel*>()) {
        if (label->objectName() == "pageTitle" || label->objectName() == "signInTitle")
            return label->text();
    }
    return {};
}
} // namespace

class ConsoleAppTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The current texts are global, so the language is put back for whatever runs next.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void showsThePageOfTheLocationInTheLanguage()
    {
        ServiceDouble service;
        FakeDesktop desktop;
        QList<ProviderOverride> overrides = desktop.overrides();
        overrides << scriptedAuth();
        auto root = service.startAgainst(ServiceDouble::refusedAddress(), overrides);
        ProviderScope& scope = *root;
        ConsoleApp app(scope);
        QCOMPARE(pageTitle(app), QString("ВХОД"));

        // The cast holds only because scriptedAuth() is among the overrides the scope was started
        // with.
        auto& auth = static_cast<ScriptedAuth&>(scope.notifier(authProvider));
        auth.put(signedInAs({"OWNER"}));
        QCOMPARE(pageTitle(app), QString("Мониторинг"));
        scope.read(routerProvider).go("/trash");
        QCOMPARE(pageTitle(app), QString("Корзина"));

        auto* shell = dynamic_cast<NavigationShell*>(app.currentPage());
        // Kept only to compare addresses: the change of language replaces this page inside a shell
        // that stays.
        QWidget* before = shell->page();
        scope.notifier(localeProvider).setLocale(AppLocale::kk);
        QCOMPARE(app.currentPage(), shell);
        QVERIFY(shell->page() != before);
        QCOMPARE(pageTitle(app), QString("Себет"));

        auth.put(AuthState::signedOut());
        QCOMPARE(pageTitle(app), QString("КІРУ"));
    }
};

ZT_WIDGET_TEST_MAIN(ConsoleAppTest)
#include "ConsoleAppTest.moc"
