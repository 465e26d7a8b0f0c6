/*
 * Checks which page numbers and arrows the hubs pager offers, by drawing its items as one short
 * line of text and comparing that with the expected line. Pages are counted from 0 in the calls
 * and from 1 in the drawing.
 */
#include "areas/company/hubs/HubsPager.h"
#include "support/TestMain.h"

#include <limits>

using namespace zt;

namespace hubspager {

// "←", the numbers from 1, "→"; a disabled arrow in brackets, the current page starred.
QString drawn(const QList<ResponseTeamsPagerItem>& items)
{
    QStringList out;
    for (const ResponseTeamsPagerItem& item : items) {
        // Targets are zero-based, so target 5 is drawn as 6. Widening to qint64 before adding 1
        // keeps the largest int from overflowing.
        QString place = item.kind == ResponseTeamsPagerKind::previous ? QStringLiteral("<")
                        : item.kind == ResponseTeamsPagerKind::next
                            ? QStringLiteral(">")
                            : QString::number(qint64(item.target) + 1);
        if (item.highlighted)
            place += u'*';
        // The brackets go on last and so enclose a star too.
        if (!item.enabled)
            place = u'(' + place + u')';
        out << place;
    }
    return out.join(u' ');
}

} // namespace hubspager

class HubsPagerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void threeNumbersAroundThePage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("shown");
        QTest::newRow("one page") << 0 << 1 << "";
        QTest::newRow("no pages") << 0 << 0 << "";
        QTest::newRow("a negative count") << 0 << -1 << "";
        QTest::newRow("two pages, first") << 0 << 2 << "(<) 1* 2 >";
        QTest::newRow("two pages, last") << 1 << 2 << "< 1 2* (>)";
        QTest::newRow("ten, first") << 0 << 10 << "(<) 1* 2 3 >";
        // Page 5 is the sixth; its neighbours 4 and 6 are drawn as 5 and 7.
        QTest::newRow("ten, sixth") << 5 << 10 << "< 5 6* 7 >";
        QTest::newRow("ten, last") << 9 << 10 << "< 8 9 10* (>)";
        // The window stays on the last three pages, but none is starred, because page 12 matches
        // none of them.
        QTest::newRow("a page past the count") << 12 << 10 << "< 8 9 10 (>)";
        QTest::newRow("the largest count")
            << 0 << std::numeric_limits<int>::max() << "(<) 1* 2 3 >";
        // The zero-based last page is 2147483646, drawn as 2147483647; computing a page after it
        // in int would overflow.
        QTest::newRow("the last of the largest")
            << std::numeric_limits<int>::max() - 1 << std::numeric_limits<int>::max()
            << "< 2147483645 2147483646 2147483647* (>)";
    }
    void threeNumbersAroundThePage()
    {
        QFETCH(int, page);
        QFETCH(int, total);
        QFETCH(QString, shown);
        QCOMPARE(hubspager::drawn(hubsPager(page, total)), shown);
    }
};

ZT_TEST_MAIN(HubsPagerTest)
#include "HubsPagerTest.moc"
