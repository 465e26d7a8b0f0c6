/*
 * Draws a pannable map and turns mouse, wheel and keys into camera moves. Input handlers ask the
 * current viewport for a new camera and pass it to setCamera, the one place that changes m_camera:
 * it normalises the values, moves the widget markers, schedules a repaint and then tells the
 * listener. Painting also drives loading, since asking the loader for a missing tile starts its
 * download, and the loader's tileSettled signal brings the next paint. Widget markers sit in a
 * layer larger than the map, so that most small pans move a single widget.
 */
#include "kit/map/MapView.h"

#include "kit/map/CameraFit.h"
#include "kit/map/MapMarker.h"
#include "kit/map/TileLoader.h"
#include "kit/map/WebMercator.h"
#include "kit/widgets/PaintRatio.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>

#include <algorithm>
#include <cmath>

namespace zt {

namespace {
// How many levels up a missing tile looks for a coarser picture of its square.
constexpr int kFallbackLevels = 3;
// One notch of the wheel, as a fraction of a level.
constexpr double kWheelStep = 0.5;

// Whole pixels, so that neighbouring tiles meet without a seam.
QRect snapped(const QRectF& rect)
{
    // QRect's second corner is inclusive, hence the − 1 below. A tile from 10.4 to 266.4 covers
    // pixels 10 to 265, and its neighbour, starting at 266.4, begins at 266.
    const int left = int(std::floor(rect.left()));
    const int top = int(std::floor(rect.top()));
    return QRect(QPoint(left, top),
                 QPoint(int(std::floor(rect.right())) - 1, int(std::floor(rect.bottom())) - 1));
}
} // namespace

MapView::MapView(TileLoader& tiles, QWidget* parent)
    : QWidget(parent), m_tiles(tiles), m_markerLayer(new QWidget(this))
{
    // Clicks beside the markers fall through the layer to the map, as the layer takes none.
    setFocusPolicy(Qt::StrongFocus);
    // Qt then skips erasing the widget, so paintEvent has to fill the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&m_tiles, &TileLoader::tileSettled, this, [this] { update(); });
}

void MapView::moveMapCamera(const GeoPosition& centre, double zoom)
{
    // A fit still waiting for the first layout would otherwise override this newer move.
    m_pendingFit.reset();
    setCamera({centre, zoom});
}

void MapView::fitCameraToPoints(const QList<GeoPosition>& points)
{
    // Without a size there is nothing to fit into. Only the latest list is kept.
    if (!m_laidOut) {
        m_pendingFit = points;
        return;
    }
    m_pendingFit.reset();
    if (const auto camera = CameraFit{}.cameraFor(points, QSizeF(size())))
        setCamera(*camera);
}

void MapView::setBackground(const QColor& colour)
{
    m_background = colour;
    update();
}

// There is one listener at a time: a new function replaces the last, and an empty one ends the
// calls.
void MapView::setOnCameraChanged(std::function<void(const MapCamera&)> onChanged)
{
    m_onCameraChanged = std::move(onChanged);
}

// Having a function here also decides who handles input: without one, Space goes on to the base
// class, and so does a left press while dragging is off.
void MapView::setOnTap(std::function<void(const GeoPosition&)> onTap)
{
    m_onTap = std::move(onTap);
}

void MapView::addMarker(QWidget* marker, const GeoPosition& at, QPointF anchor)
{
    // Changing the parent hides a widget, so it is shown again below, once it stands in its place.
    marker->setParent(m_markerLayer);
    m_markers.append({marker, at, anchor});
    place(m_markers.last(), viewport());
    marker->show();
}

void MapView::moveMarker(QWidget* marker, const GeoPosition& at)
{
    for (Marker& each : m_markers) {
        if (each.widget == marker) {
            each.at = at;
            place(each, viewport());
        }
    }
}

void MapView::removeMarker(QWidget* marker)
{
    // This only ends the tracking: the widget is neither hidden nor deleted and remains a child of
    // the layer.
    m_markers.removeIf([marker](const Marker& each) { return each.widget == marker; });
}

void MapView::setPaintedMarkers(QList<std::shared_ptr<const MapMarker>> markers)
{
    m_painted = std::move(markers);
    update();
}

QRectF MapView::paintedMarkerBox(const MapMarker& marker) const
{
    // The same arithmetic as in drawPaintedMarkers; change both together, or the box no longer
    // matches the picture. A 40 × 50 marker anchored at {0.5, 1} starts 20 left of its place and
    // 50 above it.
    const QSizeF& size = marker.size();
    const QPointF anchor(marker.anchor().x() * size.width(), marker.anchor().y() * size.height());
    return {viewport().pointOf(marker.position()) - anchor, size};
}

void MapView::drawPaintedMarkers(QPainter& painter, const MapViewport& viewport)
{
    if (m_painted.isEmpty())
        return;
    const qreal ratio = paintPixelRatio(painter);
    const QRectF shown = rect();
    for (const auto& marker : std::as_const(m_painted)) {
        const QSizeF& size = marker->size();
        const QPointF anchor(marker->anchor().x() * size.width(),
                             marker->anchor().y() * size.height());
        const QRectF box(viewport.pointOf(marker->position()) - anchor, size);
        // Off the map: neither its picture nor its drawing is made.
        if (!box.intersects(shown))
            continue;
        painter.drawPixmap(box.topLeft(), marker->picture(ratio));
    }
}

void MapView::setCamera(MapCamera camera)
{
    // A place that is no number (NaN, infinity) leaves the camera where it is.
    if (!std::isfinite(camera.zoom) || !std::isfinite(camera.centre.latitude) ||
        !std::isfinite(camera.centre.longitude))
        return;
    camera.zoom = std::clamp(camera.zoom, kMinZoom, kMaxZoom);
    camera.centre.latitude =
        std::clamp(camera.centre.latitude, -webMercator::kMaxLatitude, webMercator::kMaxLatitude);
    // Longitudes go round: the same place, one turn further, is the same camera.
    camera.centre.longitude = std::remainder(camera.centre.longitude, 360.0);
    // An unchanged camera causes no repaint and no callback, for instance when zooming in at
    // kMaxZoom.
    if (camera == m_camera)
        return;
    // Taken before m_camera changes, as the shift is the distance between the old and the new
    // pixel of the same place.
    const MapViewport before = viewport();
    m_camera = camera;
    // At an equal zoom all places move by the same distance, so the layer can move as one. Another
    // zoom changes the distances between them, and each marker is placed anew.
    if (before.camera().zoom == camera.zoom)
        shiftMarkers(viewport().pointOf(camera.centre) - before.pointOf(camera.centre));
    else
        placeMarkers();
    update();
    // Called last, so that the listener finds the camera and the markers already up to date.
    if (m_onCameraChanged)
        m_onCameraChanged(m_camera);
}

void MapView::placeMarkers()
{
    // Set before the loop, because place subtracts it from each marker's position.
    m_layerAt = QPointF(-width(), -height());
    m_markerLayer->setGeometry(-width(), -height(), 3 * width(), 3 * height());
    const MapViewport now = viewport();
    // Widgets deleted elsewhere leave a null pointer behind; their entries are dropped here.
    m_markers.removeIf([](const Marker& each) { return each.widget.isNull(); });
    for (const Marker& marker : std::as_const(m_markers))
        place(marker, now);
}

void MapView::shiftMarkers(const QPointF& by)
{
    const QPointF at = m_layerAt + by;
    // The layer is three maps wide and covers the map while its left edge lies between −2 widths
    // and 0. For a map 800 wide it starts at −800; at −1600 its right edge just reaches the map's,
    // and further would cut markers off.
    if (at.x() > 0 || at.y() > 0 || at.x() < -2 * width() || at.y() < -2 * height()) {
        placeMarkers();
        return;
    }
    // The unrounded position is kept so that rounding does not add up: ten pans of 0.4 pixels move
    // the layer by 4, not by 0.
    m_layerAt = at;
    m_markerLayer->move(at.toPoint());
}

void MapView::place(const Marker& marker, const MapViewport& viewport)
{
    if (!marker.widget)
        return;
    const QSize size = marker.widget->size();
    const QPointF anchor(marker.anchor.x() * size.width(), marker.anchor.y() * size.height());
    // Map pixels become layer pixels by subtracting the layer's own position. With the layer at
    // −800, a marker 40 wide centred on map pixel 400 goes to 400 − 20 + 800 = 1180.
    marker.widget->move((viewport.pointOf(marker.at) - anchor - m_layerAt).toPoint());
}

void MapView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    const MapViewport now = viewport();
    const QList<VisibleTile> tiles = now.tiles();
    // All tiles share one size, so the first speaks for them. At 256 pixels they are drawn one to
    // one and need no smoothing.
    const bool scaled = !tiles.isEmpty() && std::abs(tiles.first().target.width() - 256) > 1e-6;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scaled);
    for (const VisibleTile& tile : tiles) {
        // A tile not in memory may be requested by this call; until it settles, the fallback fills
        // its square.
        const QImage image = m_tiles.tile(tile.key);
        if (!image.isNull())
            painter.drawImage(snapped(tile.target), image);
        else
            drawFallback(painter, tile.target, tile.key);
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    drawPaintedMarkers(painter, now);
}

