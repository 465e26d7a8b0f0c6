#pragma once

#include "areas/monitoring/Incident.h"
#include "kit/components/Surface.h"
#include "kit/map/GeoPosition.h"

class QLabel;

namespace zt {

class AppIcon;
class MapView;
class MapZoomButton;
class ProviderScope;

// Where an incident's alarm came from: a small map with a pin on the place, its own zoom
// buttons, the address and the coordinates, and a link that opens the place in Google Maps.
// Shown only for an incident with an alarm origin (hasAlarmOrigin).
class AlarmOriginCard : public Surface
{
public:
    static constexpr double kStartZoom = 16;
    static constexpr double kMinZoom = 3;
    static constexpr double kMaxZoom = 18;
    static constexpr int kMapHeight = 190;

    // The scope outlives the card.
    AlarmOriginCard(ProviderScope& scope, const Incident& incident, QWidget* parent = nullptr);

    // The pin, the caption and the link follow the incident. Another incident than the one
    // shown centres the map on its place at the start zoom, so that the pin and the map agree
    // whatever the operator did with the last one; the same incident with a new place keeps the
    // zoom the map shows.
    void setIncident(const Incident& incident);

    const GeoPosition& position() const { return m_position; }
    // The zoom the buttons step from: the map's, however it got there.
    double zoom() const { return m_zoom; }
    MapView* map() const { return m_map; }
    MapZoomButton* zoomInButton() const { return m_zoomIn; }
    MapZoomButton* zoomOutButton() const { return m_zoomOut; }
    Surface* googleMapsLink() const { return m_link; }
    AppIcon* pin() const { return m_pin; }
    QLabel* captionLabel() const { return m_caption; }
    // The caption in full, before it is cut to two lines.
    const QString& captionText() const { return m_captionText; }

    static QString captionFor(const Incident& incident, const GeoPosition& position);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void step(double by);
    void showZoom();
    void showCaption();

    ProviderScope& m_scope;
    QString m_incidentId;
    GeoPosition m_position;
    double m_zoom = kStartZoom;
    QString m_captionText;
    MapView* m_map;
    AppIcon* m_pin;
    MapZoomButton* m_zoomIn;
    MapZoomButton* m_zoomOut;
    Surface* m_link;
    QLabel* m_caption;
};

} // namespace zt
