#include "app/widgets/ConsoleApp.h"
#include "app/LocaleNotifier.h"
#include "app/prefs/PreferenceStoreProvider.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

using namespace zt;

class ConsoleAppTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void languageChangeRenamesWhatIsShown()
    {
        ProviderScope scope(
            {preferenceStoreProvider.overrideWithValue(PreferenceStore::inMemory())});
        ConsoleApp app(scope);
        auto shown = [&app] {
            QStringList texts;
            for (QLabel* label : app.findChildren<QLabel*>())
                texts << label->text();
            return texts.join(u'\n');
        };
        QVERIFY(shown().contains("Корзина"));
        scope.notifier(localeProvider).setLocale(AppLocale::kk);
        QVERIFY(shown().contains("Себет"));
        QVERIFY(!shown().contains("Корзина"));
        scope.notifier(localeProvider).setLocale(AppLocale::en);
        QVERIFY(shown().contains("Trash"));
    }
};

ZT_WIDGET_TEST_MAIN(ConsoleAppTest)
#include "ConsoleAppTest.moc"
