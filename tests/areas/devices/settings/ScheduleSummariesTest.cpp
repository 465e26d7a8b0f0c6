/*
 * Checks the texts built from an arming schedule: title, days, times and partitions, plus the
 * small formatting helpers beneath them. Each data row pairs a schedule, or a partition mask, with
 * the expected text in three languages. The test hands inEachLanguage a function that builds the
 * text, and the list it returns is compared whole. The current language is global state, so
 * inEachLanguage puts Russian back before it returns.
 */
#include "areas/devices/settings/ScheduleSummaries.h"
#include "areas/devices/settings/ScheduleSlots.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"

using namespace zt;

namespace schedule_summaries_test {

// Starts from the defaults of a new schedule, so a row names only the fields it is about. The
// other fields keep their defaults, which matters where a default is itself visible in the text.
ArmingSchedule scheduleOf(ArmingScheduleChanges changes, qint64 idx = 0)
{
    ArmingSchedule schedule = newScheduleForSlot(0).copyWith(changes);
    schedule.idx = idx;
    return schedule;
}

// The text in Russian, Kazakh and English.
template <class Say> QStringList inEachLanguage(Say say)
{
    QStringList shown;
    // This order fixes the order of the expected strings in every row: Russian, Kazakh, English.
    // The text must be built inside say, because it depends on the language set just before the
    // call.
    for (const AppTexts* root : {&AppTextsRu, &AppTextsKk, &AppTextsEn}) {
        setCurrentTexts(*root);
        shown.append(say());
    }
    setCurrentTexts(AppTextsRu);
    return shown;
}

} // namespace schedule_summaries_test

using namespace schedule_summaries_test;

