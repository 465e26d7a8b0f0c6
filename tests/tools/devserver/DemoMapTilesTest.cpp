/*
 * Tests the map tiles at two depths: first by handing a request straight to the tile code, then
 * over HTTP with the demo service installed on a listening server. The direct calls settle which
 * paths yield a picture and what its pixels hold. The HTTP calls add the check of the User-Agent,
 * the response headers, the counters and the scripted outages. Each HTTP test builds its own
 * server and service, so its counts cover its own requests only.
 */
#include "devserver/DemoMapTiles.h"
#include "TestClient.h"
#include "devserver/DemoService.h"
#include "devserver/DevServer.h"
#include "devserver/TilePng.h"
#include "support/TestMain.h"

#include <QtGui/QImage>

using namespace zt::dev;

namespace {
// No User-Agent is set, and the direct tests still expect 200, so the check of the caller is not
// part of tile().
ReceivedRequest get(const QString& path)
{
    ReceivedRequest request;
    request.method = "GET";
    request.path = path;
    return request;
}
} // namespace

class DemoMapTilesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void drawsEveryTileOfTheLevels_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::newRow("the world") << "/tiles/0/0/0.png" << 200;
        QTest::newRow("Almaty at 12") << "/tiles/12/2922/1500.png" << 200;
        // Level z has 2^z columns and rows. At 19 that is 524288, so 524287 is the last index both
        // ways.
        QTest::newRow("the deepest corner") << "/tiles/19/524287/524287.png" << 200;
        // Level 3 has 8 columns, 0 to 7, so 8 is the first one outside.
        QTest::newRow("a column beyond the level") << "/tiles/3/8/0.png" << 404;
        QTest::newRow("a level beyond 19") << "/tiles/20/0/0.png" << 404;
        QTest::newRow("no tile") << "/tiles/a/b/c.png" << 404;
        QTest::newRow("no picture") << "/tiles/1/0/0.jpg" << 404;
    }
    void drawsEveryTileOfTheLevels()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        const CannedReply reply = DemoMapTiles::tile(get(path));
        QCOMPARE(reply.status, status);
        if (status != 200)
            return;
        // A body that cannot be decoded gives a null image, whose size fails the next check before
        // any pixel is read.
        const QImage image = QImage::fromData(reply.body, "PNG");
        QCOMPARE(image.size(), QSize(256, 256));
        // The edge is drawn darker than the ground, and the middle holds ink.
        QVERIFY(qGray(image.pixel(0, 100)) < qGray(image.pixel(16, 16)));
        // The scan walks row 128 and stops at the first pixel with a grey value under 64 of 255.
        bool inked = false;
        for (int x = 0; x < 256 && !inked; ++x)
            inked = qGray(image.pixel(x, 128)) < 0x40;
        QVERIFY(inked);
    }

    void eachTileIsItsOwn()
    {
        // Swapping column and row must change the picture, which catches mixed-up axes; the second
        // check wants the same bytes for the same tile.
        QVERIFY(tilePng(5, 10, 11) != tilePng(5, 11, 10));
        QCOMPARE(tilePng(5, 10, 11), tilePng(5, 10, 11));
    }

    void theDoubleServesTilesToTheApplication_data()
    {
        QTest::addColumn<QByteArray>("userAgent");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::newRow("the application")
            << QByteArray("kz.zorvel.travik/1.4.0") << "tiles/4/11/5.png" << 200;
        QTest::newRow("the application, no version")
            << QByteArray("kz.zorvel.travik") << "tiles/0/0/0.png" << 200;
        QTest::newRow("the application, beyond 19")
            << QByteArray("kz.zorvel.travik/1.4.0") << "tiles/20/0/0.png" << 404;
        QTest::newRow("a browser") << QByteArray("Mozilla/5.0") << "tiles/4/11/5.png" << 403;
        // The extra "x" after the name must be refused, so matching the bare prefix is not enough.
        QTest::newRow("a look-alike")
            << QByteArray("kz.zorvel.travikx/1.0") << "tiles/4/11/5.png" << 403;
    }
    void theDoubleServesTilesToTheApplication()
    {
        QFETCH(QByteArray, userAgent);
        QFETCH(QString, path);
        QFETCH(int, status);
        DevServer server;
        DemoService demo("tile-test-key");
        demo.install(server);
        QVERIFY(server.listen());
        TestClient client({});
        const ClientReply answer =
            client.send("GET", server.url(path), {}, {{"User-Agent", userAgent}});
        QCOMPARE(answer.status, status);
        QCOMPARE(demo.area<DemoMapTiles>().requestCount(), 1);
        // Only a 403 counts as refused. The 404 beyond level 19 is counted as a request but leaves
        // this at 0.
        QCOMPARE(demo.area<DemoMapTiles>().refusedCount(), status == 403 ? 1 : 0);
        if (status != 200)
            return;
        QCOMPARE(answer.header("Content-Type"), QByteArray("image/png"));
        QVERIFY(answer.header("Cache-Control").contains("max-age"));
        QCOMPARE(QImage::fromData(answer.body, "PNG").size(), QSize(256, 256));
    }

    // A test makes the tiles fail, or stop answering, and then come back.
    void testsMakeTheTilesFailOrStop()
    {
        DevServer server;
        DemoService demo("tile-test-key");
        demo.install(server);
        QVERIFY(server.listen());
        auto& tiles = demo.area<DemoMapTiles>();
        const HttpHeaders application{{"User-Agent", "kz.zorvel.travik/1.4.0"}};
        const QUrl url = server.url("tiles/3/4/2.png");
        {
            TestClient client({});
            tiles.fail();
            QCOMPARE(client.send("GET", url, {}, application).status, 503);
            tiles.stop();
            // The wait is cut to 300 ms because no answer is expected here.
            const ClientReply silent =
                client.send("GET", url, {}, application, std::chrono::milliseconds(300));
            QVERIFY(silent.timedOut);
        }
        // A fresh connection: the silent one answers nothing more.
        TestClient client({});
        tiles.resume();
        QCOMPARE(client.send("GET", url, {}, application).status, 200);
        // The 503, the unanswered request and the 200 make three: a request left in silence is
        // counted too.
        QCOMPARE(tiles.requestCount(), 3);
    }
};

ZT_TEST_MAIN(DemoMapTilesTest)
#include "DemoMapTilesTest.moc"
