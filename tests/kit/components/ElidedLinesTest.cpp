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
        QTest::newRow("an empty text") << "" << 2 << 0 << false;
        QTest::newRow("words beyond two lines")
            << QStringLiteral("Patrol ").repeated(60) << 2 << 2 << true;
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
            QVERIFY2(metrics.horizontalAdvance(line) <= 200.5, qPrintable(line));
        }
        QCOMPARE(!shown.isEmpty() && shown.last().contains(QChar(0x2026)), cut);
    }
};

ZT_TEST_MAIN(ElidedLinesTest)
#include "ElidedLinesTest.moc"