void MapView::drawFallback(QPainter& painter, const QRectF& target, const TileKey& key)
{
    // Goes from the nearest level upwards, so the sharpest picture wins. It looks in memory only
    // and starts no requests; if nothing is found, the background stays visible.
    for (int up = 1; up <= kFallbackLevels && key.z - up >= 0; ++up) {
        const QImage coarse = m_tiles.cachedTile({key.z - up, key.x >> up, key.y >> up});
        if (coarse.isNull())
            continue;
        // The coarse tile spans parts × parts tiles of this level. For column 13 two levels up,
        // the parent is column 3 and parts is 4; 13 % 4 = 1 picks its second quarter, pixels 64 to
        // 128 of 256.
        const int parts = 1 << up;
        const double side = double(coarse.width()) / parts;
        const QRectF source((key.x % parts) * side, (key.y % parts) * side, side, side);
        painter.drawImage(snapped(target), coarse, source);
        return;
    }
}

void MapView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (size().isEmpty())
        return;
    // Set before the fit is tried, as fitCameraToPoints merely stores its points while this is
    // false.
    m_laidOut = true;
    if (m_pendingFit)
        fitCameraToPoints(*m_pendingFit);
    // Needed even if the camera stayed the same, because the layer's size and the pixel of every
    // place depend on the map's size.
    placeMarkers();
}

