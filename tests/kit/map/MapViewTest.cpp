/*
 * Drives a map widget with synthetic mouse, wheel and key input and reads back its camera, its
 * markers and its painted pixels. Each test makes a provider scope, whose overridden tile source
 * says where tiles come from and where they are kept, and then a map on that scope's tile loader.
 * The tile tests add a loopback server, wait until the loader has settled, and count requests on
 * the server or in the loader to tell drawing from fetching. The scope must outlive the map, so it
 * is declared before it.
 */
#include "kit/map/MapView.h"
#include "app/state/ProviderScope.h"
#include "app/time/TimeSourceProvider.h"
#include "devserver/DevServer.h"
#include "kit/map/MapTileSource.h"
#include "kit/map/TileLoader.h"
#include "kit/map/WebMercator.h"
#include "support/Await.h"
#include "support/FakeTime.h"
#include "support/TestMain.h"

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QPixmap>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;
using dev::DevServer;

Q_DECLARE_METATYPE(zt::MapGestures)

namespace {

const GeoPosition almaty{43.2389, 76.8897};
const QColor kTileColour(0x33, 0x66, 0xCC);
const QColor kBackground(0xE0, 0xE0, 0xE0);

QByteArray solidPng()
{
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(kTileColour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A tile with one header of its expiry, or none when the name is empty.
CannedReply tile(const QByteArray& header = {}, const QByteArray& value = {})
{
    CannedReply reply = CannedReply::text(200, solidPng(), "image/png");
    return header.isEmpty() ? reply : reply.withHeader(header, value);
}

// A tile server on loopback that answers every tile alike.
struct TileServer
{
    DevServer server;

    explicit TileServer(const CannedReply& reply)
    {
        // The handler outlives this constructor, so it holds its own copy of the reply and not the
        // reference.
        server.routePrefix("GET", "/tiles/",
                           [reply](const dev::ReceivedRequest&) { return reply; });
        QVERIFY(server.listen());
    }
    QString tiles() const { return server.baseUrl().toString() + "tiles/{z}/{x}/{y}.png"; }
    int tileRequests() const
    {
        int count = 0;
        for (const auto& request : server.received())
            count += request.path.startsWith("/tiles/") ? 1 : 0;
        return count;
    }
};

// A root scope whose maps take their tiles from the address and keep them in the folder.
std::unique_ptr<ProviderScope> scopeFor(const QString& tiles, const QString& cacheFolder,
                                        std::shared_ptr<FakeTime> time = nullptr)
{
    auto source = std::make_shared<MapTileSource>(buildMapTileSource({}));
    source->urlTemplate = tiles;
    source->cacheFolder = cacheFolder;
    // Short, so that a server that never answers becomes a failed tile within the time a test
    // waits.
    source->timeoutMs = 400;
    QList<ProviderOverride> overrides{mapTileSourceProvider.overrideWithValue(source)};
    if (time)
        overrides.append(timeSourceProvider.overrideWithValue(time));
    return std::make_unique<ProviderScope>(overrides);
}

QColor centrePixel(MapView& view)
{
    // Grabbing paints the widget at once. The middle is taken from the image, whose size in pixels
    // can differ from the widget's on a scaled screen.
    const QImage image = view.grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// True once no visible tile is loading or still unknown to the loader; a failed tile counts as
// settled, so callers check the outcome themselves.
bool settled(TileLoader& loader, const MapView& view)
{
    for (const VisibleTile& tile : view.viewport().tiles()) {
        const auto state = loader.state(tile.key);
        if (state == TileLoader::TileState::loading || state == TileLoader::TileState::unknown)
            return false;
    }
    return true;
}

// A map of 300 × 200 over Almaty, shown.
std::unique_ptr<MapView> shownMap(ProviderScope& scope)
{
    auto view = std::make_unique<MapView>(scope.read(tileLoaderProvider));
    // Given before the size, so this leans on the map keeping a camera set ahead of its layout. At
    // 300 × 200 the place then stands at (150, 100), the point the tests reckon from.
    view->moveMapCamera(almaty, 12);
    view->resize(300, 200);
    view->show();
    return view;
}

// Gives the smallest distance in pixels from a place to an edge of the map. A place at (150, 100)
// on a 300 × 200 map gives 100; one beyond an edge gives a negative number, and an empty list
// leaves the huge starting value.
double leastInset(const MapView& view, const QList<GeoPosition>& places)
{
    double least = 1e18;
    for (const GeoPosition& place : places) {
        const QPointF point = view.viewport().pointOf(place);
        least = std::min(
            {least, point.x(), point.y(), view.width() - point.x(), view.height() - point.y()});
    }
    return least;
}

} // namespace

class MapViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cameraCallsBeforeTheFirstLayoutAreKept_data()
    {
        QTest::addColumn<bool>("fitFirst");
        QTest::addColumn<bool>("moveFirst");
        QTest::newRow("a fit alone") << true << false;
        QTest::newRow("a move, then a fit: the fit") << true << true;
    }
    // A move is applied to the camera at once, while a fit has to wait for a size: before the
    // layout the zoom is 5 after a move and 0 after a fit alone. Laying the map out then runs the
    // fit, which must replace the move and be reported to the camera's listener.
    void cameraCallsBeforeTheFirstLayoutAreKept()
    {
        QFETCH(bool, fitFirst);
        QFETCH(bool, moveFirst);
        const QList<GeoPosition> places{almaty, {51.1694, 71.4491}, {43.65, 51.16}};
        auto scope = scopeFor({}, {});
        QWidget window;
        auto* view = new MapView(scope->read(tileLoaderProvider), &window);
        QList<MapCamera> changes;
        view->setOnCameraChanged([&](const MapCamera& camera) { changes.append(camera); });
        if (moveFirst)
            view->moveMapCamera(almaty, 5);
        if (fitFirst)
            view->fitCameraToPoints(places);
        QVERIFY(!view->isLaidOut());
        const MapCamera before = view->camera();
        QCOMPARE(before.zoom, moveFirst ? 5.0 : 0.0);

        view->setGeometry(0, 0, 640, 480);
        window.resize(640, 480);
        window.show();
        QVERIFY(view->isLaidOut());
        QVERIFY(view->camera() != before);
        QVERIFY(view->camera().zoom > 0 && view->camera().zoom < 16);
        // The fit keeps a margin of 64 pixels on all sides; the tiny allowance covers rounding in
        // the projection.
        QVERIFY(leastInset(*view, places) >= 64 - 1e-6);
        QCOMPARE(changes.last(), view->camera());
    }

    // The other order to the test above: the last call wins, so the waiting fit is dropped and
    // must not run at the layout. The zoom of 14.5 must also come through unrounded.
    void aMoveBeforeTheLayoutReplacesAFitWaiting()
    {
        auto scope = scopeFor({}, {});
        MapView view(scope->read(tileLoaderProvider));
        view.fitCameraToPoints({{51.1694, 71.4491}, {43.65, 51.16}});
        view.moveMapCamera(almaty, 14.5);
        view.resize(400, 300);
        view.show();
        QCOMPARE(view.camera(), (MapCamera{almaty, 14.5}));
    }

    void markersStayOnTheirPlaceAsTheMapIsDragged()
    {
        auto scope = scopeFor({}, {});
        auto view = shownMap(*scope);
        auto* pin = new QWidget;
        pin->setFixedSize(36, 36);
        view->addMarker(pin, almaty, {0.5, 1.0});
        QVERIFY(view->isAncestorOf(pin));
        // The pin's anchor is (0.5, 1.0) of 36 × 36, which is its point (18, 36), mapped here into
        // the map's coordinates.
        const auto bottomCentre = [&] { return QPointF(pin->mapTo(view.get(), QPoint(18, 36))); };
        QCOMPARE(bottomCentre(), QPointF(150, 100));

        int changes = 0;
        view->setOnCameraChanged([&](const MapCamera&) { ++changes; });
        QTest::mousePress(view.get(), Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseMove(view.get(), QPoint(130, 80));
        QTest::mouseMove(view.get(), QPoint(160, 60));
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, QPoint(160, 60));
        // The drag comes in two steps, and each reports one camera change; the press and the
        // release report none. The pin goes with the map by (60, −40), from (150, 100) to (210,
        // 60).
        QCOMPARE(changes, 2);
        const QPointF moved = bottomCentre();
        QVERIFY(std::abs(moved.x() - 210) <= 1 && std::abs(moved.y() - 60) <= 1);
        QCOMPARE(view->camera().zoom, 12.0);

        // Farther than the markers' layer reaches past the map, and back over the place.
        for (const QPoint to : {QPoint(-500, -400), QPoint(250, 150)}) {
            QTest::mousePress(view.get(), Qt::LeftButton, {}, QPoint(150, 100));
            QTest::mouseMove(view.get(), to);
            QTest::mouseRelease(view.get(), Qt::LeftButton, {}, to);
            const QPointF place = view->viewport().pointOf(almaty);
            QVERIFY(std::abs(bottomCentre().x() - place.x()) <= 1);
            QVERIFY(std::abs(bottomCentre().y() - place.y()) <= 1);
        }

        view->moveMarker(pin, {43.25, 76.9});
        const QPointF there = view->viewport().pointOf({43.25, 76.9});
        QVERIFY(std::abs(bottomCentre().x() - there.x()) <= 1);
        QVERIFY(std::abs(bottomCentre().y() - there.y()) <= 1);
    }

    void gesturesFollowTheMapsFlags_data()
    {
        QTest::addColumn<MapGestures>("gestures");
        QTest::addColumn<bool>("drags");
        QTest::addColumn<bool>("doubleClickZooms");
        QTest::addColumn<bool>("wheelZooms");
        // The flags default to on, and stand in the order drag, double click, wheel.
        QTest::newRow("all") << MapGestures{} << true << true << true;
        QTest::newRow("drag and double click, as the alarm's card")
            << MapGestures{true, true, false} << true << true << false;
        QTest::newRow("none") << MapGestures{false, false, false} << false << false << false;
    }
    void gesturesFollowTheMapsFlags()
    {
        QFETCH(MapGestures, gestures);
        QFETCH(bool, drags);
        QFETCH(bool, doubleClickZooms);
        QFETCH(bool, wheelZooms);
        auto scope = scopeFor({}, {});
        auto view = shownMap(*scope);
        view->setGestures(gestures);

        MapCamera before = view->camera();
        QTest::mousePress(view.get(), Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseMove(view.get(), QPoint(140, 120));
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, QPoint(140, 120));
        QCOMPARE(view->camera() != before, drags);

        before = view->camera();
        QTest::mouseDClick(view.get(), Qt::LeftButton, {}, QPoint(150, 100));
        QCOMPARE(view->camera().zoom, before.zoom + (doubleClickZooms ? 1 : 0));

        before = view->camera();
        // An angle of 240 is two notches of a usual wheel and makes one whole level of zoom. The
        // event is built and sent by hand so that its accepted flag can be read afterwards.
        QWheelEvent wheel(QPointF(150, 100), view->mapToGlobal(QPointF(150, 100)), {}, {0, 240},
                          Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.get(), &wheel);
        QCOMPARE(view->camera().zoom, before.zoom + (wheelZooms ? 1 : 0));
        // A map that does not zoom by wheel leaves the wheel to what holds it.
        QCOMPARE(wheel.isAccepted(), wheelZooms);
    }

    // A click that does not drag taps the place under it and leaves the camera; one that moves
    // further than the slop drags and taps nothing.
    void aClickThatDoesNotDragTaps_data()
    {
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<bool>("dragOn");
        QTest::addColumn<bool>("taps");
        QTest::addColumn<bool>("pans");
        QTest::newRow("still") << QPoint(100, 80) << true << true << false;
        QTest::newRow("a shake within the slop") << QPoint(103, 82) << true << true << false;
        QTest::newRow("a drag") << QPoint(130, 80) << true << false << true;
        QTest::newRow("still, with dragging off") << QPoint(100, 80) << false << true << false;
        // With dragging off, a move past the slop still spoils the tap: 40 pixels neither pan nor
        // tap, while the shake of 3 across and 2 down above remains a tap.
        QTest::newRow("moved, with dragging off") << QPoint(140, 80) << false << false << false;
    }
    void aClickThatDoesNotDragTaps()
    {
        QFETCH(QPoint, release);
        QFETCH(bool, dragOn);
        QFETCH(bool, taps);
        QFETCH(bool, pans);
        auto scope = scopeFor({}, {});
        auto view = shownMap(*scope);
        view->setGestures({dragOn, true, true});
        QList<GeoPosition> tapped;
        view->setOnTap([&](const GeoPosition& at) { tapped.append(at); });
        const MapCamera before = view->camera();
        const GeoPosition under = view->viewport().positionAt(QPointF(100, 80));
        QTest::mousePress(view.get(), Qt::LeftButton, {}, QPoint(100, 80));
        QTest::mouseMove(view.get(), release);
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, release);
        // Comparing whole lists also checks that one tap is reported once. In the row with the
        // shake it is the place under the press at (100, 80), not under the release at (103, 82).
        QCOMPARE(tapped, taps ? QList<GeoPosition>{under} : QList<GeoPosition>{});
        QCOMPARE(view->camera() != before, pans);
    }

    void spaceTapsTheCentreOnlyForAMapThatTakesTaps()
    {
        auto scope = scopeFor({}, {});
        auto view = shownMap(*scope);
        // A new event counts as accepted, so the flag turning false shows that the map, having no
        // tap handler yet, refused the key and left it to its parents.
        QKeyEvent ignored(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
        QApplication::sendEvent(view.get(), &ignored);
        QVERIFY(!ignored.isAccepted());
        QList<GeoPosition> tapped;
        view->setOnTap([&](const GeoPosition& at) { tapped.append(at); });
        QTest::keyClick(view.get(), Qt::Key_Space);
        QCOMPARE(tapped.size(), 1);
        QVERIFY(std::abs(tapped.first().latitude - almaty.latitude) < 1e-9);
        QVERIFY(std::abs(tapped.first().longitude - almaty.longitude) < 1e-9);
        QCOMPARE(view->camera(), (MapCamera{almaty, 12}));
    }

    void keysPanAndZoomTheMapWithTheFocus()
    {
        auto scope = scopeFor({}, {});
        auto view = shownMap(*scope);
        const MapCamera start = view->camera();
        QTest::keyClick(view.get(), Qt::Key_Right);
        QVERIFY(view->camera().centre.longitude > start.centre.longitude);
        QCOMPARE(view->camera().centre.latitude, start.centre.latitude);
        // Panning right moves the view east, so the old centre slides left from 150 by one key
        // step.
        QCOMPARE(view->viewport().pointOf(start.centre).x(), 150 - MapView::kKeyPan);
        QTest::keyClick(view.get(), Qt::Key_Up);
        QVERIFY(view->camera().centre.latitude > start.centre.latitude);
        QTest::keyClick(view.get(), Qt::Key_Plus);
        QCOMPARE(view->camera().zoom, 13.0);
        QTest::keyClick(view.get(), Qt::Key_Minus);
        QTest::keyClick(view.get(), Qt::Key_Minus);
        QCOMPARE(view->camera().zoom, 11.0);
    }

    void tilesDrawnOnceAreDrawnWhileTheServerIsDown_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("value");
        // Whether a run while the server is up asks it again.
        QTest::addColumn<bool>("askedAgain");
        QTest::newRow("an hour's expiry")
            << QByteArray("Cache-Control") << QByteArray("public, max-age=3600") << false;
        QTest::newRow("no expiry: kept for the default lifetime")
            << QByteArray() << QByteArray() << false;
        QTest::newRow("expired: asked again, and kept for when the server is down")
            << QByteArray("Expires") << QByteArray("Thu, 01 Jan 1970 00:00:00 GMT") << true;
    }
    // Runs the map three times on one cache folder, each time with a new scope, so nothing held in
    // memory by an earlier one can supply the tiles. The first run fills the folder, the second
    // shows whether the tiles' expiry makes the loader ask the server again, and the third has no
    // server and must draw from the folder even when the tiles have expired.
    void tilesDrawnOnceAreDrawnWhileTheServerIsDown()
    {
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, value);
        QFETCH(bool, askedAgain);
        QTemporaryDir cache;
        TileServer server(tile(header, value));
        // The address outlives the server: the next runs ask the same place.
        const QString tiles = server.tiles();

        {
            auto scope = scopeFor(tiles, cache.path());
            auto view = shownMap(*scope);
            QVERIFY(awaitUntil([&] { return centrePixel(*view) == kTileColour; }));
            // The centre tile may arrive before the others; counting waits for all of them, or
            // late requests would blur the comparison with the next run.
            QVERIFY(awaitUntil([&] { return settled(scope->read(tileLoaderProvider), *view); }));
        }
        const int firstRun = server.tileRequests();
        QVERIFY(firstRun > 0);
        for (const auto& request : server.server.received())
            QVERIFY(request.header("User-Agent").startsWith("kz.zorvel.travik/"));

        {
            auto scope = scopeFor(tiles, cache.path());
            auto view = shownMap(*scope);
            QVERIFY(awaitUntil([&] { return settled(scope->read(tileLoaderProvider), *view); }));
            QCOMPARE(centrePixel(*view), kTileColour);
        }
        // Only an expired tile may raise the count. The fresh ones, and those with no expiry of
        // their own, come from the folder alone.
        QCOMPARE(server.tileRequests() > firstRun, askedAgain);

        server.server.close();
        auto scope = scopeFor(tiles, cache.path());
        auto view = shownMap(*scope);
        QVERIFY(awaitUntil([&] { return settled(scope->read(tileLoaderProvider), *view); }));
        QCOMPARE(centrePixel(*view), kTileColour);
    }

