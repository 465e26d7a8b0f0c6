/*
 * Checks that eventCategoryLabel turns a category code into its label in the current language and
 * gives no value for the codes outside its table that are tried here. The function takes no
 * language, so the test sets English, Russian and Kazakh in turn with setCurrentTexts and asks
 * again with the same code. Those texts are state outside the test class, which is why cleanup
 * puts Russian back.
 */
#include "areas/journal/EventCategoryLabel.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"

#include <QtTest/QTest>

using namespace zt;

class EventCategoryLabelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each data row, also when a failed QCOMPARE has left the test
    // function early, so a row that stops in English or Kazakh doesn't hand its language on.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // Every row of the table in the three languages, and codes outside it.
    void eachCodeInEachLanguage_data()
    {
        // An empty string in a language column stands for no label at all; the test turns it into
        // an empty optional before comparing. For known codes the row's tag repeats the code, so a
        // failure names it.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("ru");
        QTest::addColumn<QString>("kk");
        QTest::newRow("ALARM") << "ALARM"
                               << "Alarm"
                               << "Тревога"
                               << "Дабыл";
        QTest::newRow("INCIDENTS") << "INCIDENTS"
                                   << "Incidents"
                                   << "Инциденты"
                                   << "Инциденттер";
        QTest::newRow("SERVICE") << "SERVICE"
                                 << "Service"
                                 << "Сервис"
                                 << "Сервис";
        // Russian and Kazakh share this word, as they do for SERVICE, so a mix-up of those two
        // languages shows in the other rows and not here.
        QTest::newRow("NORMAL") << "NORMAL"
                                << "Normal"
                                << "Норма"
                                << "Норма";
        QTest::newRow("SECURITY_ACTIVATE") << "SECURITY_ACTIVATE"
                                           << "Arming"
                                           << "Постановка"
                                           << "Күзетке қою";
        QTest::newRow("SECURITY_DEACTIVATE") << "SECURITY_DEACTIVATE"
                                             << "Disarming"
                                             << "Снятие"
                                             << "Күзеттен алу";
        QTest::newRow("HUB_AVAILABLE") << "HUB_AVAILABLE"
                                       << "Hub availability"
                                       << "Доступность хабов"
                                       << "Хабтардың қолжетімділігі";
        QTest::newRow("OPERATOR_AVAILABLE") << "OPERATOR_AVAILABLE"
                                            << "Operator availability"
                                            << "Доступность операторов"
                                            << "Операторлардың қолжетімділігі";
        QTest::newRow("DEFECT") << "DEFECT"
                                << "Faults"
                                << "Неисправности"
                                << "Ақаулар";
        QTest::newRow("VIDEO") << "VIDEO"
                               << "Video"
                               << "Видео"
                               << "Бейне";
        QTest::newRow("AUTOMATION") << "AUTOMATION"
                                    << "Automation"
                                    << "Автоматизация"
                                    << "Автоматтандыру";
        QTest::newRow("USER") << "USER"
                              << "Users"
                              << "Пользователи"
                              << "Пайдаланушылар";
        // The caller upper-cases; the table itself compares as given.
        QTest::newRow("lower case") << "alarm"
                                    << ""
                                    << ""
                                    << "";
        QTest::newRow("outside the table") << "FIRE_DRILL"
                                           << ""
                                           << ""
                                           << "";
        QTest::newRow("empty") << ""
                               << ""
                               << ""
                               << "";
    }
    void eachCodeInEachLanguage()
    {
        QFETCH(QString, code);
        // The result is an optional, so no label and an empty label are different answers: for
        // "FIRE_DRILL" an optional holding "" would fail, and only one without a value passes.
        const auto expect = [](const QString& text) {
            return text.isEmpty() ? std::optional<QString>() : std::optional<QString>(text);
        };
        QFETCH(QString, en);
        QFETCH(QString, ru);
        QFETCH(QString, kk);
        // The language has to be set before the call it applies to, because the label is looked up
        // in the texts current at that moment.
        setCurrentTexts(AppTextsEn);
        QCOMPARE(eventCategoryLabel(code), expect(en));
        setCurrentTexts(AppTextsRu);
        QCOMPARE(eventCategoryLabel(code), expect(ru));
        setCurrentTexts(AppTextsKk);
        QCOMPARE(eventCategoryLabel(code), expect(kk));
    }
};

ZT_TEST_MAIN(EventCategoryLabelTest)
#include "EventCategoryLabelTest.moc"
