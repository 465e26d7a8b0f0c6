/*
 * Checks the cache that keeps row texts laid out, either whole or cut to two lines of a given
 * width. Entries of both kinds count towards one size, live until the font changes, and are
 * limited in number. The tests measure with the cache's own metrics, so they do not depend on
 * which font the platform supplies.
 */
#include "areas/monitoring/widgets/RowTextCache.h"

#include "support/TestMain.h"

using namespace zt;

namespace {

QFont rowFont()
{
    QFont font;
    font.setPixelSize(14);
    return font;
}

} // namespace

class RowTextCacheTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aTextIsCutToTwoLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("widthInX");
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("secondShown");
        QTest::addColumn<bool>("secondElided");
        // Widths are given in widths of the letter x. At 11 of them "Warehouse", nine letters,
        // fits while "Warehouse North", fifteen characters, does not, so the text breaks at the
        // space.
        QTest::newRow("one line") << "Warehouse" << 40 << "Warehouse" << false << false;
        QTest::newRow("two lines") << "Warehouse North" << 11 << "Warehouse" << true << false;
        QTest::newRow("more than two") << "Warehouse of the northern district number seven" << 11
                                       << "Warehouse" << true << true;
        QTest::newRow("empty") << "" << 40 << "" << false << false;
    }

    void aTextIsCutToTwoLines()
    {
        QFETCH(QString, text);
        QFETCH(int, widthInX);
        QFETCH(QString, first);
        QFETCH(bool, secondShown);
        QFETCH(bool, secondElided);
        RowTextCache cache(rowFont());
        const int width = int(widthInX * cache.metrics().horizontalAdvance(QLatin1Char('x')));

        const RowTextCache::TwoLines& lines = cache.twoLines(text, width);

        QCOMPARE(lines.first, first);
        QCOMPARE(!lines.second.isEmpty(), secondShown);
        // U+2026 is the ellipsis. It marks a second line that was cut, and the width checked next
        // includes it.
        QCOMPARE(lines.second.endsWith(QChar(0x2026)), secondElided);
        QVERIFY(cache.metrics().horizontalAdvance(lines.second) <= width);
    }

    // What the service sent is drawn as it is written, markup and all.
    void aTextIsPlain()
    {
        RowTextCache cache(rowFont());
        const QStaticText& text = cache.text("<b>Hall</b>");
        QCOMPARE(text.text(), QString("<b>Hall</b>"));
        QCOMPARE(text.textFormat(), Qt::PlainText);
    }

    void aTextIsLaidOutOnce()
    {
        RowTextCache cache(rowFont());
        const QStaticText* first = &cache.text("00:01:05");
        cache.twoLines("Warehouse North", 80);
        // The same address means the same entry: the text was not laid out anew, and adding a
        // two-line entry in between did not move it.
        QCOMPARE(&cache.text("00:01:05"), first);
        QCOMPARE(cache.size(), 2);

        // Another font lays the texts out again.
        QFont larger = rowFont();
        larger.setPixelSize(20);
        cache.setFont(larger);
        QCOMPARE(cache.size(), 0);
        QCOMPARE(cache.font(), larger);
    }

    void theCacheIsBounded()
    {
        RowTextCache cache(rowFont());
        // Six times the limit is asked for in all, three of each kind, and at most one limit of
        // each may remain.
        for (int i = 0; i < 3 * RowTextCache::kLimit; ++i) {
            cache.text(QString::number(i));
            cache.twoLines(QString::number(i), 80);
        }
        QVERIFY(cache.size() <= 2 * RowTextCache::kLimit);
        // An early text still comes back right, whether it was kept or had to be laid out again.
        QCOMPARE(cache.text("7").text(), QString("7"));
    }
};

ZT_WIDGET_TEST_MAIN(RowTextCacheTest)
#include "RowTextCacheTest.moc"
