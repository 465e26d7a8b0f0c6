#pragma once

#include "kit/map/GeoPosition.h"
#include "kit/map/MapCamera.h"
#include "kit/map/MapGestures.h"
#include "kit/map/MapViewport.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace zt {

class MapMarker;
class TileLoader;

// A slippy map of web tiles with widgets pinned to places on it. It is also its own
// controller: moveMapCamera and fitCameraToPoints move the camera at once, as a program does,
// not as a gesture. Either may be called before the map has its size: the move takes effect
// at once, a fit waits for the first layout, and neither is lost. The map never rotates.
// With the focus, the arrow keys pan it and + and − zoom it. A click that does not drag is a
// tap on the place under it; with the focus, Space taps the place in the centre.
class MapView : public QWidget
{
public:
    static constexpr double kMinZoom = 0;
    // Past the tile server's deepest level its tiles are scaled.
    static constexpr double kMaxZoom = 22;
    // How far an arrow key pans, in logical pixels.
    static constexpr double kKeyPan = 64;
    // How far the pointer may move between press and release for the click to be a tap rather
    // than the start of a drag, in logical pixels.
    static constexpr double kTapSlop = 4;

    // The tiles outlive the map.
    explicit MapView(TileLoader& tiles, QWidget* parent = nullptr);

    const MapCamera& camera() const { return m_camera; }
    // The zoom is held within kMinZoom…kMaxZoom.
    void moveMapCamera(const GeoPosition& centre, double zoom);
    // Every point at least 64 px inside each edge, at a zoom within 0…16, fractional.
    void fitCameraToPoints(const QList<GeoPosition>& points);
    // Has had a size from a layout or a show; until then a fit waits.
    bool isLaidOut() const { return m_laidOut; }
    MapViewport viewport() const { return {m_camera, QSizeF(size())}; }

    void setGestures(const MapGestures& gestures) { m_gestures = gestures; }
    const MapGestures& gestures() const { return m_gestures; }
    // Under and around the tiles, and where a tile is missing.
    void setBackground(const QColor& colour);
    // After every change of the camera, whoever made it.
    void setOnCameraChanged(std::function<void(const MapCamera&)> onChanged);
    // After every tap, with the place tapped; the camera stays where it is.
    void setOnTap(std::function<void(const GeoPosition&)> onTap);

    // The map takes the widget as its child and keeps the widget's anchor, a point given as a
    // fraction of its size ({0.5, 1} is its bottom centre), on the place.
    void addMarker(QWidget* marker, const GeoPosition& at, QPointF anchor = {0.5, 1.0});
    void moveMarker(QWidget* marker, const GeoPosition& at);
    void removeMarker(QWidget* marker);

    // The painted markers, drawn over the tiles in this order (a later one over an earlier one)
    // and under the widget markers; they take no clicks. The map shares them with whoever keeps
    // them between builds, and draws what they say at each paint.
    void setPaintedMarkers(QList<std::shared_ptr<const MapMarker>> markers);
    const QList<std::shared_ptr<const MapMarker>>& paintedMarkers() const { return m_painted; }
    // Where the marker's box lies on the map now, in the map's logical pixels.
    QRectF paintedMarkerBox(const MapMarker& marker) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Marker
    {
        QPointer<QWidget> widget;
        GeoPosition at;
        QPointF anchor;
    };

    void setCamera(MapCamera camera);
    // Lays the marker layer over the map again and every marker on it.
    void placeMarkers();
    // Shifts the marker layer as far as the places on the map moved, or lays it out again when
    // it would leave the map uncovered.
    void shiftMarkers(const QPointF& by);
    void place(const Marker& marker, const MapViewport& viewport);
    void drawFallback(QPainter& painter, const QRectF& target, const TileKey& key);
    void drawPaintedMarkers(QPainter& painter, const MapViewport& viewport);

    TileLoader& m_tiles;
    MapCamera m_camera;
    MapGestures m_gestures;
    QColor m_background{0xE0, 0xE0, 0xE0};
    std::function<void(const MapCamera&)> m_onCameraChanged;
    std::function<void(const GeoPosition&)> m_onTap;
    // The markers' parent: a pan moves it as one, not each of the markers. It reaches a map's
    // width and height past each edge, so that a pan of up to that much needs nothing else.
    QWidget* m_markerLayer;
    // Where the layer stands, before it is rounded to whole pixels.
    QPointF m_layerAt;
    QList<Marker> m_markers;
    QList<std::shared_ptr<const MapMarker>> m_painted;
    std::optional<QList<GeoPosition>> m_pendingFit;
    // Where the left button went down, while it is down, and where a drag has brought it.
    std::optional<QPointF> m_pressAt;
    std::optional<QPointF> m_dragFrom;
    bool m_laidOut = false;
};

} // namespace zt