void MapView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || (!m_gestures.drag && !m_onTap)) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressAt = event->position();
    m_dragFrom.reset();
}

void MapView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressAt || !m_gestures.drag) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const QPointF to = event->position();
    // A hand that shakes a little while it clicks taps; it does not pan.
    if (!m_dragFrom) {
        const QPointF moved = to - *m_pressAt;
        // A move of (3, 2) is about 3.6 pixels and still counts as a tap.
        if (std::hypot(moved.x(), moved.y()) <= kTapSlop)
            return;
        // The drag starts at the press and not here, so the distance covered within the slop is
        // not lost.
        m_dragFrom = m_pressAt;
    }
    setCamera(viewport().dragged(*m_dragFrom, to));
    // The camera has already followed up to this point; the next move adds only what comes after
    // it.
    m_dragFrom = to;
}

void MapView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_pressAt || event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const QPointF at = *m_pressAt;
    const QPointF moved = event->position() - at;
    // The distance is checked again because m_dragFrom stays empty while dragging is off. A drag
    // that returns to its start is no tap.
    const bool tapped = !m_dragFrom && std::hypot(moved.x(), moved.y()) <= kTapSlop;
    // Cleared before the callback, so that the press is over whatever the callback does.
    m_pressAt.reset();
    m_dragFrom.reset();
    if (tapped && m_onTap)
        m_onTap(viewport().positionAt(at));
}

void MapView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A handled double click sets no m_pressAt, so its release is not a second tap. Otherwise the
    // base class passes it to mousePressEvent, and it counts as another press.
    if (event->button() != Qt::LeftButton || !m_gestures.doubleClickZoom) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    setCamera(viewport().zoomedAround(event->position(), m_camera.zoom + 1));
}

void MapView::wheelEvent(QWheelEvent* event)
{
    if (!m_gestures.wheelZoom || event->angleDelta().y() == 0) {
        // Left to the parent, which may scroll with it.
        event->ignore();
        return;
    }
    // A wheel notch is 120 units, so one notch gives 0.5 levels and a finer step of 30 gives
    // 0.125.
    const double levels = event->angleDelta().y() / 120.0 * kWheelStep;
    setCamera(viewport().zoomedAround(event->position(), m_camera.zoom + levels));
}

void MapView::keyPressEvent(QKeyEvent* event)
{
    const QPointF centre(width() / 2.0, height() / 2.0);
    const auto pan = [&](double dx, double dy) {
        // Dragging the content one way moves the camera the other: for Right the content slides 64
        // pixels left.
        setCamera(viewport().dragged(centre, centre - QPointF(dx, dy)));
    };
    switch (event->key()) {
    case Qt::Key_Left:
        pan(-kKeyPan, 0);
        break;
    case Qt::Key_Right:
        pan(kKeyPan, 0);
        break;
    case Qt::Key_Up:
        pan(0, -kKeyPan);
        break;
    case Qt::Key_Down:
        pan(0, kKeyPan);
        break;
    case Qt::Key_Plus:
    // On many keyboards plus shares its key with the equals sign, so it works without Shift.
    case Qt::Key_Equal:
        setCamera({m_camera.centre, m_camera.zoom + 1});
        break;
    case Qt::Key_Minus:
        setCamera({m_camera.centre, m_camera.zoom - 1});
        break;
    case Qt::Key_Space:
        if (!m_onTap) {
            QWidget::keyPressEvent(event);
            break;
        }
        m_onTap(viewport().positionAt(centre));
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace zt
