/*
 * Checks how a journal cell's text is broken into lines, measured and painted. A cell is built
 * from a text, the column widths and a column; lines() then gives what is shown, height() the room
 * it needs, and paint() draws it. The tests take their expected sizes from the painter's own font,
 * so they hold whatever font the machine provides.
 */
#include "areas/journal/widgets/JournalTextCellPainter.h"
#include "areas/journal/JournalColumnWidthsNotifier.h"
#include "support/Painted.h"
#include "support/TestMain.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>

using namespace zt;
using namespace zt::testing;

namespace {

// Default widths for the full set of columns, so a cell can be built for whichever column a test
// names.
JournalColumnWidths painterTestWidths()
{
    JournalColumnWidths widths;
    for (JournalColumn column : enumValues<JournalColumn>())
        widths.widths.insert(column, defaultColumnWidth(column));
    return widths;
}

constexpr QChar kPainterTestEllipsis(0x2026);

} // namespace

class JournalTextCellPainterTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // "lines" is the number of lines shown and "cut" whether the last ends in an ellipsis. The
    // megabyte row is 13 characters repeated 80,000 times, 1,040,000 in all. A million control
    // characters before a single x still give one uncut line, so they take up no room.
    void textsTakeAtMostTwoLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("cut");
        QTest::newRow("short") << "Зона 1" << 1 << false;
        QTest::newRow("empty") << "" << 0 << false;
        QTest::newRow("two lines' worth")
            << QStringLiteral("Потеря связи ").repeated(4) << 2 << false;
        QTest::newRow("many lines' worth")
            << QStringLiteral("Потеря связи ").repeated(40) << 2 << true;
        QTest::newRow("one word too long for a line") << QString(400, u'ж') << 2 << true;
        QTest::newRow("a megabyte")
            << QStringLiteral("Потеря связи ").repeated(80'000) << 2 << true;
        QTest::newRow("full of control characters")
            << QString::fromUtf16(u"\u0007\n\r\t\u001B").repeated(200'000) + QStringLiteral("x")
            << 1 << false;
        QTest::newRow("lines broken by control characters")
            << QStringLiteral("Зона 1\nвход\u0007\u0007выход\r\n").repeated(50) << 2 << true;
    }
    void textsTakeAtMostTwoLines()
    {
        QFETCH(QString, text);
        QFETCH(int, lines);
        QFETCH(bool, cut);
        const JournalTextCell cell =
            buildJournalTextCell(text, painterTestWidths(), JournalColumn::event);
        const QFont font = journalTextCellPainter::font(false);
        // The text has the cell's width less a margin on both sides.
        const qreal inner = cell.width - 2 * JournalTextCell::kHorizontalMargin;
        const QStringList shown = journalTextCellPainter::lines(font, cell.text, inner);
        QCOMPARE(shown.size(), lines);
        // An empty text gives no lines, and last() must not be called on an empty list.
        if (lines > 0)
            QCOMPARE(shown.last().endsWith(kPainterTestEllipsis), cut);
        const QFontMetricsF metrics(font);
        for (const QString& line : shown) {
            // One pixel of tolerance allows for rounding in the fractional widths.
            QVERIFY2(metrics.horizontalAdvance(line) <= inner + 1, qPrintable(line));
            for (QChar c : line)
                QVERIFY(c.category() != QChar::Other_Control);
        }
    }

    void aCellIsAsHighAsItsLines()
    {
        const QFontMetricsF metrics(journalTextCellPainter::font(false));
        const JournalColumnWidths widths = painterTestWidths();
        // An empty cell has no lines yet keeps the height of one. The 24 is 12 pixels above and 12
        // below the text.
        QCOMPARE(journalTextCellPainter::height(
                     buildJournalTextCell(QString(), widths, JournalColumn::address)),
                 24 + metrics.lineSpacing());
        QCOMPARE(journalTextCellPainter::height(
                     buildJournalTextCell(QStringLiteral("Зона"), widths, JournalColumn::address)),
                 24 + metrics.lineSpacing());
        QCOMPARE(journalTextCellPainter::height(buildJournalTextCell(
                     QStringLiteral("ул. Абая ").repeated(30), widths, JournalColumn::address)),
                 24 + 2 * metrics.lineSpacing());
    }

    // The text area starts 14 pixels in and 12 down. The strips checked for being blank are 13 and
    // 11 wide, which leaves one pixel for glyph edges that spill over.
    void theTextIsDrawnInsideTheMarginsInItsColour()
    {
        const JournalTextCell cell =
            buildJournalTextCell(QStringLiteral("ab12 ").repeated(40), painterTestWidths(),
                                 JournalColumn::hubId, true, 0xFF6E6E73);
        const QSize size(int(cell.width), int(journalTextCellPainter::height(cell)));
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            journalTextCellPainter::paint(painter, QRectF(QPointF(), size), cell);
        }
        QVERIFY(
            summarise(image, QRect(14, 12, size.width() - 28, size.height() - 24)).paintedPixels >
            50);
        QCOMPARE(summarise(image, QRect(0, 0, 13, size.height())).paintedPixels, 0);
        QCOMPARE(summarise(image, QRect(0, 0, size.width(), 11)).paintedPixels, 0);
        QCOMPARE(summarise(image, QRect(size.width() - 13, 0, 13, size.height())).paintedPixels, 0);
        // Smoothed edges are paler than the text colour, so the strongest pixel is compared,
        // within 8 of the colour given to the cell as 0xFF6E6E73.
        QVERIFY(sameRgb(summarise(image).strongest, QColor(0x6E, 0x6E, 0x73), 8));
    }
};

ZT_WIDGET_TEST_MAIN(JournalTextCellPainterTest)

#include "JournalTextCellPainterTest.moc"
