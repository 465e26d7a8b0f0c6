/*
 * Follows an arming scenario from JSON to a record, through changes and validation, and back to
 * JSON, then through the lists and free slots built from such records. Most checks are tables: a
 * slot ending in _data supplies the rows and its namesake runs once for each. The helpers turn a
 * record, a thrown shape failure or a whole list into text, so one comparison covers all printed
 * fields or the order of a list. Reading and validating are separate steps: fromJson lets numbers
 * through that validate() later refuses.
 */
#include "areas/devices/settings/ArmingSchedule.h"
#include "api/envelope/JsonShapeFailure.h"
#include "areas/devices/settings/ScheduleReplies.h"
#include "areas/devices/settings/ScheduleSlots.h"
#include "areas/devices/texts/ScheduleTexts.h"
#include "l10n/AppTexts.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

using namespace zt;
using namespace zt::testing;

namespace arming_schedule_test {

// A reading as the tables write it: the record's text form, or the member a failure names.
QString readOrFailure(const QJsonObject& map)
{
    // Turning the exception into text lets a single string column hold both outcomes. The prefix
    // keeps a failure from being mistaken for a record, and the key shows which member was at
    // fault.
    try {
        return ArmingSchedule::fromJson(map).toString();
    } catch (const JsonShapeFailure& failure) {
        return QStringLiteral("fails: ") + failure.key();
    }
}

QString form(const char* fields)
{
    return QStringLiteral("ArmingSchedule(%1)").arg(QString::fromUtf8(fields));
}

// The fields stand in the order toString() prints them. A missing flag reads as false and a
// missing mask as 0, while names, minutes and dates stay null, so "not given" remains distinct
// from midnight or an empty name.
const char* const kBare = "idx: %1, name: null, enabled: false, stay: false, oneShot: false, "
                          "daysMask: 0, partitionsMask: 0, armMinute: null, disarmMinute: null, "
                          "date: null, data: null, updatedAt: null, updatedBy: null";

QString bare(qint64 idx)
{
    // form() puts the whole field list in place of its own %1, and the list brings a %1 of its own
    // along. That second marker is the one this arg() fills with the slot.
    return form(kBare).arg(idx);
}

// A scenario that every rule lets pass: slot 0, arming at 18:00, Monday to Friday, partition 1.
ArmingSchedule valid()
{
    return newScheduleForSlot(0);
}

// Writes each entry as slot=name in list order, so comparing the result checks the sorting too. A
// null name and an empty one look the same here: both give "4=" for slot 4.
QStringList listedSlotsOf(const QList<ArmingSchedule>& schedules)
{
    QStringList out;
    for (const ArmingSchedule& schedule : schedules)
        out.append(QString::number(schedule.idx) + u'=' + schedule.name.value_or(QString()));
    return out;
}

} // namespace arming_schedule_test

// Lets the enum be used as a column type in the tables below. The macro specialises a Qt template,
// so it has to stay outside any namespace and spell the type with its full name.
Q_DECLARE_METATYPE(zt::ScheduleValidationError)

using namespace arming_schedule_test;

