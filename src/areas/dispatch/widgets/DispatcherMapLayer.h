#pragma once

#include "areas/dispatch/DispatcherMarkers.h"

#include <QtCore/QHash>
#include <QtCore/QString>

#include <memory>

namespace zt {

class MapMarker;
class MapView;

// The dispatcher's markers on a map. Each build hands it the markers the state gives; it keeps
// one painted marker per key and changes its place and look, so that a position update moves a
// marker rather than making one, and a marker whose look stays is not drawn again. Markers
// whose key left the state go.
class DispatcherMapLayer
{
public:
    // The map outlives the layer.
    explicit DispatcherMapLayer(MapView& map);

    void show(const QList<DispatcherMarker>& markers);

    // The marker of the key as the last build left it, or null.
    const MapMarker* marker(const QString& key) const;
    // How many markers the layer has made since it began: a test of reuse.
    int markersMade() const { return m_made; }

private:
    MapView& m_map;
    QHash<QString, std::shared_ptr<MapMarker>> m_kept;
    int m_made = 0;
};

} // namespace zt
