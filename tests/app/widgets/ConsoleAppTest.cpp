#include "app/widgets/ConsoleApp.h"
#include "app/LocaleNotifier.h"
#include "app/console/ConsoleRoutes.h"
#include "app/prefs/PreferenceStoreProvider.h"
#include "l10n/AppTexts.h"
#include "support/ScriptedAuth.h"
#include "support/TestMain.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

using namespace zt;
using namespace zt::testing;

namespace {
QString pageTitle(const ConsoleApp& app)
{
    for (QLabel* label : app.currentPage()->findChildren<QLabel*>()) {
        if (label->objectName() == "pageTitle" || label->objectName() == "authTitle")
            return label->text();
    }
    return {};
}
} // namespace

class ConsoleAppTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void showsThePageOfTheLocationInTheLanguage()
    {
        ProviderScope scope({preferenceStoreProvider.overrideWithValue(PreferenceStore::inMemory()),
                             scriptedAuth()});
        ConsoleApp app(scope);
        QCOMPARE(pageTitle(app), QString("Zorvel Travik"));

        auto& auth = static_cast<ScriptedAuth&>(scope.notifier(authProvider));
        auth.put(signedInAs({"OWNER"}));
        QCOMPARE(pageTitle(app), QString("Мониторинг"));
        scope.read(routerProvider).go("/trash");
        QCOMPARE(pageTitle(app), QString("Корзина"));

        QWidget* before = app.currentPage();
        scope.notifier(localeProvider).setLocale(AppLocale::kk);
        QVERIFY(app.currentPage() != before);
        QCOMPARE(pageTitle(app), QString("Себет"));

        auth.put(AuthState::signedOut());
        QCOMPARE(pageTitle(app), QString("Zorvel Travik"));
    }
};

ZT_WIDGET_TEST_MAIN(ConsoleAppTest)
#include "ConsoleAppTest.moc"