// What the schedule list and editor show of a scenario, in each language.
class ScheduleSummariesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Slots count from 0 but titles from 1, so idx 4 reads as "Scenario 5". A name of spaces
    // counts as no name, and a real name is trimmed and stays the same in each language.
    void titlesFallBackToTheSlotCountedFromOne_data()
    {
        QTest::addColumn<ArmingSchedule>("schedule");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("unnamed slot 4")
            << scheduleOf({}, 4) << QStringList{"Сценарий 5", "5 сценарийі", "Scenario 5"};
        QTest::newRow("blank name") << scheduleOf({.name = QStringLiteral("   ")}, 0)
                                    << QStringList{"Сценарий 1", "1 сценарийі", "Scenario 1"};
        QTest::newRow("named") << scheduleOf({.name = QStringLiteral(" Офис ")})
                               << QStringList{"Офис", "Офис", "Офис"};
    }

    void titlesFallBackToTheSlotCountedFromOne()
    {
        QFETCH(ArmingSchedule, schedule);
        QFETCH(QStringList, titles);
        QCOMPARE(inEachLanguage([&] { return scheduleTitle(schedule); }), titles);
    }

    // Bit 0 of the mask is Monday and bit 6 is Sunday. 127 has all seven bits, 31 has bits 0 to 4
    // and reads as weekdays, and 65 is 1 + 64, so Monday and Sunday. 126 lacks only Monday and has
    // no summary word, so its days are listed. A one-time schedule shows its date instead of days.
    void daysReadAsTheirSummary_data()
    {
        QTest::addColumn<ArmingSchedule>("schedule");
        QTest::addColumn<QStringList>("days");
        QTest::newRow("127") << scheduleOf({.daysMask = 127})
                             << QStringList{"Ежедневно", "Күн сайын", "Daily"};
        QTest::newRow("31") << scheduleOf({.daysMask = 31})
                            << QStringList{"Будни", "Жұмыс күндері", "Weekdays"};
        QTest::newRow("65") << scheduleOf({.daysMask = 65})
                            << QStringList{"Пн, Вс", "Дс, Жс", "Mon, Sun"};
        QTest::newRow("every short name")
            << scheduleOf({.daysMask = 126})
            << QStringList{"Вт, Ср, Чт, Пт, Сб, Вс", "Сс, Ср, Бс, Жм, Сб, Жс",
                           "Tue, Wed, Thu, Fri, Sat, Sun"};
        QTest::newRow("0") << scheduleOf({.daysMask = 0})
                           << QStringList{"Дни не выбраны", "Күндер таңдалмаған",
                                          "No days selected"};
        QTest::newRow("one-time dated")
            << scheduleOf({.oneShot = true, .date = QDate(2025, 5, 1)})
            << QStringList{"Разово 01.05.2025", "Бір рет 01.05.2025", "Once on 01.05.2025"};
        QTest::newRow("one-time undated")
            << scheduleOf({.oneShot = true}) << QStringList{"Разовый", "Бір реттік", "One-time"};
    }

    void daysReadAsTheirSummary()
    {
        QFETCH(ArmingSchedule, schedule);
        QFETCH(QStringList, days);
        QCOMPARE(inEachLanguage([&] { return scheduleDaysText(schedule); }), days);
    }

    // Times are minutes since midnight: 1110 is 18 * 60 + 30, so 18:30, and 480 is 08:00. Minute 0
    // is a set time and must show as 00:00, not be dropped as empty.
    void timesJoinWhatIsSet_data()
    {
        QTest::addColumn<ArmingSchedule>("schedule");
        QTest::addColumn<QStringList>("times");
        QTest::newRow("both") << scheduleOf({.armMinute = 1110, .disarmMinute = 480})
                              << QStringList{"Постановка 18:30  ·  Снятие 08:00",
                                             "Күзетке қою 18:30  ·  Күзеттен алу 08:00",
                                             "Arm at 18:30  ·  Disarm at 08:00"};
        ArmingSchedule disarmOnly = scheduleOf({.disarmMinute = 480});
        // A new schedule comes with an arm time, so it has to be cleared to leave the disarm time
        // alone.
        disarmOnly.armMinute.reset();
        QTest::newRow("disarm only")
            << disarmOnly << QStringList{"Снятие 08:00", "Күзеттен алу 08:00", "Disarm at 08:00"};
        ArmingSchedule neither = disarmOnly;
        neither.disarmMinute.reset();
        QTest::newRow("neither") << neither << QStringList{"", "", ""};
        QTest::newRow("midnight") << scheduleOf({.armMinute = 0})
                                  << QStringList{"Постановка 00:00", "Күзетке қою 00:00",
                                                 "Arm at 00:00"};
    }

    void timesJoinWhatIsSet()
    {
        QFETCH(ArmingSchedule, schedule);
        QFETCH(QStringList, times);
        QCOMPARE(inEachLanguage([&] { return scheduleTimesText(schedule); }), times);
    }

    // Bit n stands for partition n + 1, so mask 5, with bits 0 and 2, gives partitions 1 and 3.
    void partitionsByNameOrNumber_data()
    {
        QTest::addColumn<qint64>("mask");
        QTest::addColumn<QStringList>("partitions");
        QTest::newRow("5 with one name")
            << qint64(5) << QStringList{"Склад, Раздел 3", "Склад, 3 бөлімі", "Склад, Partition 3"};
        QTest::newRow("none") << qint64(0)
                              << QStringList{"Разделы не выбраны", "Бөлімдер таңдалмаған",
                                             "No partitions selected"};
        // Bit 31 is the highest one used and gives partition 32; bit 40 is ignored. The 1 is
        // widened to qint64 first, since a shift by 40 doesn't fit an int.
        QTest::newRow("bits above 31 ignored")
            << ((qint64(1) << 40) | (qint64(1) << 31))
            << QStringList{"Раздел 32", "32 бөлімі", "Partition 32"};
        QTest::newRow("only bits above 31")
            << (qint64(1) << 40)
            << QStringList{"Разделы не выбраны", "Бөлімдер таңдалмаған", "No partitions selected"};
        QTest::newRow("a blank name falls back")
            << qint64(2) << QStringList{"Раздел 2", "2 бөлімі", "Partition 2"};
    }

    void partitionsByNameOrNumber()
    {
        QFETCH(qint64, mask);
        QFETCH(QStringList, partitions);
        // Keyed by partition number, not by bit. The name of 1 is trimmed when shown, and the
        // blank name of 2 makes it fall back to its number.
        const QMap<int, QString> names{{1, QStringLiteral(" Склад ")}, {2, QStringLiteral("  ")}};
        const ArmingSchedule schedule = scheduleOf({.partitionsMask = mask});
        QCOMPARE(inEachLanguage([&] { return schedulePartitionsText(schedule, names); }),
                 partitions);
    }

    void timesAndDatesAreZeroPadded()
    {
        QCOMPARE(formatMinuteOfDay(480), "08:00");
        // 1439 is 23 * 60 + 59, the last minute of a day.
        QCOMPARE(formatMinuteOfDay(1439), "23:59");
        QCOMPARE(formatMinuteOfDay(std::nullopt), QString());
        QCOMPARE(formatScheduleDate(QDate(2025, 3, 7)), "07.03.2025");
        // 0b1011 has bits 0, 1 and 3 set, hence partitions 1, 2 and 4. The expected list is in
        // parentheses because the macro would otherwise split it at its commas.
        QCOMPARE(partitionNumbersOfMask(0b1011), (QList<int>{1, 2, 4}));
    }
};

ZT_TEST_MAIN(ScheduleSummariesTest)

#include "ScheduleSummariesTest.moc"
