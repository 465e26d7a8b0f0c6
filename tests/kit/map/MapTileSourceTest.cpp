/*
 * Builds tile sources and checks the two answers they give: the address of one tile, filled in
 * from a template, and the problem, if there is one, that bars a template from use. The template
 * rows run for release and development alike, as plain http passes only in development and on this
 * machine. The last test holds the source made by the build to the same rule.
 */
#include "kit/map/MapTileSource.h"
#include "support/TestMain.h"

using namespace zt;

class MapTileSourceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesEachTileInItsAddress()
    {
        MapTileSource source;
        source.urlTemplate = "https://tiles.example/osm/{z}/{x}/{y}.png?style={z}";
        QCOMPARE(source.tileUrl({12, 2943, 1503}).toString(),
                 "https://tiles.example/osm/12/2943/1503.png?style=12");
    }

    void tilesComeOnlyFromASafeAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("release");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("https") << "https://tile.openstreetmap.org/{z}/{x}/{y}.png" << true << true;
        QTest::newRow("http to loopback, development")
            << "http://127.0.0.1:8080/tiles/{z}/{x}/{y}.png" << false << true;
        QTest::newRow("http to localhost, development")
            << "http://localhost/{z}/{x}/{y}.png" << false << true;
        QTest::newRow("http to loopback, release")
            << "http://127.0.0.1:8080/tiles/{z}/{x}/{y}.png" << true << false;
        QTest::newRow("http to another host")
            << "http://tile.openstreetmap.org/{z}/{x}/{y}.png" << false << false;
        QTest::newRow("a file") << "file:///tmp/{z}/{x}/{y}.png" << false << false;
        QTest::newRow("no row") << "https://tile.openstreetmap.org/{z}/{x}.png" << false << false;
        QTest::newRow("nothing") << "" << false << false;
    }
    void tilesComeOnlyFromASafeAddress()
    {
        QFETCH(QString, address);
        QFETCH(bool, release);
        QFETCH(bool, accepted);
        MapTileSource source;
        source.urlTemplate = address;
        const auto problem = source.problem(release);
        // An absent problem means accepted, so the two flags must differ; the problem's own text
        // becomes the message of a failed row.
        QVERIFY2(problem.has_value() != accepted, qPrintable(problem.value_or("accepted")));
    }

    void theBuildNamesTheApplication()
    {
        const MapTileSource source = buildMapTileSource({});
        QVERIFY(source.userAgent.startsWith("kz.zorvel.travik/"));
        // The array size counts the closing null: 17 characters make 18, so at least two more must
        // follow the slash.
        QVERIFY(source.userAgent.size() > int(sizeof("kz.zorvel.travik/")));
        QVERIFY(!source.problem(false));
        QVERIFY(source.urlTemplate.endsWith("{z}/{x}/{y}.png"));
    }
};

ZT_TEST_MAIN(MapTileSourceTest)
#include "MapTileSourceTest.moc"
