/*
 * Checks that a link to an incident parses back into the parts it was built from, including ids
 * whose characters have a meaning of their own in a URL.
 */
#include "areas/monitoring/MonitoringRoutes.h"
#include "app/router/Location.h"
#include "support/TestMain.h"

using namespace zt;

class MonitoringRoutesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theIncidentLocationKeepsItsIdWhole_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("at");
        QTest::newRow("plain") << "42" << QString();
        QTest::newRow("with a time") << "42"
                                     << "2026-12-16T10:00:00+05:00";
        // Left unescaped, the & would start a second tab parameter and the # would cut off the
        // rest as a fragment.
        QTest::newRow("an id that would add parameters") << "7&tab=sleep#x" << QString();
        QTest::newRow("spaces and non-Latin") << "инц 9/1" << QString();
    }

    void theIncidentLocationKeepsItsIdWhole()
    {
        QFETCH(QString, id);
        QFETCH(QString, at);
        // An empty column means no time, and then the parameter must be absent, not empty.
        const std::optional<QString> time = at.isEmpty() ? std::nullopt : std::optional(at);
        const Location location = Location::parse(incidentLocation(id, time));
        QCOMPARE(location.path, QString("/monitoring"));
        QCOMPARE(location.queryValue("tab"), QString("incidents"));
        QCOMPARE(location.queryValue("incidentId"), id);
        QCOMPARE(location.queryValue("at"), time);
        // tab and incidentId make two and a time makes three, so a parameter leaking out of the id
        // would show here.
        QCOMPARE(location.query.queryItems().size(), time ? 3 : 2);
    }
};

ZT_TEST_MAIN(MonitoringRoutesTest)
#include "MonitoringRoutesTest.moc"
