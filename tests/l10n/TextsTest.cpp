/*
 * Checks how the interface texts pick their language. The texts are read through one current root,
 * shared state that setCurrentTexts switches, so a test sets the root first and then calls the
 * texts. The other tests leave the root alone: they look at the choice of a root for a locale, at
 * the index, code and label tied to a locale, and at how a saved code becomes a locale. Functions
 * ending in _data supply the rows, and Qt Test runs the function of the same name once per row.
 */
#include "l10n/AppTexts.h"
#include "l10n/texts/CommonTexts.h"
#include "l10n/texts/ShellTexts.h"
#include "support/TestMain.h"

using namespace zt;

class TextsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test function and after each data row. Without it the "en" row
    // of textsComeFromTheCurrentRoot would leave English as the current root for whatever runs
    // next.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // Has to stay the first test: Qt Test runs the slots in declaration order, and here nothing in
    // this class has set a root yet. Placed later, it would see the Russian that cleanup() puts
    // back, not the starting state.
    void russianUntilTheSavedLanguageIsApplied()
    {
        QCOMPARE(currentTexts().locale(), AppLocale::ru);
        QCOMPARE(CommonTexts::cancel(), QString("Отмена"));
    }

    void textsComeFromTheCurrentRoot_data()
    {
        QTest::addColumn<AppLocale>("locale");
        QTest::addColumn<QString>("quit");
        QTest::addColumn<QString>("monitoring");
        QTest::newRow("ru") << AppLocale::ru << "Выйти"
                            << "Мониторинг";
        // Kazakh shares this word with Russian, and still reads it from its own form.
        QTest::newRow("kk") << AppLocale::kk << "Шығу"
                            << "Мониторинг";
        QTest::newRow("en") << AppLocale::en << "Quit"
                            << "Monitoring";
    }
    void textsComeFromTheCurrentRoot()
    {
        QFETCH(AppLocale, locale);
        QFETCH(QString, quit);
        QFETCH(QString, monitoring);
        setCurrentTexts(appTextsFor(locale));
        QCOMPARE(ShellTexts::trayQuit(), quit);
        QCOMPARE(ShellTexts::areaMonitoring(), monitoring);
        // Reads the same text by two routes, through the current root and straight from the given
        // locale, so no third literal is needed in the rows.
        QCOMPARE(ShellTexts::trayShow(), ShellTexts::trayShow.in(locale));
    }

    void rootIsChosenByIndex()
    {
        // Addresses are compared, not contents: the lookup has to return the shared root itself,
        // and a copy with equal texts would fail.
        QCOMPARE(&appTextsFor(AppLocale::ru), &AppTextsRu);
        QCOMPARE(&appTextsFor(AppLocale::kk), &AppTextsKk);
        QCOMPARE(&appTextsFor(AppLocale::en), &AppTextsEn);
        // Anything past Kazakh falls back to English.
        QCOMPARE(&appTextsFor(static_cast<AppLocale>(5)), &AppTextsEn);
    }

    void localesCarryCodesAndNativeLabels_data()
    {
        QTest::addColumn<AppLocale>("locale");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        // The index is the locale's place in the enum's list of values, counted from 0, so
        // reordering the locales breaks these rows.
        QTest::newRow("ru") << AppLocale::ru << 0 << "ru"
                            << "Русский"
                            << "AppLocale.ru";
        QTest::newRow("kk") << AppLocale::kk << 1 << "kk"
                            << "Қазақша"
                            << "AppLocale.kk";
        QTest::newRow("en") << AppLocale::en << 2 << "en"
                            << "English"
                            << "AppLocale.en";
    }
    void localesCarryCodesAndNativeLabels()
    {
        QFETCH(AppLocale, locale);
        QFETCH(int, index);
        QFETCH(QString, code);
        QFETCH(QString, label);
        QFETCH(QString, text);
        QCOMPARE(enumIndex(locale), index);
        QCOMPARE(localeCode(locale), code);
        QCOMPARE(localeLabel(locale), label);
        QCOMPARE(enumText(locale), text);
        // The way back: the "kk" row turns the locale into "kk" above, and here "kk" has to give
        // the same locale again.
        QCOMPARE(localeFromCode(code), locale);
        QCOMPARE(enumValues<AppLocale>().at(index), locale);
    }

    void savedLanguageFallsBackToRussian_data()
    {
        // The column is an optional so that the first row can pass no value at all, while the
        // other rows pass a string.
        QTest::addColumn<std::optional<QString>>("saved");
        QTest::addColumn<AppLocale>("locale");
        QTest::newRow("nothing saved") << std::optional<QString>() << AppLocale::ru;
        QTest::newRow("kk") << std::optional<QString>("kk") << AppLocale::kk;
        QTest::newRow("en") << std::optional<QString>("en") << AppLocale::en;
        QTest::newRow("empty") << std::optional<QString>("") << AppLocale::ru;
        QTest::newRow("codes match exactly, not by case")
            << std::optional<QString>("EN") << AppLocale::ru;
        QTest::newRow("nor around spaces") << std::optional<QString>(" en") << AppLocale::ru;
        QTest::newRow("a language the console lacks")
            << std::optional<QString>("de") << AppLocale::ru;
        QTest::newRow("a label is no code") << std::optional<QString>("English") << AppLocale::ru;
    }
    void savedLanguageFallsBackToRussian()
    {
        QFETCH(std::optional<QString>, saved);
        QFETCH(AppLocale, locale);
        // An unknown code such as "de" ends in Russian here, while appTextsFor turns an index past
        // Kazakh into English. The two fallbacks differ, so one can't stand in for the other.
        QCOMPARE(localeFromSaved(saved), locale);
    }
};

ZT_TEST_MAIN(TextsTest)
#include "TextsTest.moc"
