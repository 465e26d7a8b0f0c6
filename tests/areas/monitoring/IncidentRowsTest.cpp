/*
 * Drives IncidentRows through inserts and removals beside a plain QStringList that takes the same
 * edits, and requires both to agree on order, first row and number of listings for each id. Small
 * text steps in the data tables describe the edits, and one helper applies them to both lists.
 * Further tests cover insertion by date, equality between separately built lists and between a
 * list and its edited copy, and the text form. Copies taken before an edit must stay unchanged
 * throughout.
 */
#include "areas/monitoring/IncidentRows.h"
#include "base/TextForm.h"
#include "support/TestMain.h"

using namespace zt;

namespace {

// Only the id and creation date are set. The date stays empty for tests that choose rows by number
// and do not depend on it.
Incident listedIncident(const QString& id, const QString& createDate = {})
{
    Incident incident;
    incident.id = id;
    incident.createDate = createDate;
    return incident;
}

QList<IncidentRow> listedRows(const QStringList& ids)
{
    QList<IncidentRow> rows;
    for (const QString& id : ids)
        rows.append(listedIncident(id));
    return rows;
}

QStringList listedIds(const IncidentRows& rows)
{
    QStringList ids;
    for (const IncidentRow& row : rows)
        ids.append(row->id);
    return ids;
}

// Each step is "+row:id" (put in at row) or "-row" (taken out of row).
void applyStep(const QString& step, IncidentRows& rows, QStringList& expected)
{
    // For "+4:y" the sign is dropped and the part before the colon gives 4. For "-1" there is no
    // colon, so section() returns the whole "1". The row counts from the list as the previous step
    // left it and must be in range for both lists.
    const qsizetype row = step.mid(1).section(u':', 0, 0).toInt();
    if (step.startsWith(u'+')) {
        const QString id = step.section(u':', 1);
        rows.insert(row, listedIncident(id));
        expected.insert(row, id);
    } else {
        rows.removeAt(row);
        expected.removeAt(row);
    }
}

} // namespace

class IncidentRowsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findsEachIdAfterEachStep_data()
    {
        QTest::addColumn<QStringList>("start");
        QTest::addColumn<QStringList>("steps");

        QTest::newRow("into an empty list") << QStringList{} << QStringList{"+0:a", "+1:b", "+0:c"};
        // The list goes a b c, x a b c, x a b c y, x a z b c y, then x z b c y and finally z b c
        // y. Row 4 in the second step is the end of a four-row list, so it appends.
        QTest::newRow("first, last and between")
            << QStringList{"a", "b", "c"} << QStringList{"+0:x", "+4:y", "+2:z", "-1", "-0"};
        QTest::newRow("taken out to empty") << QStringList{"a", "b"} << QStringList{"-1", "-0"};
        // Goes from a b a c to b a c, b c a c, b c a and c a. Taking out the first "a" must make
        // the later one the answer of rowOf, and taking out the last "c" must leave the earlier
        // one found.
        QTest::newRow("an id listed twice")
            << QStringList{"a", "b", "a", "c"} << QStringList{"-0", "+1:c", "-3", "-0"};
        // More rows between the same two than the labels have room for.
        QStringList crowded;
        // Each row goes in at 1, directly behind "a", and pushes the earlier ones towards "b". The
        // end is a, n79 down to n0, b: 82 rows.
        for (int i = 0; i < 80; ++i)
            crowded.append(QStringLiteral("+1:n%1").arg(i));
        QTest::newRow("crowded between two") << QStringList{"a", "b"} << crowded;
        QStringList atTop;
        for (int i = 0; i < 80; ++i)
            atTop.append(QStringLiteral("+0:t%1").arg(i));
        QTest::newRow("each at the top") << QStringList{"a"} << atTop;
    }

    void findsEachIdAfterEachStep()
    {
        QFETCH(QStringList, start);
        QFETCH(QStringList, steps);
        IncidentRows rows(listedRows(start));
        QStringList expected = start;
        for (const QString& step : steps) {
            // Copied before the edit, so that a change leaking through shared data would show up
            // in the copy.
            const IncidentRows before = rows;
            const QStringList expectedBefore = expected;
            applyStep(step, rows, expected);
            QCOMPARE(listedIds(rows), expected);
            // The list before the step is a value of its own: the step left it as it was.
            QCOMPARE(listedIds(before), expectedBefore);
            QCOMPARE(rows.size(), expected.size());
            // Every id is looked up again after each step, not only the edited one, because an
            // edit shifts the rows behind it. With an id listed twice, indexOf gives the first
            // row, and rowOf must do the same.
            for (const QString& id : expected) {
                QCOMPARE(rows.rowOf(id), int(expected.indexOf(id)));
                QCOMPARE(rows.timesListed(id), int(expected.count(id)));
                QCOMPARE(rows.at(rows.rowOf(id))->id, id);
            }
        }
        QCOMPARE(rows.rowOf(QStringLiteral("none")), -1);
        QVERIFY(!rows.contains(QStringLiteral("none")));
    }

    void insertsNewestFirst_data()
    {
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("row");

        // Newest first, as insertNewestFirst expects, with two equal dates in rows 1 and 2 to show
        // where a tie goes.
        const QStringList dates{"2026-12-01T09:03:00Z", "2026-12-01T09:02:00Z",
                                "2026-12-01T09:02:00Z", "2026-12-01T09:01:00Z"};
        QTest::newRow("newest") << dates << "2026-12-01T09:04:00Z" << 0;
        // The new row goes behind both equal dates, to row 3, so incidents of the same moment keep
        // their order of arrival.
        QTest::newRow("after those as new") << dates << "2026-12-01T09:02:00Z" << 3;
        QTest::newRow("oldest") << dates << "2026-12-01T09:00:00Z" << 4;
        // An unreadable date sorts behind all four readable ones, at row 4, which is the end.
        QTest::newRow("a date that does not read") << dates << "soon" << 4;
        QTest::newRow("into an empty list") << QStringList{} << "2026-12-01T09:00:00Z" << 0;
    }

    void insertsNewestFirst()
    {
        QFETCH(QStringList, dates);
        QFETCH(QString, date);
        QFETCH(int, row);
        QList<IncidentRow> listed;
        for (const QString& each : dates)
            listed.append(listedIncident(QStringLiteral("i%1").arg(listed.size()), each));
        IncidentRows rows(listed);
        // The returned row must be the one where the incident can then be found, so the lookup
        // below checks the same number.
        QCOMPARE(rows.insertNewestFirst(listedIncident("new", date)), row);
        QCOMPARE(rows.rowOf("new"), row);
        QCOMPARE(rows.size(), dates.size() + 1);
    }

    void comparesRowByRow_data()
    {
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<bool>("equal");

        QTest::newRow("the same ids") << QStringList{"a", "b"} << QStringList{"a", "b"} << true;
        QTest::newRow("another order") << QStringList{"a", "b"} << QStringList{"b", "a"} << false;
        QTest::newRow("one more") << QStringList{"a"} << QStringList{"a", "b"} << false;
        QTest::newRow("both empty") << QStringList{} << QStringList{} << true;
    }

    void comparesRowByRow()
    {
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(bool, equal);
        // Both sides are built separately, so equality here has to come from the rows' contents
        // and order.
        QCOMPARE(IncidentRows(listedRows(first)) == IncidentRows(listedRows(second)), equal);
    }

    void comparesWithTheListItWasMadeFrom_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("equal");

        // Steps here may also be "=row", which replaces a row by an equal one, and ">from:to",
        // which moves a row.
        QTest::newRow("a row taken out") << "-40" << false;
        QTest::newRow("a row put in") << "+70:x" << false;
        QTest::newRow("the same row again") << "=40" << true;
        // Row 10 is taken out first, leaving 99 rows, and goes back in at 90. The size and the ids
        // stay the same, so only the order can tell the lists apart.
        QTest::newRow("a row moved") << ">10:90" << false;
    }

    void comparesWithTheListItWasMadeFrom()
    {
        QFETCH(QString, step);
        QFETCH(bool, equal);
        QStringList ids;
        for (int i = 0; i < 100; ++i)
            ids.append(QStringLiteral("i%1").arg(i));
        const IncidentRows before(listedRows(ids));
        IncidentRows after = before;
        QStringList expected = ids;
        if (step.startsWith(u'=')) {
            // An equal incident of its own in the row's place.
            const int row = step.mid(1).toInt();
            after.removeAt(row);
            after.insert(row, listedIncident(ids.at(row)));
        } else if (step.startsWith(u'>')) {
            // The row is copied before its removal, and the target row counts in the list after
            // that removal.
            const IncidentRow moved = after.at(step.mid(1).section(u':', 0, 0).toInt());
            after.removeAt(step.mid(1).section(u':', 0, 0).toInt());
            after.insert(step.section(u':', 1).toInt(), moved);
        } else {
            applyStep(step, after, expected);
        }
        // Equality is asked in both directions, then against a list built anew from the plain
        // rows. The answer must not depend on one list having started as a copy of the other.
        QCOMPARE(before == after, equal);
        QCOMPARE(after == before, equal);
        QCOMPARE(before == IncidentRows(after.toList()), equal);
    }

    void printsAsTheListOfItsRows()
    {
        const QList<IncidentRow> rows = listedRows({"a", "b"});
        QCOMPARE(IncidentRows(rows).toString(), textValue(rows));
    }
};

ZT_TEST_MAIN(IncidentRowsTest)

#include "IncidentRowsTest.moc"
