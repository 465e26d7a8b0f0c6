/*
 * Checks the map's arithmetic without drawing anything: places to pixels and back, the tiles that
 * cover a view, dragging and zooming, and fitting the camera to a set of places. The projection
 * works in pixels of the whole world, which is 256 * 2^zoom wide. A MapViewport joins a camera
 * with a size and gives points inside that view. Moving and fitting return a camera, which the
 * tests put into a new viewport to measure the result.
 */
#include "kit/map/CameraFit.h"
#include "kit/map/MapViewport.h"
#include "kit/map/WebMercator.h"
#include "support/TestMain.h"

#include <cmath>

using namespace zt;

// QTest columns can hold only types known to the meta-type system, and the lists are declared as
// well as the single place.
Q_DECLARE_METATYPE(zt::GeoPosition)
Q_DECLARE_METATYPE(QList<zt::GeoPosition>)
Q_DECLARE_METATYPE(QList<zt::TileKey>)

namespace {

const GeoPosition almaty{43.2389, 76.8897};
// Uses almaty, which must stay above it: constants in one source file are initialised from top to
// bottom.
const QList<GeoPosition> kazakhstan{almaty,
                                    {51.1694, 71.4491},  // Astana
                                    {43.6500, 51.1600},  // Aktau
                                    {49.9483, 82.6275},  // Oskemen
                                    {54.8667, 69.1500}}; // Petropavl

// The difference is absolute because some expected pixels are 0, where a relative comparison would
// reject even a tiny rounding error.
bool near(double a, double b, double tolerance = 1e-6)
{
    return std::abs(a - b) <= tolerance;
}

// The least distance from any place to an edge of the map, in pixels.
double leastInset(const MapViewport& viewport, const QList<GeoPosition>& places)
{
    // Larger than any inset on these maps, so the first place replaces it. The result is negative
    // when a place lies outside the map.
    double least = 1e18;
    for (const GeoPosition& place : places) {
        const QPointF point = viewport.pointOf(place);
        least = std::min({least, point.x(), point.y(), viewport.size().width() - point.x(),
                          viewport.size().height() - point.y()});
    }
    return least;
}

} // namespace

class MapGeometryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placesFallOnTheirPixels_data()
    {
        QTest::addColumn<GeoPosition>("place");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPointF>("pixel");
        QTest::newRow("null island at 0") << GeoPosition{0, 0} << 0.0 << QPointF(128, 128);
        // At zoom 1 the world is 512 pixels wide. y grows southwards, so the north edge is 0 and
        // the south edge 512.
        QTest::newRow("north-east corner at 1")
            << GeoPosition{webMercator::kMaxLatitude, 180} << 1.0 << QPointF(512, 0);
        QTest::newRow("south-west corner at 1")
            << GeoPosition{-webMercator::kMaxLatitude, -180} << 1.0 << QPointF(0, 512);
        QTest::newRow("beyond the projection's north lands on its edge")
            << GeoPosition{89.9, 0} << 0.0 << QPointF(128, 0);
        // 187060.86 / 256 is about 730.7 and 96087.2 / 256 about 375.3, which gives the tile in
        // the row's name.
        QTest::newRow("Almaty at 10: tile 730/375")
            << GeoPosition{43.238, 76.889} << 10.0 << QPointF(187060.861156, 96087.199819);
        // Longitude 90 lies at (90 + 180) / 360 = 0.75 of the width. At zoom 1.5 the width is
        // about 724.08, so x is about 543.06 and y, on the equator, 362.04.
        QTest::newRow("fractional zoom scales the world")
            << GeoPosition{0, 90} << 1.5
            << QPointF(256 * std::exp2(1.5) * 0.75, 256 * std::exp2(1.5) / 2);
    }
    void placesFallOnTheirPixels()
    {
        QFETCH(GeoPosition, place);
        QFETCH(double, zoom);
        QFETCH(QPointF, pixel);
        const QPointF projected = webMercator::project(place, zoom);
        QVERIFY2(near(projected.x(), pixel.x(), 1e-5) && near(projected.y(), pixel.y(), 1e-5),
                 qPrintable(QStringLiteral("%1, %2").arg(projected.x()).arg(projected.y())));
        // A latitude beyond the limit was moved to the edge, so 89.9 cannot come back from its
        // pixel and the return trip is skipped.
        if (std::abs(place.latitude) <= webMercator::kMaxLatitude) {
            const GeoPosition back = webMercator::unproject(projected, zoom);
            QVERIFY(near(back.latitude, place.latitude, 1e-9));
            QVERIFY(near(back.longitude, place.longitude, 1e-9));
        }
    }

    void tileLevelIsTheNearestWholeZoom_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<int>("level");
        QTest::newRow("below half") << 0.4 << 0;
        QTest::newRow("half rounds up") << 0.5 << 1;
        QTest::newRow("16.6") << 16.6 << 17;
        // Deeper zooms keep using level 19, whose tiles are then drawn larger.
        QTest::newRow("past the server's deepest: scaled 19") << 21.3 << 19;
        QTest::newRow("below 0") << -1.0 << 0;
    }
    void tileLevelIsTheNearestWholeZoom()
    {
        QFETCH(double, zoom);
        QFETCH(int, level);
        QCOMPARE(MapViewport::tileZoomFor(zoom), level);
    }

    void tilesCoverTheMap_data()
    {
        QTest::addColumn<GeoPosition>("centre");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QList<TileKey>>("keys");
        // The view ends exactly on tile edges, so a neighbour that merely touches it must not be
        // listed.
        QTest::newRow("the world at 1, exactly")
            << GeoPosition{0, 0} << 1.0 << QSizeF(512, 512)
            << QList<TileKey>{{1, 0, 0}, {1, 1, 0}, {1, 0, 1}, {1, 1, 1}};
        // The world is 256 pixels wide here, so 768 pixels show it three times: one key, three
        // targets. The height of 600 is not filled, because rows do not repeat.
        QTest::newRow("wider than the world: columns wrap, no rows beyond it")
            << GeoPosition{0, 0} << 0.0 << QSizeF(768, 600)
            << QList<TileKey>{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
        // Zoom 1.5 rounds to level 2, with tiles about 181 pixels wide. The view spans 262 to 462
        // of the world, so it touches columns 1 and 2, and rows 1 and 2.
        QTest::newRow("fractional zoom draws the nearest level scaled")
            << GeoPosition{0, 0} << 1.5 << QSizeF(200, 200)
            << QList<TileKey>{{2, 1, 1}, {2, 2, 1}, {2, 1, 2}, {2, 2, 2}};
        // Level 2 has columns 0 to 3; the column east of 3 wraps round to 0.
        QTest::newRow("across the date line")
            << GeoPosition{0, 180} << 2.0 << QSizeF(100, 100)
            << QList<TileKey>{{2, 3, 1}, {2, 0, 1}, {2, 3, 2}, {2, 0, 2}};
        QTest::newRow("Almaty at 10, one tile's room")
            << GeoPosition{43.238, 76.889} << 10.0 << QSizeF(10, 10)
            << QList<TileKey>{{10, 730, 375}};
        QTest::newRow("an empty map shows nothing")
            << almaty << 12.0 << QSizeF(0, 0) << QList<TileKey>{};
    }
    void tilesCoverTheMap()
    {
        QFETCH(GeoPosition, centre);
        QFETCH(double, zoom);
        QFETCH(QSizeF, size);
        QFETCH(QList<TileKey>, keys);
        const MapViewport viewport({centre, zoom}, size);
        const QList<VisibleTile> tiles = viewport.tiles();
        QList<TileKey> shown;
        const QRectF map(QPointF(0, 0), size);
        // A tile of 256 pixels is scaled by the gap between the zoom and its whole level: at 1.5
        // that is 2^-0.5, about 181.02 pixels.
        const double side = 256 * std::exp2(zoom - MapViewport::tileZoomFor(zoom));
        for (const VisibleTile& tile : tiles) {
            shown.append(tile.key);
            QVERIFY(tile.target.intersects(map));
            QVERIFY(near(tile.target.width(), side) && near(tile.target.height(), side));
        }
        // The order counts too: row by row from the top, and from left to right within a row.
        QCOMPARE(shown, keys);
        // Every corner of the map, where the world reaches it, lies on a tile.
        const QRectF world(viewport.pointOf({webMercator::kMaxLatitude, -180}),
                           viewport.pointOf({-webMercator::kMaxLatitude, 180}));
        // Two opposite corners are tried, moved half a pixel inwards so that they do not sit on an
        // edge.
        for (const QPointF corner :
             {map.topLeft() + QPointF(0.5, 0.5), map.bottomRight() - QPointF(0.5, 0.5)}) {
            // In a map taller than the world a corner can lie above or below it, where no tile is
            // due. With 600 pixels at zoom 0 the world spans 172 to 428, so both corners are
            // skipped.
            if (size.isEmpty() || corner.y() < world.top() || corner.y() > world.bottom())
                continue;
            QVERIFY(std::any_of(tiles.cbegin(), tiles.cend(), [&](const VisibleTile& tile) {
                return tile.target.contains(corner);
            }));
        }
    }

    void dragAndZoomKeepWhatIsUnderThePointer()
    {
        const MapViewport viewport({almaty, 12.5}, QSizeF(400, 300));
        QVERIFY(near(viewport.pointOf(almaty).x(), 200) && near(viewport.pointOf(almaty).y(), 150));
        const QPointF from(120, 80);
        // The place under the pointer is remembered, then looked up in the new views: after the
        // drag it must be at the drag's end, and after the zoom still at the starting point.
        const GeoPosition grabbed = viewport.positionAt(from);
        const MapViewport dragged(viewport.dragged(from, {170, 40}), viewport.size());
        QVERIFY(near(dragged.pointOf(grabbed).x(), 170) && near(dragged.pointOf(grabbed).y(), 40));
        const MapViewport zoomed(viewport.zoomedAround(from, 14.25), viewport.size());
        QCOMPARE(zoomed.camera().zoom, 14.25);
        QVERIFY(near(zoomed.pointOf(grabbed).x(), from.x()) &&
                near(zoomed.pointOf(grabbed).y(), from.y()));
    }

    void fitShowsEveryPlaceInsideTheMargin_data()
    {
        QTest::addColumn<QList<GeoPosition>>("places");
        QTest::addColumn<QSizeF>("size");
        // Negative: the fit decides, and must be the deepest that keeps the margin.
        QTest::addColumn<double>("zoom");
        QTest::newRow("one place: the deepest allowed")
            << QList<GeoPosition>{almaty} << QSizeF(800, 600) << 16.0;
        QTest::newRow("equal places: still no deeper than 16")
            << QList<GeoPosition>{almaty, almaty, almaty} << QSizeF(800, 600) << 16.0;
        QTest::newRow("a few metres apart: held at 16")
            << QList<GeoPosition>{almaty, {43.2390, 76.8898}} << QSizeF(800, 600) << 16.0;
        // The longitudes span 31.4675 degrees, about 22.38 pixels at zoom 0. Fitting them into 800
        // - 128 = 672 pixels gives a zoom of about 4.91; the tall map has only 172 pixels and gets
        // about 2.94.
        QTest::newRow("over the country") << kazakhstan << QSizeF(800, 600) << -1.0;
        QTest::newRow("over the country, a tall map") << kazakhstan << QSizeF(300, 900) << -1.0;
        // Two margins of 64 need 128 pixels, more than this map has, so the zoom stops at 0 and
        // the margin is not checked below.
        QTest::newRow("a map smaller than its margins: the shallowest")
            << kazakhstan << QSizeF(100, 100) << 0.0;
    }
    void fitShowsEveryPlaceInsideTheMargin()
    {
        QFETCH(QList<GeoPosition>, places);
        QFETCH(QSizeF, size);
        QFETCH(double, zoom);
        // The default fit is expected to keep a margin of 64 pixels and go no deeper than zoom 16;
        // the numbers below rest on both.
        const CameraFit fit;
        const auto camera = fit.cameraFor(places, size);
        QVERIFY(camera);
        QVERIFY(camera->zoom >= 0 && camera->zoom <= 16);
        if (zoom >= 0) {
            QCOMPARE(camera->zoom, zoom);
            if (size.width() > 128 && size.height() > 128)
                QVERIFY(leastInset(MapViewport(*camera, size), places) >= 64 - 1e-6);
            return;
        }
        QVERIFY(camera->zoom > 0);
        // The fit must not round to a whole zoom, which would leave unused room around the places.
        QVERIFY(camera->zoom != std::floor(camera->zoom));
        QVERIFY(leastInset(MapViewport(*camera, size), places) >= 64 - 1e-6);
        // Any deeper and a place comes closer than the margin.
        const MapCamera deeper{camera->centre, camera->zoom + 0.01};
        // A step of 0.01 enlarges everything by about 0.7 %: in the map 800 wide, the outermost
        // places move from 336 to about 338.3 pixels off the centre, leaving an inset of about
        // 61.7.
        QVERIFY(leastInset(MapViewport(deeper, size), places) < 64);
    }

    // Without places there is nothing to centre on, so the caller gets an empty result and has to
    // check it before using the camera.
    void noPlacesNoFit() { QVERIFY(!CameraFit{}.cameraFor({}, QSizeF(800, 600))); }
};

ZT_TEST_MAIN(MapGeometryTest)
#include "MapGeometryTest.moc"
