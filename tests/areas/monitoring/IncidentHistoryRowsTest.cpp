/*
 * Turns lists of history entries into display rows and compares them with the expected lines and
 * colours. entryAt builds an entry from a date and a severity, incidentHistoryRows makes the rows,
 * and shown flattens these into text so that captions, times and entry indices can be checked
 * together. A caption is put in when the day differs from that of the entry before, so entries are
 * taken in the order given and a day can have more than one caption.
 */
#include "areas/monitoring/IncidentHistoryRow.h"
#include "support/TestMain.h"

using namespace zt;

namespace historyrows {

IncidentHistoryEntry entryAt(const QString& createDate, const QString& severity = "INFO")
{
    IncidentHistoryEntry entry;
    entry.createDate = createDate;
    entry.label = QStringLiteral("Taken into work");
    entry.severity = severity;
    return entry;
}

// "caption" for a caption line, "time #index" for an entry line.
QStringList shown(const QList<IncidentHistoryRow>& rows)
{
    QStringList out;
    // The brackets tell a caption from an entry line; the number after # is the entry's index in
    // the list passed in, and captions don't count.
    for (const IncidentHistoryRow& row : rows)
        out << (row.kind == IncidentHistoryRow::Kind::dayCaption
                    ? "[" + row.caption + "]"
                    : row.time + " #" + QString::number(row.entry));
    return out;
}

} // namespace historyrows

using namespace historyrows;

class IncidentHistoryRowsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // In the second row, 01:30 at +05:00 on 2 December is 20:30 UTC on 1 December, so the third
    // entry brings back the caption [01.12.26] although that day was shown before.
    void eachDayStartsWithItsCaption_data()
    {
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("one day, two entries")
            << QStringList{"2026-12-01T08:15:00Z", "2026-12-01T09:00:05Z"}
            << QStringList{"[01.12.26]", "08:15:00 #0", "09:00:05 #1"};
        // Shown in the zone written: an offset is a moment in UTC, a time without one as written.
        QTest::newRow("a new day, a time without a zone, an offset")
            << QStringList{"2026-12-01T23:59:59Z", "2026-12-02T10:00:00",
                           "2026-12-02T01:30:00+05:00"}
            << QStringList{"[01.12.26]",  "23:59:59 #0", "[02.12.26]",
                           "10:00:00 #1", "[01.12.26]",  "20:30:00 #2"};
        // Dates that can't be read count as one day, so three of them get a single caption; the
        // empty one leaves its time blank, which gives " #1".
        QTest::newRow("unreadable dates share one dash caption and show as sent")
            << QStringList{"yesterday", "", "2026-13-40T00:00:00Z"}
            << QStringList{"[—]", "yesterday #0", " #1", "2026-13-40T00:00:00Z #2"};
        QTest::newRow("no entries") << QStringList{} << QStringList{};
    }
    void eachDayStartsWithItsCaption()
    {
        QFETCH(QStringList, dates);
        QFETCH(QStringList, expected);
        QList<IncidentHistoryEntry> entries;
        for (const QString& date : dates)
            entries << entryAt(date);
        QCOMPARE(shown(incidentHistoryRows(entries)), expected);
    }

    void theDotTakesTheColourOfTheSeverity_data()
    {
        QTest::addColumn<QString>("severity");
        QTest::addColumn<quint32>("colour");
        QTest::newRow("critical") << "CRITICAL" << quint32(0xFFE76A57);
        QTest::newRow("error") << "ERROR" << quint32(0xFFE76A57);
        QTest::newRow("warning") << "WARNING" << quint32(0xFFF8DF52);
        QTest::newRow("success") << "SUCCESS" << quint32(0xFFA6EB5B);
        QTest::newRow("info") << "INFO" << quint32(0xFFADADAD);
        QTest::newRow("unknown") << "NOTICE" << quint32(0xFFADADAD);
    }
    void theDotTakesTheColourOfTheSeverity()
    {
        QFETCH(QString, severity);
        QFETCH(quint32, colour);
        const QList<IncidentHistoryRow> rows =
            incidentHistoryRows({entryAt("2026-12-01T08:15:00Z", severity)});
        // One entry gives two rows, its caption at 0 and itself at 1; the size is checked first so
        // that at(1) is in range.
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(1).colour, colour);
    }
};

ZT_TEST_MAIN(IncidentHistoryRowsTest)
#include "IncidentHistoryRowsTest.moc"