// The arming scenario as the service sends and takes it, the rules a scenario must keep before
// it is sent, and the reading of the schedule's answers.
class ArmingScheduleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each row. Two of the checks below switch the global texts, and without this the
    // language they leave behind would carry over to whatever runs next.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void readsByTheRulesOfEachKey_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("read");
        QTest::newRow("empty object") << QByteArray("{}") << bare(0);
        // An explicit null counts as a missing key, even for the slot, the flags and the mask,
        // whose defaults are not null.
        QTest::newRow("nulls are the defaults")
            << QByteArray(R"({"idx":null,"name":null,"enabled":null,"daysMask":null,
                              "armMinute":null,"date":null,"data":null})")
            << bare(0);
        QTest::newRow("every key")
            << QByteArray(R"({"idx":3,"name":"  Будни ","enabled":true,"stay":true,
                              "oneShot":false,"daysMask":31,"partitionsMask":5,"armMinute":1080,
                              "disarmMinute":480,"date":"2025-03-07","data":"raw",
                              "updatedAt":"2025-03-01T10:20:30Z","updatedBy":"Асель"})")
            << form("idx: 3, name: Будни, enabled: true, stay: true, oneShot: false, "
                    "daysMask: 31, partitionsMask: 5, armMinute: 1080, disarmMinute: 480, "
                    "date: 2025-03-07, data: raw, updatedAt: 2025-03-01T10:20:30.000+00:00, "
                    "updatedBy: Асель");
        // The fraction is dropped, not rounded: 2.9 gives 2 and 1439.9 gives 1439. For -1.5 the
        // result is -1, where rounding down would give -2. A negative minute is still read;
        // refusing it is left to validate().
        QTest::newRow("numbers cut toward zero")
            << QByteArray(R"({"idx":2.9,"armMinute":1439.9,"disarmMinute":-1.5,"daysMask":31.2})")
            << form("idx: 2, name: null, enabled: false, stay: false, oneShot: false, "
                    "daysMask: 31, partitionsMask: 0, armMinute: 1439, disarmMinute: -1, "
                    "date: null, data: null, updatedAt: null, updatedBy: null");
        // 4294967296 is 2 to the power of 32. Squeezed into 32 bits it would become 0 and pass for
        // the first slot, so the slot is kept in a 64-bit integer.
        QTest::newRow("a slot beyond 32 bits stays as wide as sent")
            << QByteArray(R"({"idx":4294967296})") << bare(4294967296LL);
        QTest::newRow("masks negative and huge stay as sent")
            << QByteArray(R"({"daysMask":-3,"partitionsMask":1e15})")
            << form("idx: 0, name: null, enabled: false, stay: false, oneShot: false, "
                    "daysMask: -3, partitionsMask: 1000000000000000, armMinute: null, "
                    "disarmMinute: null, date: null, data: null, updatedAt: null, "
                    "updatedBy: null");
        // The name is trimmed, yet the result is an empty string and not null: the key was sent,
        // and the record keeps that difference.
        QTest::newRow("a name of blanks is the empty name")
            << QByteArray(R"({"name":"   "})")
            << form("idx: 0, name: , enabled: false, stay: false, oneShot: false, daysMask: 0, "
                    "partitionsMask: 0, armMinute: null, disarmMinute: null, date: null, "
                    "data: null, updatedAt: null, updatedBy: null");
        // The two time fields are lenient. An impossible day, an empty text or a value of the
        // wrong type reads as null in date, and a bad updatedAt does the same, while a wrong type
        // in the keys further down fails the whole record.
        QTest::newRow("a day that does not exist is no date")
            << QByteArray(R"({"date":"2024-02-30"})") << bare(0);
        QTest::newRow("an empty date") << QByteArray(R"({"date":""})") << bare(0);
        QTest::newRow("a date as a number") << QByteArray(R"({"date":20250307})") << bare(0);
        QTest::newRow("a date as a list") << QByteArray(R"({"date":[2025,3,7]})") << bare(0);
        QTest::newRow("a malformed change time")
            << QByteArray(R"({"updatedAt":"yesterday"})") << bare(0);
        QTest::newRow("a change time as a number")
            << QByteArray(R"({"updatedAt":1700000000})") << bare(0);
        // The day is taken as written, with no shift to another time zone. 23:30 at -12:00 is
        // already 11:30 on 8 March in UTC, so converting first would move the scenario by a day.
        QTest::newRow("a date with a time keeps the day it names")
            << QByteArray(R"({"date":"2025-03-07T23:30:00-12:00"})")
            << form("idx: 0, name: null, enabled: false, stay: false, oneShot: false, "
                    "daysMask: 0, partitionsMask: 0, armMinute: null, disarmMinute: null, "
                    "date: 2025-03-07, data: null, updatedAt: null, updatedBy: null");
        // From here on the type is wrong and nothing is coerced: "3" is no slot, "true" and 1 are
        // no flags. The failure has to name the offending key.
        QTest::newRow("slot as a text") << QByteArray(R"({"idx":"3"})") << "fails: idx";
        QTest::newRow("flag as a text") << QByteArray(R"({"enabled":"true"})") << "fails: enabled";
        QTest::newRow("flag as a number") << QByteArray(R"({"stay":1})") << "fails: stay";
        QTest::newRow("mask as a text") << QByteArray(R"({"daysMask":"31"})") << "fails: daysMask";
        QTest::newRow("minute as an object")
            << QByteArray(R"({"armMinute":{"h":18}})") << "fails: armMinute";
        QTest::newRow("name as a number") << QByteArray(R"({"name":5})") << "fails: name";
        QTest::newRow("data as an object") << QByteArray(R"({"data":{}})") << "fails: data";
        QTest::newRow("author as a list")
            << QByteArray(R"({"updatedBy":[]})") << "fails: updatedBy";
    }

    void readsByTheRulesOfEachKey()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, read);
        QCOMPARE(readOrFailure(jsonObject(json)), read);
    }

    // Reading strips the blanks at both ends but sets no limit on length, so all 10000 letters
    // must come back.
    void aLongNameReadsWhole()
    {
        const QString name(10000, u'я');
        const ArmingSchedule read =
            ArmingSchedule::fromJson(QJsonObject{{"name", u' ' + name + u' '}});
        QCOMPARE(read.name, name);
    }

    void writesEveryKeyInItsOrderWithNullsAndAPaddedDate_data()
    {
        QTest::addColumn<ArmingSchedule>("schedule");
        QTest::addColumn<QByteArray>("body");
        // The slot, data and updatedBy are filled in on purpose. None of them appears in the
        // expected body, which shows that toJson() leaves them out even when they hold a value.
        ArmingSchedule bareOne;
        bareOne.idx = 7;
        bareOne.data = QStringLiteral("kept");
        bareOne.updatedBy = QStringLiteral("never sent");
        QTest::newRow("nothing set")
            << bareOne
            << QByteArray(R"({"name":null,"enabled":false,"stay":false,"oneShot":false,)"
                          R"("daysMask":0,"partitionsMask":0,"armMinute":null,)"
                          R"("disarmMinute":null,"date":null})");
        // The new slot supplies the values not set below: enabled, days 31 (1+2+4+8+16, five
        // weekdays), partition mask 1 and arming at 1080, which is 18 × 60.
        ArmingSchedule full = newScheduleForSlot(4);
        full.name = QStringLiteral("Ночь");
        full.stay = true;
        full.oneShot = true;
        full.disarmMinute = 480;
        full.date = QDate(2026, 1, 5);
        QTest::newRow("everything set")
            << full
            << QByteArray(R"({"name":"Ночь","enabled":true,"stay":true,"oneShot":true,)"
                          R"("daysMask":31,"partitionsMask":1,"armMinute":1080,)"
                          R"("disarmMinute":480,"date":"2026-01-05"})");
        ArmingSchedule early = full;
        // Month and day are padded to two digits, but the year is written with as many digits as
        // it has, so 987 doesn't become 0987.
        early.date = QDate(987, 3, 7);
        QTest::newRow("a short year as it is")
            << early
            << QByteArray(R"({"name":"Ночь","enabled":true,"stay":true,"oneShot":true,)"
                          R"("daysMask":31,"partitionsMask":1,"armMinute":1080,)"
                          R"("disarmMinute":480,"date":"987-03-07"})");
    }

    void writesEveryKeyInItsOrderWithNullsAndAPaddedDate()
    {
        QFETCH(ArmingSchedule, schedule);
        QFETCH(QByteArray, body);
        // Compares raw bytes, not parsed JSON, so a changed key order, a dropped null or an added
        // space fails the check.
        QCOMPARE(schedule.toJson().bytes(), body);
    }

    void copiesKeepWhatIsNotGivenAndClearOnlyTheDisarmTime()
    {
        ArmingSchedule original = newScheduleForSlot(2);
        original.name = QStringLiteral("Офис");
        original.disarmMinute = 480;
        original.date = QDate(2025, 3, 5);
        original.data = QStringLiteral("raw");
        original.updatedBy = QStringLiteral("Асель");
        // An empty set of changes must give an equal record, which proves that a member left out
        // means "keep" and not "clear".
        QCOMPARE(original.copyWith({}), original);

        // Designated initialisers must follow the order in which the struct declares its members,
        // so a new one has to be put in at the matching place.
        const ArmingSchedule changed = original.copyWith({.name = QStringLiteral("Склад"),
                                                          .enabled = false,
                                                          .stay = true,
                                                          .oneShot = true,
                                                          .daysMask = 127,
                                                          .partitionsMask = 6,
                                                          .armMinute = 60,
                                                          .disarmMinute = 120,
                                                          .date = QDate(2025, 4, 1)});
        QCOMPARE(changed.idx, 2);
        QCOMPARE(changed.name, "Склад");
        QCOMPARE(changed.enabled, false);
        QCOMPARE(changed.stay, true);
        QCOMPARE(changed.oneShot, true);
        QCOMPARE(changed.daysMask, 127);
        QCOMPARE(changed.partitionsMask, 6);
        QCOMPARE(changed.armMinute, 60);
        QCOMPARE(changed.disarmMinute, 120);
        QCOMPARE(changed.date, QDate(2025, 4, 1));
        QCOMPARE(changed.data, "raw");
        QCOMPARE(changed.updatedBy, "Асель");

        // Since an absent value means "keep", removing the disarm time needs a flag of its own.
        // The flag wins over a value given along with it: 600 is ignored and the result is null.
        const ArmingSchedule cleared =
            original.copyWith({.disarmMinute = 600, .clearDisarmMinute = true});
        QCOMPARE(cleared.disarmMinute, std::nullopt);
        QCOMPARE(cleared.armMinute, 1080);
        QCOMPARE(cleared.date, QDate(2025, 3, 5));
    }

    void theFirstBrokenRuleDecides_data()
    {
        QTest::addColumn<ArmingSchedule>("schedule");
        QTest::addColumn<QString>("error");
        // Starts from a record that passes, so a row breaks only the rules it names. The slot is
        // set on the finished copy, apart from the other changes.
        const auto with = [](ArmingScheduleChanges changes, qint64 idx = 0) {
            ArmingSchedule schedule = valid().copyWith(changes);
            schedule.idx = idx;
            return schedule;
        };
        QTest::newRow("the defaults of a new slot") << valid() << "none";
        QTest::newRow("slot 31") << with({}, 31) << "none";
        // Days, partitions and arming time are broken here as well, yet the slot is reported: its
        // check comes first. The order matters because validate() returns a single error.
        QTest::newRow("slot 32 before anything else")
            << with({.daysMask = 0, .partitionsMask = 0, .armMinute = 1440}, 32)
            << "slotOutOfRange";
        QTest::newRow("slot -1") << with({}, -1) << "slotOutOfRange";
        // Four rules are broken at once: the time, the missing date, the days and the partitions.
        // The time range wins, so it is checked before the other three.
        QTest::newRow("arming at 1440 before the other rules")
            << with({.oneShot = true, .daysMask = 200, .partitionsMask = 0, .armMinute = 1440})
            << "timeOutOfRange";
        QTest::newRow("arming at -1") << with({.armMinute = -1}) << "timeOutOfRange";
        // Minutes count from midnight, so the last valid one is 23 × 60 + 59 = 1439, and 1440 is
        // already out of range.
        QTest::newRow("arming at 23:59") << with({.armMinute = 1439}) << "none";
        QTest::newRow("arming at 00:00") << with({.armMinute = 0}) << "none";
        QTest::newRow("disarming at 1440") << with({.disarmMinute = 1440}) << "timeOutOfRange";
        // The arming time is reset on the record itself, because a change without a value would
        // keep the 18:00 it started with.
        ArmingSchedule disarmOnly = valid();
        disarmOnly.armMinute.reset();
        disarmOnly.disarmMinute = 480;
        QTest::newRow("a disarm time alone") << disarmOnly << "armTimeRequired";
        // With the disarm time out of range and no arming time, the range error is the one
        // reported, so both times are checked for range before the missing one is noticed.
        ArmingSchedule badDisarmOnly = disarmOnly;
        badDisarmOnly.disarmMinute = 1440;
        QTest::newRow("a disarm time out of range and no arming")
            << badDisarmOnly << "timeOutOfRange";
        QTest::newRow("one-time without a date") << with({.oneShot = true}) << "dateRequired";
        // A one-time scenario runs on its date and may have no weekdays. The reverse doesn't hold:
        // a repeating one needs days even if it carries a date, as a later row shows.
        QTest::newRow("one-time with a date and no days")
            << with({.oneShot = true, .daysMask = 0, .date = QDate(2025, 3, 5)}) << "none";
        // 200 is 128 + 64 + 8. Its top bit lies beyond the seven days, and such a mask is refused
        // even where days are optional. The largest valid mask is 127.
        QTest::newRow("one-time with days 200")
            << with({.oneShot = true, .daysMask = 200, .date = QDate(2025, 3, 5)}) << "daysInvalid";
        QTest::newRow("repeating without days though dated")
            << with({.daysMask = 0, .date = QDate(2025, 3, 5)}) << "daysRequired";
        QTest::newRow("days 128") << with({.daysMask = 128}) << "daysInvalid";
        QTest::newRow("negative days") << with({.daysMask = -1}) << "daysInvalid";
        QTest::newRow("no partition") << with({.partitionsMask = 0}) << "partitionRequired";
        // A negative mask has bits set, but it counts as no partition at all: the mask must be
        // above zero.
        QTest::newRow("a negative partition mask")
            << with({.partitionsMask = -5}) << "partitionRequired";
        // The 1 is widened before the shift. The result, 2147483648, doesn't fit a signed 32-bit
        // integer, where it would turn negative and be refused like the row above.
        QTest::newRow("partition 32 alone") << with({.partitionsMask = qint64(1) << 31}) << "none";
    }

    void theFirstBrokenRuleDecides()
    {
        QFETCH(ArmingSchedule, schedule);
        QFETCH(QString, error);
        const std::optional<ScheduleValidationError> found = schedule.validate();
        // An empty optional means that every rule passed. Comparing names instead of enum values
        // makes a failed row readable in the log.
        QCOMPARE(found ? enumName(*found) : QStringLiteral("none"), error);
    }

    void eachRefusalHasItsThreeLanguages_data()
    {
        QTest::addColumn<ScheduleValidationError>("error");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("slot") << ScheduleValidationError::slotOutOfRange
                              << QStringList{"Номер слота вне диапазона 0–31",
                                             "Слот нөмірі 0–31 ауқымынан тыс",
                                             "Slot number is out of range 0–31"};
        QTest::newRow("time") << ScheduleValidationError::timeOutOfRange
                              << QStringList{"Время вне диапазона 00:00–23:59",
                                             "Уақыт 00:00–23:59 ауқымынан тыс",
                                             "Time is out of range 00:00–23:59"};
        QTest::newRow("arming") << ScheduleValidationError::armTimeRequired
                                << QStringList{"Укажите время постановки",
                                               "Күзетке қою уақытын көрсетіңіз",
                                               "Specify the arming time"};
        QTest::newRow("date") << ScheduleValidationError::dateRequired
                              << QStringList{"Для разового сценария укажите дату",
                                             "Бір реттік сценарий үшін күнді көрсетіңіз",
                                             "Specify a date for the one-time scenario"};
        QTest::newRow("days") << ScheduleValidationError::daysRequired
                              << QStringList{"Выберите дни недели", "Апта күндерін таңдаңыз",
                                             "Select the days of the week"};
        QTest::newRow("bad days") << ScheduleValidationError::daysInvalid
                                  << QStringList{"Некорректные дни недели", "Апта күндері қате",
                                                 "Invalid days of the week"};
        QTest::newRow("partition")
            << ScheduleValidationError::partitionRequired
            << QStringList{"Выберите хотя бы один раздел", "Кемінде бір бөлімді таңдаңыз",
                           "Select at least one partition"};
    }

    void eachRefusalHasItsThreeLanguages()
    {
        QFETCH(ScheduleValidationError, error);
        QFETCH(QStringList, texts);
        QStringList shown;
        // The order Russian, Kazakh, English must match the text lists in the table. The message
        // is asked for again after each switch, so it has to follow the current texts.
        for (const AppTexts* root : {&AppTextsRu, &AppTextsKk, &AppTextsEn}) {
            setCurrentTexts(*root);
            shown.append(scheduleValidationMessage(error));
        }
        QCOMPARE(shown, texts);
    }

    void readsListsFromAnEnvelopeOrBare_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("slots");
        // Elements that aren't objects (5, "x" and null) are passed over without an error, and the
        // rest is sorted by slot.
        QTest::newRow("envelope, sorted, other elements skipped")
            << QByteArray(R"({"data":[{"idx":3,"name":"c"},5,"x",null,{"idx":1,"name":"a"}]})")
            << QStringList{"1=a", "3=c"};
        QTest::newRow("a bare list")
            << QByteArray(R"([{"idx":2},{"idx":0}])") << QStringList{"0=", "2="};
        // A data member that isn't a list gives an empty result, not a list of one and not a
        // failure.
        QTest::newRow("data a single object")
            << QByteArray(R"({"data":{"idx":3}})") << QStringList{};
        QTest::newRow("data null") << QByteArray(R"({"data":null})") << QStringList{};
        QTest::newRow("an object without data") << QByteArray(R"({"idx":3})") << QStringList{};
        QTest::newRow("a text") << QByteArray(R"("schedules")") << QStringList{};
        // Duplicates are kept, and equal slots stay in the order received, so the sort has to be
        // stable. An unstable one could swap "first" and "second".
        QTest::newRow("two entries of one slot keep their order")
            << QByteArray(
                   R"({"data":[{"idx":4,"name":"first"},{"idx":1},{"idx":4,"name":"second"}]})")
            << QStringList{"1=", "4=first", "4=second"};
    }

    void readsListsFromAnEnvelopeOrBare()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, slots);
        QCOMPARE(listedSlotsOf(readScheduleList(jsonValue(body))), slots);
    }

    // An element that is an object but has a member of the wrong type isn't skipped like a stray
    // number. It throws, and the good entry for slot 1 is lost with it.
    void aMalformedElementFailsTheWholeList()
    {
        QVERIFY_THROWS_EXCEPTION(
            JsonShapeFailure, readScheduleList(jsonValue(R"({"data":[{"idx":1},{"idx":"2"}]})")));
    }

    void fiveHundredEntriesReadInSlotOrder()
    {
        QJsonArray entries;
        // Counting down with a remainder of 40 gives unsorted input with each slot from 0 to 39
        // occurring 12 or 13 times. Slots above 31 are still read, since the range is only checked
        // by validate().
        for (int i = 499; i >= 0; --i)
            entries.append(QJsonObject{{"idx", i % 40}, {"name", QString::number(i)}});
        const QList<ArmingSchedule> read = readScheduleList(QJsonObject{{"data", entries}});
        QCOMPARE(read.size(), 500);
        QVERIFY(std::is_sorted(read.begin(), read.end(),
                               [](const auto& a, const auto& b) { return a.idx < b.idx; }));
        // Slots 0 to 31 are all taken, so none is free, and the entries in 32 to 39 must not lead
        // to a higher number being offered.
        QCOMPARE(firstFreeScheduleSlot(read), std::nullopt);
    }

    void readsTheStoredScenarioOfAWriteOrNone_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("stored");
        QTest::newRow("envelope") << QByteArray(R"({"data":{"idx":3,"name":"a"}})") << "3=a";
        // Once the data key is present it decides alone: null means that no scenario came back,
        // and the outer object isn't tried in its place.
        QTest::newRow("data null keeps the sent one") << QByteArray(R"({"data":null})") << "none";
        QTest::newRow("data a list") << QByteArray(R"({"data":[{"idx":3}]})") << "none";
        // Without a data key the object itself is read as the scenario. readScheduleList() treats
        // the same shape differently and returns an empty list.
        QTest::newRow("an object without data is the scenario")
            << QByteArray(R"({"idx":5,"name":"b"})") << "5=b";
        QTest::newRow("empty body") << QByteArray("") << "none";
    }

    void readsTheStoredScenarioOfAWriteOrNone()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, stored);
        const std::optional<ArmingSchedule> read = readScheduleAnswer(jsonValue(body));
        // Wraps the single scenario in a list to reuse the slot=name form of the list checks.
        QCOMPARE(read ? listedSlotsOf({*read}).first() : QStringLiteral("none"), stored);
    }

    void failuresReadByStatusWithTheOperationsFallback_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("401") << 401 << "Not enough permissions to change the schedule";
        QTest::newRow("403") << 403 << "Not enough permissions to change the schedule";
        QTest::newRow("408") << 408
                             << "The device did not respond. Check the connection and try again";
        QTest::newRow("409") << 409 << "The device is armed — disarm it first";
        // Only 401, 403, 408 and 409 have wording of their own. Any other status in the table,
        // including 0 for no answer, shows the fallback passed in by the caller.
        QTest::newRow("400") << 400 << "Failed to delete the scenario";
        QTest::newRow("500") << 500 << "Failed to delete the scenario";
        QTest::newRow("no answer") << 0 << "Failed to delete the scenario";
    }

    void failuresReadByStatusWithTheOperationsFallback()
    {
        QFETCH(int, status);
        QFETCH(QString, text);
        setCurrentTexts(AppTextsEn);
        QCOMPARE(describeScheduleFailure(status, ScheduleTexts::deleteFailed), text);
    }

    void theFirstFreeSlotIsTheLowest()
    {
        QList<ArmingSchedule> schedules;
        QCOMPARE(firstFreeScheduleSlot(schedules), 0);
        // Leaves a gap at 2, so the answer must be the lowest free slot and not the one after the
        // highest, which would be 4.
        for (int slot : {0, 1, 3})
            schedules.append(newScheduleForSlot(slot));
        QCOMPARE(firstFreeScheduleSlot(schedules), 2);
        schedules.clear();
        for (int slot = 0; slot < kScheduleSlots; ++slot)
            schedules.append(newScheduleForSlot(slot));
        QCOMPARE(firstFreeScheduleSlot(schedules), std::nullopt);
        // Taking slot 17 out of a full list makes it the only free one, so the search must find it
        // in the middle.
        QCOMPARE(firstFreeScheduleSlot(withoutSlot(schedules, 17)), 17);
    }

    void aStoredScenarioReplacesEveryOneOfItsSlot()
    {
        ArmingSchedule a = newScheduleForSlot(4);
        a.name = QStringLiteral("old");
        ArmingSchedule twin = a;
        twin.name = QStringLiteral("twin");
        ArmingSchedule stored = a;
        stored.name = QStringLiteral("new");
        // Two entries share slot 4, and the stored one replaces both, leaving a single "4=new".
        // The input order 9, 4, 4, 1 also shows that the merged list comes back sorted.
        const QList<ArmingSchedule> merged =
            withStoredSchedule({newScheduleForSlot(9), a, twin, newScheduleForSlot(1)}, stored);
        QCOMPARE(listedSlotsOf(merged), (QStringList{"1=", "4=new", "9="}));
        QCOMPARE(listedSlotsOf(withoutSlot(merged, 4)), (QStringList{"1=", "9="}));
    }
};

ZT_TEST_MAIN(ArmingScheduleTest)

#include "ArmingScheduleTest.moc"
