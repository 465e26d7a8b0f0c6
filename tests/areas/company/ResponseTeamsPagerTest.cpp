/*
 * Checks which buttons responseTeamsPager places for a page and a page count, and which texts a
 * response team's phone and vehicle cells show. For the pager, pagerLine writes the items as one
 * line, so a row compares order, highlight and disabled arrows at once. The cell rows fill a
 * ResponseTeam and compare the texts after the value is picked and passed through
 * responseTeamShown.
 */
#include "areas/company/teams/ResponseTeamsPager.h"
#include "areas/company/teams/ResponseTeamCells.h"
#include "support/TestMain.h"

using namespace zt;

namespace {

// The pager as a line: "[n]" for the highlighted page, "(←)" for a disabled arrow, "…" for an
// ellipsis.
QString pagerLine(const QList<ResponseTeamsPagerItem>& items)
{
    QStringList shown;
    for (const ResponseTeamsPagerItem& item : items) {
        QString text;
        switch (item.kind) {
        case ResponseTeamsPagerKind::previous:
            text = QStringLiteral("←");
            break;
        case ResponseTeamsPagerKind::next:
            text = QStringLiteral("→");
            break;
        case ResponseTeamsPagerKind::ellipsis:
            text = QStringLiteral("…");
            break;
        case ResponseTeamsPagerKind::page:
            // Targets count from 0 and labels from 1, so target 4 is shown as 5.
            text = QString::number(item.target + 1);
            break;
        }
        if (item.highlighted)
            text = u'[' + text + u']';
        // An ellipsis is written the same whether enabled or not, so the rows say nothing about
        // its enabled flag.
        if (!item.enabled && item.kind != ResponseTeamsPagerKind::ellipsis)
            text = u'(' + text + u')';
        shown.append(text);
    }
    return shown.join(u',');
}

} // namespace

class ResponseTeamsPagerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The page column counts from 0 while the line shows numbers from 1: page 5 of 10 is the
    // highlighted 6.
    void placesTheButtons_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("totalPages");
        QTest::addColumn<QString>("line");
        QTest::newRow("one page: none") << 0 << 1 << "";
        QTest::newRow("no page: none") << 0 << 0 << "";
        QTest::newRow("a negative count: none") << 0 << -3 << "";
        QTest::newRow("two pages on the first") << 0 << 2 << "(←),[1],2,→";
        QTest::newRow("two pages on the last") << 1 << 2 << "←,1,[2],(→)";
        QTest::newRow("three pages in the middle") << 1 << 3 << "←,1,[2],3,→";
        // At either end the three pages shown around the current one shift inwards: page 1 brings
        // 2 and 3, page 10 brings 8 and 9. The first and last pages are shown besides them.
        QTest::newRow("ten on the first") << 0 << 10 << "(←),[1],2,3,…,10,→";
        QTest::newRow("ten on the sixth") << 5 << 10 << "←,1,…,5,[6],7,…,10,→";
        QTest::newRow("ten on the last") << 9 << 10 << "←,1,…,8,9,[10],(→)";
        // The pages around 3 are 2 to 4. As 2 follows 1 directly, no page is left out there;
        // between 4 and 10 some are.
        QTest::newRow("ten on the third: no ellipsis before 2") << 2 << 10 << "←,1,2,[3],4,…,10,→";
        QTest::newRow("ten on the eighth: no ellipsis before 10")
            << 7 << 10 << "←,1,…,7,[8],9,10,→";
        // Page 5 does not exist among three, so nothing is highlighted and "→" is disabled, while
        // "←" still works.
        QTest::newRow("a count below the page shows the count's pages") << 5 << 3 << "←,1,2,3,(→)";
        // The largest int as the count: the last button's target is 2147483646, so adding 1 for
        // its label does not overflow. Only a few items are made, whatever the count.
        QTest::newRow("a huge count") << 0 << 2147483647 << "(←),[1],2,3,…,2147483647,→";
    }

    void placesTheButtons()
    {
        QFETCH(int, page);
        QFETCH(int, totalPages);
        QFETCH(QString, line);
        QCOMPARE(pagerLine(responseTeamsPager(page, totalPages)), line);
    }

    // Every place goes to a page that exists for the count, except "→" past a count below the
    // page, which is disabled; none goes below page 0.
    void goesToThePagesAround()
    {
        // The first and last items are the arrows, which lead to the neighbours of page 5.
        const QList<ResponseTeamsPagerItem> middle = responseTeamsPager(5, 10);
        QCOMPARE(middle.first().target, 4);
        QCOMPARE(middle.last().target, 6);
        // The list for page 0 includes the disabled "←", so its target is checked as well: a plain
        // page minus one would give -1 and fail.
        for (const ResponseTeamsPagerItem& item : responseTeamsPager(0, 2))
            QVERIFY(item.kind == ResponseTeamsPagerKind::ellipsis || item.target >= 0);
    }

    void showsTheCells_data()
    {
        QTest::addColumn<QStringList>("phones");
        QTest::addColumn<QString>("vehicle");
        QTest::addColumn<QString>("plate");
        QTest::addColumn<QString>("phoneCell");
        QTest::addColumn<QString>("vehicleCell");
        // Only the first phone is shown; vehicle and plate are joined with a comma and a space.
        QTest::newRow("both and two phones") << QStringList{"+7 701 1", "+7 701 2"} << "Lada Niva"
                                             << "123 ABC 02"
                                             << "+7 701 1"
                                             << "Lada Niva, 123 ABC 02";
        QTest::newRow("a vehicle without a plate") << QStringList{} << "Lada Niva"
                                                   << ""
                                                   << "—"
                                                   << "Lada Niva";
        // A list with one empty phone shows the same dash as an empty list. With one part of the
        // vehicle line missing, no comma is left over.
        QTest::newRow("a plate without a vehicle") << QStringList{""} << ""
                                                   << "123 ABC 02"
                                                   << "—"
                                                   << "123 ABC 02";
        // First means first by position, not the first that has text: the second number is not
        // used in its place.
        QTest::newRow("an empty first phone hides the later ones")
            << QStringList{"", "+7 701 2"} << ""
            << ""
            << "—"
            << "—";
    }

    void showsTheCells()
    {
        QFETCH(QStringList, phones);
        QFETCH(QString, vehicle);
        QFETCH(QString, plate);
        QFETCH(QString, phoneCell);
        QFETCH(QString, vehicleCell);
        ResponseTeam team;
        team.phones = phones;
        team.vehicle = vehicle;
        team.vehicleRegistrationNumber = plate;
        // Both steps are checked together: the team's value is picked or joined first, then
        // responseTeamShown gives the text for the cell, which is a dash when there is nothing to
        // show.
        QCOMPARE(responseTeamShown(responseTeamFirstPhone(team)), phoneCell);
        QCOMPARE(responseTeamShown(responseTeamVehicleLine(team)), vehicleCell);
    }
};

ZT_TEST_MAIN(ResponseTeamsPagerTest)
#include "ResponseTeamsPagerTest.moc"
