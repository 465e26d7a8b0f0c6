/*
 * Checks the markers that the map paints itself, as opposed to marker widgets, by reading single
 * pixels of the grabbed map. The markers are boxes of one flat colour, and a frame gives every
 * test the same white map on which no tile ever appears, so a coloured pixel can come only from a
 * marker. Tests put markers on their places, hand the whole list to the map, and where needed ask
 * the map for a marker's box to know where to look.
 */
#include "app/state/ProviderScope.h"
#include "kit/map/MapMarker.h"
#include "kit/map/MapTileSource.h"
#include "kit/map/MapView.h"
#include "kit/map/TileLoader.h"
#include "support/RefusingPort.h"
#include "support/TestMain.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>

using namespace zt;
using namespace zt::testing;

namespace {

const GeoPosition kPaintedCentre{43.2389, 76.8897};

// A square of one colour: its picture tells where the map drew it.
class SquareMarker : public MapMarker
{
public:
    SquareMarker(QColor colour, QPointF anchor)
        : MapMarker(QSizeF(20, 10), anchor), m_colour(colour)
    {
    }
    // The map keeps a made picture until the marker says its look has changed, so a new colour
    // alone would leave the old picture on the map.
    void recolour(QColor colour)
    {
        m_colour = colour;
        lookChanged();
    }

protected:
    void draw(QPainter& painter) const override
    {
        painter.fillRect(QRectF(QPointF(), size()), m_colour);
    }

private:
    QColor m_colour;
};

// A map of 300 × 200 over Almaty whose tiles never come (nothing listens on their port), so
// that only the markers are drawn over the background.
struct PaintedFrame
{
    PaintedFrame()
    {
        auto source = std::make_shared<MapTileSource>(buildMapTileSource({}));
        source->urlTemplate =
            QStringLiteral("http://127.0.0.1:%1/{z}/{x}/{y}.png").arg(refusing.port());
        source->cacheFolder = cache.path();
        scope = std::make_unique<ProviderScope>(
            QList<ProviderOverride>{mapTileSourceProvider.overrideWithValue(source)});
        map = std::make_unique<MapView>(scope->read(tileLoaderProvider));
        map->setBackground(Qt::white);
        map->moveMapCamera(kPaintedCentre, 12);
        map->resize(300, 200);
        map->show();
    }

    QColor pixelAt(QPointF point) const
    {
        // Each call grabs, and so paints, the map anew, so changes made just before are seen.
        return map->grab().toImage().pixelColor(point.toPoint());
    }

    // Members go in reverse order of declaration: the map first, then the scope whose loader it
    // was given, then the folder and the port.
    RefusingPort refusing;
    QTemporaryDir cache;
    std::unique_ptr<ProviderScope> scope;
    std::unique_ptr<MapView> map;
};

} // namespace

class PaintedMarkersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aMarkerStandsWithItsAnchorOnItsPlace_data()
    {
        QTest::addColumn<QPointF>("anchor");
        QTest::newRow("bottom centre") << QPointF(0.5, 1.0);
        QTest::newRow("centre") << QPointF(0.5, 0.5);
    }
    void aMarkerStandsWithItsAnchorOnItsPlace()
    {
        QFETCH(QPointF, anchor);
        PaintedFrame f;
        auto marker = std::make_shared<SquareMarker>(Qt::red, anchor);
        marker->setPosition(kPaintedCentre);
        f.map->setPaintedMarkers({marker});
        const QRectF box = f.map->paintedMarkerBox(*marker);
        const QPointF centre(150, 100);
        // The box is 20 × 10. With the anchor at the bottom centre it starts at (150 − 10, 100 −
        // 10) = (140, 90); with the anchor in the centre, at (140, 95).
        QCOMPARE(box.topLeft() + QPointF(anchor.x() * 20, anchor.y() * 10), centre);
        QCOMPARE(f.pixelAt(box.center()), QColor(Qt::red));
        QCOMPARE(f.pixelAt(box.topLeft() - QPointF(2, 2)), QColor(Qt::white));
    }

    void laterMarkersAreDrawnOverEarlierOnes()
    {
        PaintedFrame f;
        auto below = std::make_shared<SquareMarker>(Qt::red, QPointF(0.5, 0.5));
        auto above = std::make_shared<SquareMarker>(Qt::blue, QPointF(0.5, 0.5));
        below->setPosition(kPaintedCentre);
        above->setPosition(kPaintedCentre);
        f.map->setPaintedMarkers({below, above});
        QCOMPARE(f.pixelAt({150, 100}), QColor(Qt::blue));
        // The same markers in the other order: the list decides what lies on top, not which marker
        // was made first.
        f.map->setPaintedMarkers({above, below});
        QCOMPARE(f.pixelAt({150, 100}), QColor(Qt::red));
    }

    // A marker's picture is made once for its look: a pan, a repaint or a move makes none; a new
    // look makes one; a marker off the map makes none at all.
    void picturesAreMadeOncePerLook()
    {
        PaintedFrame f;
        auto shown = std::make_shared<SquareMarker>(Qt::red, QPointF(0.5, 0.5));
        auto away = std::make_shared<SquareMarker>(Qt::green, QPointF(0.5, 0.5));
        shown->setPosition(kPaintedCentre);
        // Far outside the 300 × 200 map at zoom 12, so its picture is never needed.
        away->setPosition({-33.86, 151.21});
        f.map->setPaintedMarkers({shown, away});
        f.map->grab();
        f.map->moveMapCamera({kPaintedCentre.latitude + 0.01, kPaintedCentre.longitude}, 12);
        f.map->grab();
        shown->setPosition({kPaintedCentre.latitude + 0.005, kPaintedCentre.longitude});
        f.map->setPaintedMarkers({shown, away});
        f.map->grab();
        // Three grabs, with a pan and a move of the marker between them, share one picture.
        QCOMPARE(shown->picturesMade(), 1);
        QCOMPARE(away->picturesMade(), 0);
        shown->recolour(Qt::blue);
        // No list is handed over again; the grab in this call makes the second picture.
        QCOMPARE(f.pixelAt(f.map->paintedMarkerBox(*shown).center()), QColor(Qt::blue));
        QCOMPARE(shown->picturesMade(), 2);
    }

    void aPanMovesTheMarkersWithTheMap()
    {
        PaintedFrame f;
        auto marker = std::make_shared<SquareMarker>(Qt::red, QPointF(0.5, 0.5));
        marker->setPosition(kPaintedCentre);
        f.map->setPaintedMarkers({marker});
        const QRectF before = f.map->paintedMarkerBox(*marker);
        QTest::keyClick(f.map.get(), Qt::Key_Right);
        const QRectF after = f.map->paintedMarkerBox(*marker);
        // The view goes east, so the marker's box goes left by one key step.
        QVERIFY(std::abs(before.left() - after.left() - MapView::kKeyPan) < 0.5);
        QCOMPARE(f.pixelAt(after.center()), QColor(Qt::red));
    }

    // The painted markers take no clicks: a drag that starts on one pans the map.
    void markersTakeNoClicks()
    {
        PaintedFrame f;
        auto marker = std::make_shared<SquareMarker>(Qt::red, QPointF(0.5, 0.5));
        marker->setPosition(kPaintedCentre);
        f.map->setPaintedMarkers({marker});
        QTest::mousePress(f.map.get(), Qt::LeftButton, {}, QPoint(150, 100));
        QTest::mouseMove(f.map.get(), QPoint(100, 100));
        QTest::mouseRelease(f.map.get(), Qt::LeftButton, {}, QPoint(100, 100));
        // Dragging 50 pixels left brings places further east to the middle, so the longitude
        // grows.
        QVERIFY(f.map->camera().centre.longitude > kPaintedCentre.longitude);
    }
};

ZT_TEST_MAIN(PaintedMarkersTest)
#include "PaintedMarkersTest.moc"
