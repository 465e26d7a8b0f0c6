/*
 * Checks the application state kept in providers: the language, the window fit of the scale and
 * the choices made in the interface. The first two start from saved preferences, fall back to a
 * default when the entry is missing or of the wrong type, and write a change back. Interface
 * choices live only in the scope and reach no preference backend. Tests go through a scope built
 * over a store, change state by its notifiers, and count notifications and writes to prove that
 * setting an equal value does nothing.
 */
#include "app/LocaleNotifier.h"
#include "app/UiChoicesNotifier.h"
#include "app/UiScaleNotifier.h"
#include "app/prefs/PreferenceFile.h"
#include "app/prefs/PreferenceKeys.h"
#include "app/prefs/PreferenceLoader.h"
#include "app/prefs/PreferenceStoreProvider.h"
#include "l10n/AppTexts.h"
#include "l10n/texts/CommonTexts.h"
#include "support/Await.h"
#include "support/PreferenceScopes.h"
#include "support/TestMain.h"

#include <QtCore/QTemporaryDir>

using namespace zt;
using namespace zt::testing;

namespace {

// A backend that remembers every write, to tell "nothing written" from "written the same".
class RecordingBackend : public PreferenceBackend
{
public:
    PreferenceFileContent read() const override { return {}; }
    bool write(const PreferenceFileContent& content, QString*) override
    {
        // Keeps the full set of entries of each write, so a test can check both how many writes
        // there were and what they contained.
        writes.append(content.entries);
        return true;
    }
    bool moveAside(QString*) override { return false; }
    QList<PreferenceMap> writes;
};

// Keys of the kind the areas remember: a text and a number.
const QString kPanelKey = QStringLiteral("test.panel");
const QString kTabKey = QStringLiteral("test.tab");

} // namespace

class AppStateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The current texts are global to the process, so a language set by one test would leak into
    // the next. Later tests rely on starting in Russian.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void savedLanguageChoosesTheLocale_data()
    {
        QTest::addColumn<QVariant>("saved");
        QTest::addColumn<AppLocale>("expected");
        QTest::newRow("kk") << QVariant("kk") << AppLocale::kk;
        QTest::newRow("en") << QVariant("en") << AppLocale::en;
        QTest::newRow("ru") << QVariant("ru") << AppLocale::ru;
        // The saved code is matched exactly, case included, so KK counts as unknown and gives
        // Russian.
        QTest::newRow("upper case") << QVariant("KK") << AppLocale::ru;
        QTest::newRow("unknown") << QVariant("de") << AppLocale::ru;
        QTest::newRow("empty") << QVariant("") << AppLocale::ru;
        QTest::newRow("missing") << QVariant() << AppLocale::ru;
        QTest::newRow("not a text") << QVariant(true) << AppLocale::ru;
    }
    void savedLanguageChoosesTheLocale()
    {
        QFETCH(QVariant, saved);
        QFETCH(AppLocale, expected);
        PreferenceMap entries;
        // The entry is stored with the type of the row's value. The "missing" row holds an invalid
        // QVariant, matches neither branch and leaves the preferences empty.
        if (saved.typeId() == QMetaType::QString)
            entries.insert(prefkeys::locale, saved.toString());
        else if (saved.typeId() == QMetaType::Bool)
            entries.insert(prefkeys::locale, saved.toBool());
        auto store = PreferenceStore::inMemory(entries);

        QCOMPARE(applySavedLanguage(*store), expected);
        // The saved language has to reach three places: the returned value, the global texts and
        // the provider's state.
        QCOMPARE(currentTexts().locale(), expected);
        auto scope = scopeWith(store);
        QCOMPARE(scope->read(localeProvider), expected);
    }

    void languageChangeReplacesTextsBeforeWatchersAndSaves()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("prefs.json");
        {
            // The scope and its store live only inside this block, so they are gone before the
            // same file is opened again below.
            auto scope = scopeWith(storeAt(path));
            QCOMPARE(CommonTexts::cancel(), QString("Отмена"));
            QString seenByWatcher;
            Subscription sub =
                scope->listen(localeProvider, [&](const AppLocale&, const AppLocale&) {
                    // The text is taken at the moment of the notification. If watchers were told
                    // before the texts were replaced, this would record the Russian word.
                    seenByWatcher = CommonTexts::cancel();
                });
            scope->notifier(localeProvider).setLocale(AppLocale::kk);
            QCOMPARE(seenByWatcher, QString("Болдырмау"));
            QCOMPARE(scope->read(localeProvider), AppLocale::kk);
        }
        // Undoes the switch made above, so that Kazakh after the restart can come only from the
        // file.
        setCurrentTexts(AppTextsRu);
        auto restarted = storeAt(path);
        QCOMPARE(restarted->getString(prefkeys::locale), QString("kk"));
        QCOMPARE(applySavedLanguage(*restarted), AppLocale::kk);
    }

    void choosingTheCurrentLanguageWritesAndNotifiesNothing()
    {
        auto backend = std::make_shared<RecordingBackend>();
        auto scope = scopeWith(std::make_shared<PreferenceStore>(backend, PreferenceFileContent{}));
        int notified = 0;
        Subscription sub =
            scope->listen(localeProvider, [&](const AppLocale&, const AppLocale&) { ++notified; });
        // Russian is already the locale of an empty store, so this call changes nothing and must
        // not leave an entry behind.
        scope->notifier(localeProvider).setLocale(AppLocale::ru);
        QCOMPARE(notified, 0);
        QVERIFY(backend->writes.isEmpty());

        scope->notifier(localeProvider).setLocale(AppLocale::en);
        // The repeated call must add nothing: two calls with English give one notification and one
        // write.
        scope->notifier(localeProvider).setLocale(AppLocale::en);
        QCOMPARE(notified, 1);
        QCOMPARE(backend->writes.size(), 1);
    }

    void savedWindowFitStartsTheScale_data()
    {
        QTest::addColumn<QVariant>("saved");
        QTest::addColumn<bool>("expected");
        QTest::newRow("on") << QVariant(true) << true;
        QTest::newRow("off") << QVariant(false) << false;
        QTest::newRow("missing") << QVariant() << true;
        // The text "false" is not converted to a flag. It is ignored as a wrong type, and the
        // default, true, applies.
        QTest::newRow("not a flag") << QVariant("false") << true;
    }
    void savedWindowFitStartsTheScale()
    {
        QFETCH(QVariant, saved);
        QFETCH(bool, expected);
        PreferenceMap entries;
        if (saved.typeId() == QMetaType::Bool)
            entries.insert(prefkeys::uiScaleFitWindow, saved.toBool());
        else if (saved.typeId() == QMetaType::QString)
            entries.insert(prefkeys::uiScaleFitWindow, saved.toString());
        auto scope = scopeWith(PreferenceStore::inMemory(entries));
        QCOMPARE(scope->read(uiScaleProvider).fitWindow, expected);
    }

    void changingTheWindowFitSavesItAndTheSameValueWritesNothing()
    {
        auto backend = std::make_shared<RecordingBackend>();
        auto scope = scopeWith(std::make_shared<PreferenceStore>(backend, PreferenceFileContent{}));
        int notified = 0;
        Subscription sub = scope->listen(
            uiScaleProvider, [&](const UiScaleState&, const UiScaleState&) { ++notified; });
        // Fitting the window is the default for an empty store, so setting true is no change.
        scope->notifier(uiScaleProvider).setFitWindow(true);
        QCOMPARE(notified, 0);
        QVERIFY(backend->writes.isEmpty());

        scope->notifier(uiScaleProvider).setFitWindow(false);
        QCOMPARE(notified, 1);
        QCOMPARE(backend->writes.size(), 1);
        const PreferenceMap& written = backend->writes.last();
        QVERIFY(written.contains(prefkeys::uiScaleFitWindow));
        // The flag has to be written as a boolean, because a text would be ignored at the next
        // start and the fit would come back on.
        QVERIFY(written.value(prefkeys::uiScaleFitWindow) == PreferenceValue(false));
    }

    void uiChoiceReadsOnlyItsOwnType()
    {
        ProviderScope scope;
        auto& choices = scope.notifier(uiChoicesProvider);
        // Nothing is stored under this key yet, so the caller's fallback comes back.
        QCOMPARE(choices.readUiChoice(kPanelKey, QString("contacts")), QString("contacts"));
        choices.setUiChoice(kTabKey, 2);
        QCOMPARE(choices.readUiChoice(kTabKey, 0), 2);
        // The text replaces the number under the same key. Reading it as a number then gives the
        // fallback 0 and not 2, since no conversion is made.
        choices.setUiChoice(kTabKey, QStringLiteral("2"));
        QCOMPARE(choices.readUiChoice(kTabKey, 0), 0);
    }

    void settingTheSameUiChoiceTwiceNotifiesOnce()
    {
        ProviderScope scope;
        int notified = 0;
        Subscription sub = scope.listen(uiChoicesProvider,
                                        [&](const UiChoices&, const UiChoices&) { ++notified; });
        auto& choices = scope.notifier(uiChoicesProvider);
        choices.setUiChoice(kPanelKey, QStringLiteral("groups"));
        // The first call changes the state and notifies; this one finds an equal value and stays
        // silent.
        choices.setUiChoice(kPanelKey, QStringLiteral("groups"));
        QCOMPARE(notified, 1);
    }

    void uiChoicesAreNeverStored()
    {
        auto backend = std::make_shared<RecordingBackend>();
        // The scope does have a working store here, so an empty list of writes shows that the
        // choice was not passed on to it.
        auto scope = scopeWith(std::make_shared<PreferenceStore>(backend, PreferenceFileContent{}));
        scope->notifier(uiChoicesProvider).setUiChoice(kTabKey, 1);
        QVERIFY(backend->writes.isEmpty());
    }
};

ZT_TEST_MAIN(AppStateTest)
#include "AppStateTest.moc"
