/*
 * Checks the two functions behind choosing a sleep time. The first settles on a number of minutes
 * from the typed text and an optional preset, and gives an empty optional when there is no valid
 * choice. The second words a preset's label in Russian, Kazakh or English, with the language
 * passed in as an argument.
 */
#include "areas/objects/SleepDuration.h"
#include "support/TestMain.h"

#include <QtTest/QTest>

using namespace zt;

// Lets an optional int be a table column, so a row can tell "no value" apart from a number.
Q_DECLARE_METATYPE(std::optional<int>)

class SleepDurationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theTypedMinutesOrThePreset_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::optional<int>>("preset");
        QTest::addColumn<std::optional<int>>("minutes");
        const std::optional<int> none;
        QTest::newRow("the shortest") << "1" << none << std::optional(1);
        QTest::newRow("the longest") << "300" << none << std::optional(300);
        QTest::newRow("trimmed") << " 20 " << none << std::optional(20);
        QTest::newRow("the field wins over the preset")
            << "20" << std::optional(15) << std::optional(20);
        QTest::newRow("an empty field takes the preset")
            << "" << std::optional(15) << std::optional(15);
        // Trimming comes before the check for an empty field, so spaces alone still fall back to
        // the preset.
        QTest::newRow("blank is empty") << "  " << std::optional(5) << std::optional(5);
        QTest::newRow("nothing at all") << "" << none << none;
        QTest::newRow("zero") << "0" << none << none;
        QTest::newRow("past the longest") << "301" << none << none;
        // Worth 30, which is in range, yet refused for having four characters.
        QTest::newRow("leading zeros past three digits") << "0030" << none << none;
        // The preset stands in for an empty field only. Text that cannot be read gives no minutes,
        // even with a preset of 5 at hand.
        QTest::newRow("letters") << "abc" << std::optional(5) << none;
        QTest::newRow("a pasted sentence") << "for 5 minutes" << none << none;
        QTest::newRow("a fraction") << "1.5" << none << none;
        QTest::newRow("a sign") << "+5" << none << none;
        QTest::newRow("negative") << "-5" << none << none;
        // An Arabic-Indic five: a digit in Unicode, but only 0 to 9 are accepted.
        QTest::newRow("other digits") << "٥" << none << none;
    }
    void theTypedMinutesOrThePreset()
    {
        QFETCH(QString, typed);
        QFETCH(std::optional<int>, preset);
        QFETCH(std::optional<int>, minutes);
        QCOMPARE(sleepDurationMinutes(typed, preset), minutes);
    }

    void thePresetsInTheThreeLanguages_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("ru");
        QTest::addColumn<QString>("kk");
        QTest::addColumn<QString>("en");
        // The numbers cover the three Russian plural forms: 1 takes "минуту", 3 takes "минуты",
        // and 5, 15 and 30 take "минут". Kazakh keeps one form throughout, and English changes
        // only for 1.
        QTest::newRow("1") << 1 << "на 1 минуту"
                           << "1 минут"
                           << "for 1 minute";
        QTest::newRow("3") << 3 << "на 3 минуты"
                           << "3 минут"
                           << "for 3 minutes";
        QTest::newRow("5") << 5 << "на 5 минут"
                           << "5 минут"
                           << "for 5 minutes";
        QTest::newRow("15") << 15 << "на 15 минут"
                            << "15 минут"
                            << "for 15 minutes";
        QTest::newRow("30") << 30 << "на 30 минут"
                            << "30 минут"
                            << "for 30 minutes";
    }
    void thePresetsInTheThreeLanguages()
    {
        QFETCH(int, minutes);
        QFETCH(QString, ru);
        QFETCH(QString, kk);
        QFETCH(QString, en);
        QCOMPARE(sleepPresetLabel(minutes, AppLocale::ru), ru);
        QCOMPARE(sleepPresetLabel(minutes, AppLocale::kk), kk);
        QCOMPARE(sleepPresetLabel(minutes, AppLocale::en), en);
    }
};

ZT_TEST_MAIN(SleepDurationTest)
#include "SleepDurationTest.moc"
