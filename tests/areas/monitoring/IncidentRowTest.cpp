/*
 * Checks that an IncidentRow acts as a value for its incident. Equality and text must follow the
 * incident's fields, while a copied list of rows must still point at the same incident objects.
 * The comparison table supplies the second row's fields.
 */
#include "areas/monitoring/IncidentRow.h"
#include "support/TestMain.h"

using namespace zt;

namespace {

Incident incidentOfId(const QString& id, const QString& description = QStringLiteral("Alarm"))
{
    Incident incident;
    incident.id = id;
    incident.description = description;
    return incident;
}

} // namespace

class IncidentRowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void comparesByIncident_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("equal");

        QTest::newRow("the same fields") << "a"
                                         << "Alarm" << true;
        QTest::newRow("another id") << "b"
                                    << "Alarm" << false;
        QTest::newRow("another field") << "a"
                                       << "Fire" << false;
    }

    void comparesByIncident()
    {
        QFETCH(QString, id);
        QFETCH(QString, description);
        QFETCH(bool, equal);
        // The fixed side has id "a" and the default "Alarm", so "b" differs by id alone and "Fire"
        // by description alone.
        const IncidentRow row(incidentOfId("a"));
        // Rows made apart hold incidents of their own: they are equal when those are.
        QCOMPARE(row == IncidentRow(incidentOfId(id, description)), equal);
        QVERIFY(row == IncidentRow(row));
    }

    void aCopiedListSharesItsIncidents()
    {
        const QList<IncidentRow> rows = incidentRowsOf({incidentOfId("a"), incidentOfId("b")});
        QList<IncidentRow> copy = rows;
        copy.removeAt(0);
        // Removal shifts "b" from row 1 to row 0 in the copy. Comparing addresses proves the
        // incident was not duplicated, which comparing contents could not.
        QCOMPARE(&*copy.at(0), &*rows.at(1));
        QCOMPARE(copy.at(0)->id, "b");
        QCOMPARE(rows.size(), 2);
    }

    void printsAsItsIncident()
    {
        const Incident incident = incidentOfId("a");
        QCOMPARE(IncidentRow(incident).toString(), incident.toString());
    }
};

ZT_TEST_MAIN(IncidentRowTest)

#include "IncidentRowTest.moc"
