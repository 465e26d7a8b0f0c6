/*
 * Checks the pure functions that turn one journal field into a table cell: its width, its text and
 * its look. Column widths go in as a map and come out as cell and table widths, so the expected
 * numbers all rest on the defaults that cellTestWidths() loads. The text checks then hold
 * journalCellText() to two rules: characters that would break a line or cannot be drawn become
 * spaces, and very long input is cut to a bounded length. No widget is built and no state is
 * shared between the tests.
 */
#include "areas/journal/JournalTextCell.h"
#include "areas/journal/JournalColumnWidthsNotifier.h"
#include "support/TestMain.h"

using namespace zt;

namespace {

// Inserts a width for each value of the column enum, so a new column joins the set by itself and
// changes the table totals expected below.
JournalColumnWidths cellTestWidths()
{
    JournalColumnWidths widths;
    for (JournalColumn column : enumValues<JournalColumn>())
        widths.widths.insert(column, defaultColumnWidth(column));
    return widths;
}

} // namespace

class JournalTextCellTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The expected widths are the column's default plus the 6 of its resize handle: hubId is 130 +
    // 6 = 136, event is 300 + 6 = 306.
    void aCellIsItsColumnAndTheHandlesShare_data()
    {
        QTest::addColumn<JournalColumn>("column");
        QTest::addColumn<double>("width");
        QTest::newRow("notifiedAt") << JournalColumn::notifiedAt << 126.0;
        QTest::newRow("hubId") << JournalColumn::hubId << 136.0;
        QTest::newRow("objectNumber") << JournalColumn::objectNumber << 116.0;
        QTest::newRow("objectName") << JournalColumn::objectName << 176.0;
        QTest::newRow("event") << JournalColumn::event << 306.0;
        QTest::newRow("address") << JournalColumn::address << 206.0;
        QTest::newRow("eventAt") << JournalColumn::eventAt << 116.0;
    }
    void aCellIsItsColumnAndTheHandlesShare()
    {
        QFETCH(JournalColumn, column);
        QFETCH(double, width);
        const JournalTextCell cell =
            buildJournalTextCell(QStringLiteral("12:00:00"), cellTestWidths(), column);
        // Monospace and colour are left out of the call above, so the next two checks pin the
        // default arguments: a proportional font in white.
        QCOMPARE(cell.width, width);
        QCOMPARE(cell.monospace, false);
        QCOMPARE(cell.colour, palette::white);
    }

    void aResizedColumnWidensItsCellAndTheTable()
    {
        JournalColumnWidths widths = cellTestWidths();
        // 4 lead + (1140 of columns + 7 × 6) + 44 actions.
        QCOMPARE(journalTableWidth(widths), 1230.0);
        // Raising event from 300 to 900 must add exactly 600 to the table, 1230 to 1830, while its
        // cell becomes 900 + 6 = 906.
        widths.widths[JournalColumn::event] = 900;
        QCOMPARE(journalCellWidth(widths, JournalColumn::event), 906.0);
        QCOMPARE(journalTableWidth(widths), 1830.0);
        const JournalTextCell cell = buildJournalTextCell(
            QStringLiteral("ab12"), widths, JournalColumn::hubId, true, palette::mutedText);
        // Still 136 after event was widened: a cell depends on its own column alone.
        QCOMPARE(cell, (JournalTextCell{QStringLiteral("ab12"), 136, true, palette::mutedText}));
    }

    void textsAreMadeFitForTwoLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cell");
        QTest::newRow("plain") << "Зона 1"
                               << "Зона 1";
        // Each character is replaced one for one and runs are not collapsed, so \r\n\t leaves
        // three spaces between "1" and "вход".
        QTest::newRow("line breaks and tabs") << "Зона\n1\r\n\tвход"
                                              << "Зона 1   вход";
        // Covers both control ranges: those below U+0020 and those from U+007F to U+009F. Leading
        // ones become spaces too and are not trimmed, hence the two spaces before "a".
        QTest::newRow("control characters")
            << QString::fromUtf16(u"\u0001\u0007a\u001Bb\u007F\u0085c") << "  a b  c";
        QTest::newRow("line and paragraph separators")
            << QString::fromUtf16(u"a\u2028b\u2029c") << "a b c";
        QTest::newRow("empty") << ""
                               << "";
    }
    void textsAreMadeFitForTwoLines()
    {
        QFETCH(QString, text);
        QFETCH(QString, cell);
        QCOMPARE(journalCellText(text), cell);
    }

    void aLongTextIsCutBeforeItIsLaidOut_data()
    {
        QTest::addColumn<QString>("text");
        // 13 UTF-16 units repeated 80,000 times give 1,040,000 units, far above the limit of 1024.
        QTest::newRow("a megabyte") << QStringLiteral("Потеря связи ").repeated(80'000);
        QTest::newRow("a megabyte of control characters") << QString(1 << 20, QChar(0x0007));
        // A pair that would straddle the cut: "😀" is two UTF-16 units.
        QTest::newRow("emoji across the cut") << QString(1023, u'a') + QStringLiteral("😀 end");
    }
    void aLongTextIsCutBeforeItIsLaidOut()
    {
        QFETCH(QString, text);
        const QString cell = journalCellText(text);
        QVERIFY(cell.size() <= 1024);
        // The lower bound keeps the cut from taking away more than one unit for a split pair. It
        // also guarantees that back() below has a character to read.
        QVERIFY(cell.size() >= 1023);
        QVERIFY(!cell.back().isHighSurrogate());
        for (QChar c : cell)
            QVERIFY(c.category() != QChar::Other_Control);
    }
};

ZT_TEST_MAIN(JournalTextCellTest)

#include "JournalTextCellTest.moc"
