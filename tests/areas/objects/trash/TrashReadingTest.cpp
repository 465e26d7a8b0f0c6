/*
 * Checks, without opening the page, how a trashed object goes from JSON to the texts of its row.
 * The tests are pairs: a function ending in _data fills a table, and Qt Test runs its partner once
 * per row. Entries come out of TrashedObject::fromJson even for bad input, and the day count, the
 * search and the row texts work on such entries. Now is passed in as a fixed moment, noon UTC on
 * 18 December 2026, so the expected days do not depend on the clock. Row and error texts follow
 * the current language, a shared setting that the last two tests change and put back to Russian.
 */
#include "areas/objects/trash/TrashDaysLeft.h"
#include "areas/objects/trash/TrashRowTexts.h"
#include "areas/objects/trash/TrashSearch.h"
#include "areas/objects/trash/TrashTexts.h"
#include "areas/objects/trash/TrashedObject.h"
#include "l10n/AppTexts.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

namespace trashreading {

using OptionalTime = std::optional<QDateTime>;
using OptionalText = std::optional<QString>;
using OptionalDays = std::optional<qint64>;

// Seconds are left at zero. QDateTime compares moments, so a value read with an offset can equal
// one built here.
QDateTime utc(int y, int mo, int d, int h = 0, int mi = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC);
}

// Sets just the four fields the search cases rely on; the others keep their defaults. The literals
// hold Cyrillic and Kazakh letters, hence fromUtf8.
TrashedObject named(const char* deviceId, const char* number, const char* name, const char* address)
{
    TrashedObject entry;
    entry.deviceId = QString::fromUtf8(deviceId);
    entry.objectNumber = QString::fromUtf8(number);
    entry.objectName = QString::fromUtf8(name);
    entry.objectAddress = QString::fromUtf8(address);
    return entry;
}

// Keeps the order of the entries, so comparing with an expected list checks the order as well as
// the matches.
QStringList devicesOf(const QList<TrashedObject>& entries)
{
    QStringList ids;
    for (const TrashedObject& entry : entries)
        ids.append(entry.deviceId);
    return ids;
}

} // namespace trashreading

using namespace trashreading;

// The macro has to stand outside any namespace, which is why the aliases are brought in by the
// using line above first.
Q_DECLARE_METATYPE(OptionalTime)
Q_DECLARE_METATYPE(OptionalText)
Q_DECLARE_METATYPE(OptionalDays)

class TrashReadingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsAnEntryTotally_data()
    {
        // Values in a row follow the order of these columns. The last three are optional, so that
        // "none" stays distinct from an empty text or an invalid date.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("deviceId");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("restorable");
        QTest::addColumn<OptionalText>("reason");
        QTest::addColumn<OptionalTime>("deletedAt");
        QTest::addColumn<OptionalTime>("purgeAfter");
        // The wipeDevice key has no column: the row shows only that its presence disturbs none of
        // the compared fields.
        QTest::newRow("a whole entry")
            << QByteArray(R"({"deviceId":"n-1","objectName":"Кафе","restorable":true,
                "reason":"Договор","deletedAt":"2026-12-01T10:00:00Z",
                "purgeAfter":"2026-12-31T10:00:00Z","wipeDevice":true})")
            << "n-1"
            << "Кафе" << true << OptionalText("Договор") << OptionalTime(utc(2026, 12, 1, 10))
            << OptionalTime(utc(2026, 12, 31, 10));
        QTest::newRow("nothing at all")
            << QByteArray("{}") << ""
            << "" << false << OptionalText() << OptionalTime() << OptionalTime();
        // A null reads the same as a missing key: compare the row above.
        QTest::newRow("nulls") << QByteArray(R"({"deviceId":null,"objectName":null,
                "restorable":null,"reason":null,"deletedAt":null,"purgeAfter":null})")
                               << ""
                               << "" << false << OptionalText() << OptionalTime() << OptionalTime();
        // Texts accept numbers, so 42 becomes "42" and 7.5 becomes "7.5". The flag is strict: the
        // text "true" does not make an entry restorable.
        QTest::newRow("numbers as text, restorable as text")
            << QByteArray(R"({"deviceId":42,"objectName":7.5,"restorable":"true"})") << "42"
            << "7.5" << false << OptionalText() << OptionalTime() << OptionalTime();
        // The number 1 is no boolean either, so anything unclear leaves the entry not restorable.
        QTest::newRow("restorable as a number")
            << QByteArray(R"({"restorable":1})") << ""
            << "" << false << OptionalText() << OptionalTime() << OptionalTime();
        // Blankness decides only whether there is a reason; nothing is trimmed, so the name keeps
        // both its spaces.
        QTest::newRow("a blank reason is none, another stays untrimmed")
            << QByteArray(R"({"reason":"   ","objectName":" x "})") << ""
            << " x " << false << OptionalText() << OptionalTime() << OptionalTime();
        // Inside the raw string \n is a JSON escape that the parser decodes; in the expected text
        // it is the C++ escape. Both end as one line break.
        QTest::newRow("a reason as sent")
            << QByteArray(R"({"reason":"  closed \n"})") << ""
            << "" << false << OptionalText("  closed \n") << OptionalTime() << OptionalTime();
        // 15:30 at +05:00 is 10:30 UTC.
        QTest::newRow("an offset is the same moment in UTC")
            << QByteArray(R"({"deletedAt":"2026-12-01T15:30:00+05:00"})") << ""
            << "" << false << OptionalText() << OptionalTime(utc(2026, 12, 1, 10, 30))
            << OptionalTime();
        // The expected value is built in local time too, so the row holds in whatever zone the
        // test runs.
        QTest::newRow("without a zone it is local time")
            << QByteArray(R"({"deletedAt":"2026-12-01T10:00:00"})") << ""
            << "" << false << OptionalText()
            << OptionalTime(QDateTime(QDate(2026, 12, 1), QTime(10, 0), Qt::LocalTime))
            << OptionalTime();
        // The second date has the right shape but month 13, day 45 and hour 99, so checking the
        // shape alone would not be enough.
        QTest::newRow("malformed dates are none")
            << QByteArray(R"({"deletedAt":"yesterday","purgeAfter":"2026-13-45T99:00:00Z"})") << ""
            << "" << false << OptionalText() << OptionalTime() << OptionalTime();
        // A number is not taken as a timestamp, and a list is not unwrapped to its first item.
        QTest::newRow("a date as a number or a list is none")
            << QByteArray(R"({"deletedAt":1765000000,"purgeAfter":["2026-12-01"]})") << ""
            << "" << false << OptionalText() << OptionalTime() << OptionalTime();
        // Built by hand because utc() has no seconds. A far date must be read like any other.
        QTest::newRow("the year 9999")
            << QByteArray(R"({"purgeAfter":"9999-12-31T23:59:59Z"})") << ""
            << "" << false << OptionalText() << OptionalTime()
            << OptionalTime(QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59), Qt::UTC));
    }
    void readsAnEntryTotally()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, deviceId);
        QFETCH(QString, name);
        QFETCH(bool, restorable);
        QFETCH(OptionalText, reason);
        QFETCH(OptionalTime, deletedAt);
        QFETCH(OptionalTime, purgeAfter);
        const TrashedObject entry = TrashedObject::fromJson(jsonObject(json));
        QCOMPARE(entry.deviceId, deviceId);
        QCOMPARE(entry.objectName, name);
        QCOMPARE(entry.restorable, restorable);
        QCOMPARE(entry.reason, reason);
        QCOMPARE(entry.deletedAt, deletedAt);
        QCOMPARE(entry.purgeAfter, purgeAfter);
    }

    void countsWholeDaysLeft_data()
    {
        QTest::addColumn<OptionalTime>("purgeAfter");
        QTest::addColumn<OptionalDays>("days");
        // Must stay the same moment as the one passed in countsWholeDaysLeft, since the rows are
        // offsets from it.
        const QDateTime now = utc(2026, 12, 18, 12);
        QTest::newRow("no purge date") << OptionalTime() << OptionalDays();
        // 71 hours are left, and 71 / 24 is cut down to 2, not rounded to 3.
        QTest::newRow("2 days and 23 hours are 2 days")
            << OptionalTime(now.addDays(2).addSecs(23 * 3600)) << OptionalDays(2);
        QTest::newRow("12 days") << OptionalTime(now.addDays(12)) << OptionalDays(12);
        QTest::newRow("an hour is 0 days") << OptionalTime(now.addSecs(3600)) << OptionalDays(0);
        QTest::newRow("now") << OptionalTime(now) << OptionalDays(0);
        QTest::newRow("passed an hour ago") << OptionalTime(now.addSecs(-3600)) << OptionalDays(0);
        // The row an hour back could reach 0 by truncation alone; a year back would give about
        // -365, so this one needs the count to stop at 0.
        QTest::newRow("passed a year ago") << OptionalTime(now.addYears(-1)) << OptionalDays(0);
        // 17:00 at +05:00 is 12:00 UTC on the 21st, exactly three days after now.
        QTest::newRow("an offset counts as its moment")
            << OptionalTime(QDateTime::fromString("2026-12-21T17:00:00+05:00", Qt::ISODate))
            << OptionalDays(3);
        // Both moments are at noon UTC, so the calendar difference equals the whole days. The span
        // is about 2.5e11 seconds, more than 32 bits can hold.
        QTest::newRow("the year 9999")
            << OptionalTime(QDateTime(QDate(9999, 12, 31), QTime(12, 0), Qt::UTC))
            << OptionalDays(QDate(2026, 12, 18).daysTo(QDate(9999, 12, 31)));
    }
    void countsWholeDaysLeft()
    {
        QFETCH(OptionalTime, purgeAfter);
        QFETCH(OptionalDays, days);
        TrashedObject entry;
        // Only the purge date is set: the count needs nothing else from the entry.
        entry.purgeAfter = purgeAfter;
        QCOMPARE(trashDaysLeft(entry, utc(2026, 12, 18, 12)), days);
    }

    void searchesTheLoadedBin_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("empty keeps all") << "" << QStringList{"n-1", "n-2", "n-3"};
        QTest::newRow("blanks keep all") << "   " << QStringList{"n-1", "n-2", "n-3"};
        // Matches "ABAY 10" in the second entry, so case is ignored in the stored text.
        QTest::newRow("an address in capitals") << "ab" << QStringList{"n-2"};
        // Here the query is in capitals and the stored name is not. The match also sits inside
        // quotation marks, so a part of a name is enough, and case folding has to cover more than
        // ASCII.
        QTest::newRow("a name in Kazakh, trimmed") << " ҚҰЛПЫНАЙ " << QStringList{"n-3"};
        QTest::newRow("a number") << "5001" << QStringList{"n-1"};
        // The id is searched too, although it is not among the cells of a row.
        QTest::newRow("a device id") << "N-" << QStringList{"n-1", "n-2", "n-3"};
        QTest::newRow("nothing") << "zzz" << QStringList{};
    }
    void searchesTheLoadedBin()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, found);
        // The third entry has neither number nor address, so empty fields are searched along with
        // filled ones.
        const QList<TrashedObject> bin{named("n-1", "5001", "Кафе", "Жибек Жолы 50"),
                                       named("n-2", "5002", "Office", "ABAY 10"),
                                       named("n-3", "", "Дүкен «Құлпынай»", "")};
        QCOMPARE(devicesOf(filterTrashedObjects(bin, query)), found);
    }

    void showsARowInTheCurrentLanguage_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("toolTip");
        // Formatted through local time as the row does it, so the expected cell is right in any
        // time zone.
        const QString local = QDateTime(QDate(2026, 12, 1), QTime(10, 0), Qt::UTC)
                                  .toLocalTime()
                                  .toString("dd.MM.yyyy, HH:mm");
        // From the 18th at 12:00 to the 30th at 13:00 is 12 days and one hour, shown as 12. The
        // tooltip puts the reason on a second line under the name.
        QTest::newRow("en, whole")
            << int(AppLocale::en)
            << QByteArray(R"({"objectNumber":"5001","objectName":"Cafe","objectAddress":"Abay 1",
                "deletedAt":"2026-12-01T10:00:00Z","purgeAfter":"2026-12-30T13:00:00Z",
                "reason":"Closed"})")
            << QStringList{"5001", "Cafe", "Abay 1", local, "12 d."} << "Cafe\nClosed";
        // An unreadable date shows a dash like a missing one. With a blank reason the tooltip is
        // the name alone, with no empty second line.
        QTest::newRow("kk, empty")
            << int(AppLocale::kk) << QByteArray(R"({"reason":"  ","deletedAt":"soon"})")
            << QStringList{"—", "Атауы жоқ", "—", "—", "—"} << "Атауы жоқ";
        // 15:00 at +05:00 is 10:00 UTC, so the cell equals the same local text as in the first
        // row. The purge moment has passed, which gives 0 and not a dash.
        QTest::newRow("ru, an offset shown in local time, passed")
            << int(AppLocale::ru)
            << QByteArray(R"({"objectName":"Кафе","deletedAt":"2026-12-01T15:00:00+05:00",
                "purgeAfter":"2026-12-01T00:00:00Z"})")
            << QStringList{"—", "Кафе", "—", local, "0 сут."} << "Кафе";
        // The purge falls 11:59:59 later in the day than now, less than a full day, so the
        // calendar difference is still the count of whole days.
        QTest::newRow("en, purged in the year 9999")
            << int(AppLocale::en) << QByteArray(R"({"purgeAfter":"9999-12-31T23:59:59Z"})")
            << QStringList{"—", "Unnamed", "—", "—",
                           QString::number(QDate(2026, 12, 18).daysTo(QDate(9999, 12, 31))) + " d."}
            << "Unnamed";
    }
    void showsARowInTheCurrentLanguage()
    {
        QFETCH(int, locale);
        QFETCH(QByteArray, json);
        QFETCH(QStringList, cells);
        QFETCH(QString, toolTip);
        // The row texts take no language argument, so the language has to be current before they
        // are built.
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        const TrashRowTexts texts =
            TrashRowTexts::of(TrashedObject::fromJson(jsonObject(json)), utc(2026, 12, 18, 12));
        // Put back before the comparisons, because a failed QCOMPARE returns at once and would
        // leave the language changed for the next row.
        setCurrentTexts(AppTextsRu);
        // The extra parentheses keep the macro from splitting the braced list at its commas.
        QCOMPARE((QStringList{texts.number, texts.name, texts.address, texts.deleted, texts.left}),
                 cells);
        QCOMPARE(texts.nameToolTip, toolTip);
    }

    void explainsAFailureByItsStatus_data()
    {
        // An empty status stands for a request that got no answer.
        QTest::addColumn<std::optional<int>>("status");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("kk");
        QTest::newRow("403") << std::optional(403)
                             << "Not enough rights: only the head of installation or the company "
                                "owner can delete objects."
                             << "Құқық жеткіліксіз: нысандарды монтаж жетекшісі немесе компания "
                                "иесі ғана жоя алады.";
        QTest::newRow("404") << std::optional(404) << "Object not found."
                             << "Нысан табылмады.";
        QTest::newRow("409") << std::optional(409) << "The object cannot be deleted."
                             << "Нысанды жою мүмкін емес.";
        // A status without a text of its own gets the general one, the same as no answer at all.
        QTest::newRow("500") << std::optional(500) << "Failed to delete the object."
                             << "Нысанды жою сәтсіз аяқталды.";
        QTest::newRow("no answer") << std::optional<int>() << "Failed to delete the object."
                                   << "Нысанды жою сәтсіз аяқталды.";
    }
    void explainsAFailureByItsStatus()
    {
        QFETCH(std::optional<int>, status);
        QFETCH(QString, en);
        QFETCH(QString, kk);
        // The text is looked up at the time of the call, so the same status gives another language
        // after the switch below.
        setCurrentTexts(AppTextsEn);
        QCOMPARE(deleteObjectErrorText(status), en);
        setCurrentTexts(AppTextsKk);
        QCOMPARE(deleteObjectErrorText(status), kk);
        setCurrentTexts(AppTextsRu);
    }
};

// The Q_OBJECT class lives in a .cpp file, so the moc output is included after it.
ZT_TEST_MAIN(TrashReadingTest)
#include "TrashReadingTest.moc"
