/*
 * Checks how journal entries are sorted into a flat list of day headers and entries, and how the
 * headers are worded in each language. Entries are built from bare date texts with their position
 * as id, so an expected order can be written as a short string. The list items refer to entries by
 * index, so they must be read together with the same JournalEntries they were grouped from.
 */
#include "areas/journal/JournalDayGroups.h"
#include "support/TestMain.h"

using namespace zt;

namespace {

JournalEntries entriesDated(const QStringList& createDates)
{
    QList<JournalEvent> events;
    for (qsizetype i = 0; i < createDates.size(); ++i) {
        JournalEvent event;
        event.id = QString::number(i);
        event.createDate = createDates.at(i);
        events.append(event);
    }
    return JournalEntries(events);
}

// "H" for a header, else the entry's id.
QString shape(const QList<JournalListItem>& items, const JournalEntries& events)
{
    QStringList parts;
    // A non-header item carries an index into the entries, not a copy, so the id is looked up in
    // the list that was grouped.
    for (const JournalListItem& item : items)
        parts << (item.isHeader() ? QStringLiteral("H") : events.at(item.event).id);
    return parts.join(u' ');
}

} // namespace

class JournalDayGroupsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entriesAreGroupedNewestFirst_data()
    {
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<QString>("shape");
        QTest::newRow("two of one day, one of the day before")
            << QStringList{"2026-01-04T10:00:00", "2026-01-05T09:00:00", "2026-01-05T11:00:00"}
            << "H 2 1 H 0";
        // Entries 1 and 3 have readable dates and get a header each. Entries 0 and 2 have none, so
        // they follow at the end in their given order and open no header of their own.
        QTest::newRow("a dateless entry goes last under the last header")
            << QStringList{"", "2026-01-05T09:00:00", "not a date", "2026-01-03T23:59:59"}
            << "H 1 H 3 0 2";
        QTest::newRow("only dateless entries have no header") << QStringList{"", "x"} << "0 1";
        QTest::newRow("nothing") << QStringList{} << "";
        // The first time is 23:30 UTC on the 5th and the second 21:30 UTC on the same day, so
        // entry 0 is the newer. The second is written as the 6th, though, so it still gets a
        // separate header.
        QTest::newRow("the day is the one written, not the console's")
            << QStringList{"2026-01-05T23:30:00Z", "2026-01-06T00:30:00+03:00"} << "H 0 H 1";
    }
    void entriesAreGroupedNewestFirst()
    {
        QFETCH(QStringList, dates);
        QFETCH(QString, shape);
        const JournalEntries events = entriesDated(dates);
        // The local variable made by QFETCH hides the helper of the same name, so the call needs
        // the leading "::".
        QCOMPARE(::shape(groupJournalEventsByDay(events, AppLocale::en), events), shape);
    }

    void headersAreSpelledPerLanguage_data()
    {
        QTest::addColumn<AppLocale>("locale");
        QTest::addColumn<QString>("label");
        QTest::newRow("ru") << AppLocale::ru << QStringLiteral("Понедельник, 5 Январь 2026 г.");
        QTest::newRow("kk") << AppLocale::kk << QStringLiteral("Дүйсенбі, 2026 ж. 5 Қаңтар");
        QTest::newRow("en") << AppLocale::en << QStringLiteral("Monday, 5 January 2026");
    }
    void headersAreSpelledPerLanguage()
    {
        QFETCH(AppLocale, locale);
        QFETCH(QString, label);
        // The wording is checked twice: straight from the label function, and as the header that
        // grouping puts first in its list.
        QCOMPARE(journalDayHeaderLabel(QDate(2026, 1, 5), locale), label);
        const JournalEntries events = entriesDated({"2026-01-05T08:00:00Z"});
        QCOMPARE(groupJournalEventsByDay(events, locale).first().dayHeader, label);
    }
};

ZT_TEST_MAIN(JournalDayGroupsTest)
#include "JournalDayGroupsTest.moc"