    void aTileThatFailsStaysEmptyAndIsAskedForAgainOnlyLater_data()
    {
        QTest::addColumn<CannedReply>("reply");
        QTest::newRow("not found") << CannedReply::text(404, "no such tile");
        QTest::newRow("no picture") << CannedReply::text(200, "<html>busy</html>", "image/png");
        // This row settles only through the timeout of 400 ms set in the scope.
        QTest::newRow("never answers") << CannedReply::hang();
        // Carries a good picture, so only the status can make this tile fail.
        QTest::newRow("server error") << CannedReply::text(503, solidPng(), "image/png");
        QTest::newRow("cut short") << CannedReply::text(200, solidPng().left(60), "image/png");
        // A good picture followed by more than the loader decodes.
        QTest::newRow("above 1 MB") << CannedReply::text(
            200, solidPng() + QByteArray(TileLoader::kMaxTileBytes, '\0'), "image/png");
    }

    void placesOffTheMapKeepTheCameraOnIt_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<double>("shownLatitude");
        QTest::addColumn<double>("shownLongitude");
        QTest::newRow("beyond the north") << 95.0 << 10.0 << webMercator::kMaxLatitude << 10.0;
        QTest::newRow("beyond the south") << -1e9 << 10.0 << -webMercator::kMaxLatitude << 10.0;
        QTest::newRow("a turn and a half east") << 10.0 << 550.0 << 10.0 << -170.0;
        QTest::newRow("not a number stays")
            << qQNaN() << 10.0 << almaty.latitude << almaty.longitude;
        QTest::newRow("infinity stays") << 10.0 << qInf() << almaty.latitude << almaty.longitude;
    }
    // Latitude is clamped to the edge of the projection and longitude is wrapped: 550 − 360 − 360
    // = −170. A value that is not finite voids the whole move, so the finite half of such a pair
    // is not applied either and the camera stays over the place it was shown on. The repaint at
    // the end draws with the resulting camera.
    void placesOffTheMapKeepTheCameraOnIt()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(double, shownLatitude);
        QFETCH(double, shownLongitude);
        auto scope = scopeFor(QString(), QString());
        auto view = shownMap(*scope);
        view->moveMapCamera({latitude, longitude}, 16);
        QCOMPARE(view->camera().centre.latitude, shownLatitude);
        QCOMPARE(view->camera().centre.longitude, shownLongitude);
        view->repaint();
    }
    // Each visible tile must be asked for once, fail, and leave the background showing. Repaints
    // then start nothing until the source's retry delay has passed on the fake clock, and after
    // that a repaint asks for each tile exactly once more.
    void aTileThatFailsStaysEmptyAndIsAskedForAgainOnlyLater()
    {
        QFETCH(CannedReply, reply);
        QTemporaryDir cache;
        TileServer server(reply);
        auto time = std::make_shared<FakeTime>();
        auto scope = scopeFor(server.tiles(), cache.path(), time);
        TileLoader& loader = scope->read(tileLoaderProvider);
        auto view = shownMap(*scope);
        QVERIFY(awaitUntil([&] { return settled(loader, *view); }));
        const QList<VisibleTile> tiles = view->viewport().tiles();
        for (const VisibleTile& each : tiles)
            QCOMPARE(loader.state(each.key), TileLoader::TileState::failed);
        QCOMPARE(centrePixel(*view), kBackground);

        const int asked = loader.requestsStarted();
        QCOMPARE(asked, tiles.size());
        // Real time passes here while the fake clock stands still, and the waits let the event
        // loop deliver anything a repaint might have started.
        for (int i = 0; i < 20; ++i) {
            view->repaint();
            QTest::qWait(5);
        }
        // One millisecond short of the delay is still too early; the next millisecond makes it
        // due, so the limit itself counts as passed.
        time->advanceMs(loader.source().retryAfterMs - 1);
        view->repaint();
        QCOMPARE(loader.requestsStarted(), asked);

        time->advanceMs(1);
        view->repaint();
        QCOMPARE(loader.requestsStarted(), 2 * asked);
    }
};

ZT_WIDGET_TEST_MAIN(MapViewTest)
#include "MapViewTest.moc"
