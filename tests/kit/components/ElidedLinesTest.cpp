/*
 * Checks how elidedLines splits a text into at most a given number of lines, each fitting a width
 * of 200 pixels in a 13-pixel font. The first test relies on the default treatment of line breaks,
 * which turns them into blanks, while the other two pass LineBreaks::kept. A text that does not
 * fit must show an ellipsis in its last line, and one that fits must have none there.
 */
#include "kit/components/ElidedLines.h"
#include "support/TestMain.h"

#include <QtGui/QFontMetricsF>
#include <QtWidgets/QApplication>

using namespace zt;

class ElidedLinesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textsTakeAtMostTheirLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("cut");
        QTest::newRow("a short text") << "Alpha" << 2 << 1 << false;
        // No text gives an empty list, not one blank line.
        QTest::newRow("an empty text") << "" << 2 << 0 << false;
        QTest::newRow("words beyond two lines")
            << QStringLiteral("Patrol ").repeated(60) << 2 << 2 << true;
        // There is no blank to break at, so the word itself has to be split.
        QTest::newRow("one word of 5,000 characters") << QString(5000, u'W') << 2 << 2 << true;
        QTest::newRow("right to left")
            << QString::fromUtf8("دورية الاستجابة ").repeated(50) << 2 << 2 << true;
        QTest::newRow("line breaks are blanks") << "Alpha\nBravo" << 1 << 1 << false;
        QTest::newRow("four lines")
            << QStringLiteral("Abai avenue ").repeated(80) << 4 << 4 << true;
    }
    void textsTakeAtMostTheirLines()
    {
        QFETCH(QString, text);
        QFETCH(int, maxLines);
        QFETCH(int, lines);
        QFETCH(bool, cut);
        QFont font = QApplication::font();
        font.setPixelSize(13);
        const QStringList shown = elidedLines(text, font, 200, maxLines);
        QCOMPARE(shown.size(), lines);
        const QFontMetricsF metrics(font);
        for (const QString& line : shown) {
            QVERIFY(!line.contains(u'\n'));
            // The half pixel allows for rounding in fractional advances.
            QVERIFY2(metrics.horizontalAdvance(line) <= 200.5, qPrintable(line));
        }
        // The empty list is ruled out first because last() needs an element.
        QCOMPARE(!shown.isEmpty() && shown.last().contains(QChar(0x2026)), cut);
    }

    void aLabelWrittenInLinesKeepsThem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("two lines") << "Night\nmode" << 2 << QStringList{"Night", "mode"};
        QTest::newRow("one line left joins the rest")
            << "Night\nmode" << 1 << QStringList{"Night mode"};
        // Alpha takes the first line; the only line left takes both remaining parts, joined by a
        // blank.
        QTest::newRow("three lines in two")
            << "Alpha\nBravo\nCharlie" << 2 << QStringList{"Alpha", "Bravo Charlie"};
    }
    void aLabelWrittenInLinesKeepsThem()
    {
        QFETCH(QString, text);
        QFETCH(int, maxLines);
        QFETCH(QStringList, lines);
        QFont font = QApplication::font();
        font.setPixelSize(13);
        QCOMPARE(elidedLines(text, font, 200, maxLines, LineBreaks::kept), lines);
    }

    // A first line that fills every line the label has cuts there, and says the text goes on.
    void aLongFirstLineTakesTheEllipsis()
    {
        QFont font = QApplication::font();
        font.setPixelSize(13);
        // The first part alone overfills both 200-pixel lines, so "mode" gets no line and the
        // ellipsis stands for the rest.
        const QStringList shown = elidedLines(QStringLiteral("Patrol ").repeated(60) + "\nmode",
                                              font, 200, 2, LineBreaks::kept);
        QCOMPARE(shown.size(), 2);
        QVERIFY(shown.last().endsWith(QChar(0x2026)));
        QVERIFY(!shown.last().contains(u'\n'));
    }
};

ZT_TEST_MAIN(ElidedLinesTest)
#include "ElidedLinesTest.moc"
