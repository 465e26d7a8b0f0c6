/*
 * Checks that IncidentQueueModel announces the smallest fitting change for each new list, counts
 * waiting times from a fake clock and keeps the selection on its incident. Short tokens stand for
 * incidents, and a ModelChangeLog turns the model's signals into lines such as "insert 0-0".
 * HeldRows ties these together: it fills a model, holds a persistent index on every incident,
 * starts the log, and after the change compares the announcements, the rows and the held indexes.
 * Time moves only when a test advances it.
 */
#include "areas/monitoring/widgets/IncidentQueueModel.h"
#include "areas/monitoring/widgets/ModelChangeLog.h"

#include "support/FakeTime.h"
#include "support/TestMain.h"

#include <QtCore/QPersistentModelIndex>

#include <optional>

using namespace zt;
using namespace zt::testing;

namespace {

// "b*" is incident b with another description than plain "b".
Incident incidentOf(const QString& token)
{
    // The star is dropped from the id but kept in the description: "b*" has id "b" and description
    // "b*". The model therefore sees the same incident with new content, a change and not a
    // replacement.
    Incident incident;
    incident.id = token.endsWith(u'*') ? token.chopped(1) : token;
    incident.description = token;
    return incident;
}

QList<IncidentRow> incidentsOf(const QStringList& tokens)
{
    QList<IncidentRow> incidents;
    for (const QString& token : tokens)
        incidents.append(incidentOf(token));
    return incidents;
}

// Reads descriptions, not ids, so that a row still showing the old "b" after "b*" was handed in is
// noticed. The footer is left out by going up to incidentCount.
QStringList shownTokens(const IncidentQueueModel& model)
{
    QStringList tokens;
    for (int row = 0; row < model.incidentCount(); ++row)
        tokens << model.incidentAt(row).description;
    return tokens;
}

// Counts back from the fake clock, so the expected waiting times do not depend on when the test
// runs.
QString isoBefore(const FakeTime& time, int seconds)
{
    return time.now().addSecs(-seconds).toUTC().toString(Qt::ISODate);
}

// The model showing a list, with every row held as the view holds on to it, and what the model
// announces from then on.
struct HeldRows
{
    // The order matters: the rows must exist before they can be held, and the log starts last so
    // that filling the model is not among the recorded changes.
    explicit HeldRows(const QStringList& shownBefore) : before(shownBefore)
    {
        model.setIncidents(incidentsOf(before));
        for (int row = 0; row < model.incidentCount(); ++row)
            held << QPersistentModelIndex(model.index(row, IncidentQueueModel::objectColumn));
        log.emplace(model);
    }

    // The change announced as expected, the rows shown, the footer last, and every held row
    // still on its incident wherever it went, or gone with it.
    void check(const QStringList& after, const QStringList& changes)
    {
        // Right rows are not enough: a model that reset itself would show them too, but the view
        // would lose its selection and scroll position. Hence the exact announcements are compared
        // as well.
        QCOMPARE(log->lines, changes);
        QCOMPARE(shownTokens(model), after);
        QCOMPARE(model.rowCount(), after.size() + 1);
        QVERIFY(model.isFooter(model.index(model.rowCount() - 1, 0)));
        for (int i = 0; i < held.size(); ++i) {
            const QString id = incidentOf(before.at(i)).id;
            // A held index that is still valid must lead to the same incident as before. One that
            // became invalid is accepted only if the incident has really left, so removing and
            // reinserting a row that merely moved fails here.
            if (held.at(i).isValid())
                QCOMPARE(held.at(i).data(IncidentQueueModel::incidentIdRole).toString(), id);
            else
                QVERIFY(model.rowOf(id) < 0);
        }
    }

    // The clock comes before the model that counts by it. The log is last, so it is destroyed
    // before the model it listens to, and it is optional because it can start only after the first
    // fill.
    FakeTime time;
    IncidentQueueModel model{time};
    QStringList before;
    QList<QPersistentModelIndex> held;
    std::optional<ModelChangeLog> log;
};

} // namespace

// Lets std::optional<int> be a column of the test table, so that a missing value can be told from
// any number.
Q_DECLARE_METATYPE(std::optional<int>)

class IncidentQueueModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aNewListChangesOnlyTheRowsThatDiffer_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("changes");
        using L = QStringList;
        QTest::newRow("nothing new") << L{"a", "b"} << L{"a", "b"} << L{};
        QTest::newRow("an incident arrives on top")
            << L{"a", "b", "c"} << L{"n", "a", "b", "c"} << L{"insert 0-0"};
        QTest::newRow("the next page") << L{"a", "b"} << L{"a", "b", "c", "d"} << L{"insert 2-3"};
        QTest::newRow("one arrives between") << L{"a", "c"} << L{"a", "b", "c"} << L{"insert 1-1"};
        QTest::newRow("the first page") << L{} << L{"a", "b"} << L{"insert 0-1"};
        QTest::newRow("one is taken") << L{"a", "b", "c"} << L{"a", "c"} << L{"remove 1-1"};
        // Removals run from the bottom up: d leaves row 3 first, so b is still at row 1 when its
        // turn comes. From the top down, the second number would have been 2.
        QTest::newRow("two apart leave")
            << L{"a", "b", "c", "d", "e"} << L{"a", "c", "e"} << L{"remove 3-3", "remove 1-1"};
        QTest::newRow("all are taken") << L{"a", "b"} << L{} << L{"remove 0-1"};
        QTest::newRow("one changes") << L{"a", "b", "c"} << L{"a", "b*", "c"} << L{"change 1-1"};
        // With no incident in common, the old rows go as one block before the new ones come as
        // another.
        QTest::newRow("all replaced")
            << L{"a", "b"} << L{"c", "d"} << L{"remove 0-1", "insert 0-1"};
        // Each number refers to the list as it stands at that moment: b leaves row 1, n enters at
        // row 0 and pushes a down, so the change of a is announced at row 1, not at 0.
        QTest::newRow("one leaves, one arrives, one changes")
            << L{"a", "b", "c"} << L{"n", "a*", "c"} << L{"remove 1-1", "insert 0-0", "change 1-1"};
        // The same incidents in another order are one layout change, which lets the held indexes
        // move along with their rows.
        QTest::newRow("reordered") << L{"a", "b", "c"} << L{"c", "a", "b"} << L{"layout"};
    }

    void aNewListChangesOnlyTheRowsThatDiffer()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(QStringList, changes);
        HeldRows shown(before);

        shown.model.setIncidents(incidentsOf(after));

        shown.check(after, changes);
    }

    // A step names the row an incident left and the row it entered, with -1 for neither. Both the
    // same means a change in place, both different a move.
    void aLiveStepChangesExactlyItsRow_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("removedRow");
        QTest::addColumn<int>("insertedRow");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("changes");
        using L = QStringList;
        QTest::newRow("an incident arrives on top")
            << L{"a", "b", "c"} << -1 << 0 << L{"n", "a", "b", "c"} << L{"insert 0-0"};
        QTest::newRow("one arrives further down")
            << L{"a", "b", "c"} << -1 << 2 << L{"a", "b", "n", "c"} << L{"insert 2-2"};
        QTest::newRow("the first one arrives") << L{} << -1 << 0 << L{"n"} << L{"insert 0-0"};
        QTest::newRow("one changes in place")
            << L{"a", "b", "c"} << 1 << 1 << L{"a", "b*", "c"} << L{"change 1-1"};
        QTest::newRow("one changes and moves up")
            << L{"a", "b", "c"} << 2 << 0 << L{"c*", "a", "b"} << L{"move", "change 0-0"};
        // The target row counts in the finished list: a leaves row 0 and stands at row 2 once b
        // and c have moved up. The move comes first, so the change is announced at the new row.
        QTest::newRow("one changes and moves down")
            << L{"a", "b", "c"} << 0 << 2 << L{"b", "c", "a*"} << L{"move", "change 2-2"};
        // The step points at row 0, but the content there is equal to what is shown, so nothing is
        // announced.
        QTest::newRow("one comes again unchanged") << L{"a", "b"} << 0 << 0 << L{"a", "b"} << L{};
        QTest::newRow("one leaves")
            << L{"a", "b", "c"} << 1 << -1 << L{"a", "c"} << L{"remove 1-1"};
        QTest::newRow("the last one leaves") << L{"a"} << 0 << -1 << L{} << L{"remove 0-0"};
        // The step speaks of one arrival at row 0, but the list has grown by two. The model has to
        // fall back on comparing the lists, which finds c at row 3 as well.
        QTest::newRow("a step that does not fit what is shown compares")
            << L{"a", "b"} << -1 << 0 << L{"n", "a", "b", "c"} << L{"insert 0-0", "insert 3-3"};
        // The step claims that row 0 alone was touched, while a and b have changed places. The
        // counts agree, so only a look at the ids can reveal the mismatch.
        QTest::newRow("a step of another incident compares")
            << L{"a", "b"} << 0 << 0 << L{"b", "a"} << L{"layout"};
    }

    void aLiveStepChangesExactlyItsRow()
    {
        QFETCH(QStringList, before);
        QFETCH(int, removedRow);
        QFETCH(int, insertedRow);
        QFETCH(QStringList, after);
        QFETCH(QStringList, changes);
        HeldRows shown(before);

        // The full new list goes along with the step, which is what allows a step that does not
        // fit to be detected and replaced by a comparison.
        shown.model.applyStep(incidentsOf(after), IncidentListStep{1, removedRow, insertedRow});

        shown.check(after, changes);
    }

    void theTimeCountsFromTheWaitingStart_data()
    {
        QTest::addColumn<int>("createdSecondsAgo");
        QTest::addColumn<std::optional<int>>("takenSecondsAgo");
        QTest::addColumn<QString>("createDate");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("secondLater");
        QTest::newRow("from its creation") << 5 << std::optional<int>() << QString() << "00:00:05"
                                           << "00:00:06";
        // The take wins over the creation an hour ago: 65 seconds show as 00:01:05.
        QTest::newRow("from its take") << 3600 << std::optional(65) << QString() << "00:01:05"
                                       << "00:01:06";
        // The -1 stands for a take that is present but an empty string, which must count like no
        // take at all: 7 seconds since creation.
        QTest::newRow("an empty take counts from creation")
            << 7 << std::optional(-1) << QString() << "00:00:07"
            << "00:00:08";
        // A date that cannot be read gives a dash, and it stays a dash when the clock moves on.
        QTest::newRow("an unreadable creation") << 0 << std::optional<int>() << "yesterday"
                                                << "—"
                                                << "—";
    }

    void theTimeCountsFromTheWaitingStart()
    {
        QFETCH(int, createdSecondsAgo);
        QFETCH(std::optional<int>, takenSecondsAgo);
        QFETCH(QString, createDate);
        QFETCH(QString, shown);
        QFETCH(QString, secondLater);
        FakeTime time;
        IncidentQueueModel model(time);
        Incident incident = incidentOf("a");
        incident.createDate =
            createDate.isEmpty() ? isoBefore(time, createdSecondsAgo) : createDate;
        // Three cases are kept apart: no value leaves takenIntoWorkAt untouched, a negative one
        // sets it to an empty string, any other sets a time that many seconds back.
        if (takenSecondsAgo)
            incident.takenIntoWorkAt =
                *takenSecondsAgo < 0 ? QString() : isoBefore(time, *takenSecondsAgo);
        // The second incident is there so that the tick has to cover more than one row, seen below
        // as "change 0-1".
        model.setIncidents({incident, incidentOf("b")});
        const QModelIndex cell = model.index(0, IncidentQueueModel::timeColumn);
        QCOMPARE(cell.data().toString(), shown);

        ModelChangeLog log(model);
        time.advanceMs(1000);

        QCOMPARE(cell.data().toString(), secondLater);
        // One change of the time column for the whole list, nothing else.
        QCOMPARE(log.lines, QStringList{"change 0-1"});
    }

    void oneTickChangesTheTimeColumnOnly()
    {
        FakeTime time;
        IncidentQueueModel model(time);
        // The repeating timer is tied to having incidents: none before the first list, one
        // afterwards, however many rows there are.
        QCOMPARE(time.repeatingCount(), 0);
        model.setIncidents(incidentsOf({"a", "b", "c"}));
        QCOMPARE(time.repeatingCount(), 1);
        QList<std::tuple<QModelIndex, QModelIndex, QList<int>>> changes;
        connect(&model, &QAbstractItemModel::dataChanged, this,
                [&](const QModelIndex& first, const QModelIndex& last, const QList<int>& roles) {
                    changes.append({first, last, roles});
                });

        time.advanceMs(3000);

        QCOMPARE(changes.size(), 3);
        // Three seconds give three signals, one a second. The range ends at row 2, so the footer
        // in row 3 is left out, and naming DisplayRole alone spares views from refreshing anything
        // else.
        const auto& [first, last, roles] = changes.last();
        QCOMPARE(first, model.index(0, IncidentQueueModel::timeColumn));
        QCOMPARE(last, model.index(2, IncidentQueueModel::timeColumn));
        QCOMPARE(roles, QList<int>{Qt::DisplayRole});

        // An empty queue has nothing to count.
        model.setIncidents({});
        QCOMPARE(time.repeatingCount(), 0);
    }

    void theSelectedRowIsTheOneWithTheId()
    {
        FakeTime time;
        IncidentQueueModel model(time);
        model.setIncidents(incidentsOf({"a", "b", "c"}));
        ModelChangeLog log(model);
        model.setSelectedId(QStringLiteral("b"));
        model.setSelectedId(QStringLiteral("c"));
        // Selecting b announces row 1. Moving on to c announces both the row that loses the
        // selection, 1, and the one that gains it, 2; without the first, b would stay painted as
        // selected.
        QCOMPARE(log.lines, (QStringList{"change 1-1", "change 1-1", "change 2-2"}));
        QVERIFY(!model.index(1, 0).data(IncidentQueueModel::selectedRole).toBool());
        QVERIFY(model.index(2, 0).data(IncidentQueueModel::selectedRole).toBool());
        // It follows its incident when that moves.
        model.setIncidents(incidentsOf({"n", "a", "b", "c"}));
        QVERIFY(model.index(3, 0).data(IncidentQueueModel::selectedRole).toBool());
    }
};

ZT_WIDGET_TEST_MAIN(IncidentQueueModelTest)
#include "IncidentQueueModelTest.moc"
