/*
 * Keeps the map's markers in step with a wanted list. Each call to show reuses the marker object
 * already held under a key, makes one for a new key, and lets go of those no longer wanted. m_kept
 * owns the markers by key between calls, and the map receives the same objects in the list's
 * order.
 */
#include "areas/dispatch/widgets/DispatcherMapLayer.h"

#include "areas/dispatch/widgets/AlarmMapMarker.h"
#include "areas/dispatch/widgets/TeamMapMarker.h"
#include "kit/components/Surface.h"
#include "kit/map/MapView.h"

namespace zt {

namespace {

std::shared_ptr<MapMarker> madeMarker(DispatcherMarkerKind kind)
{
    if (kind == DispatcherMarkerKind::team)
        return std::make_shared<TeamMapMarker>();
    return std::make_shared<AlarmMapMarker>(kind == DispatcherMarkerKind::task);
}

// The casts are unchecked: the marker must have been made by madeMarker for the same kind.
void giveLook(MapMarker& marker, const DispatcherMarker& wanted)
{
    const QColor colour = colourAt(wanted.colour);
    if (wanted.kind == DispatcherMarkerKind::team)
        static_cast<TeamMapMarker&>(marker).setLook(colour, wanted.label);
    else
        static_cast<AlarmMapMarker&>(marker).setLook(colour, wanted.selected);
}

} // namespace

DispatcherMapLayer::DispatcherMapLayer(MapView& map) : m_map(map) {}

void DispatcherMapLayer::show(const QList<DispatcherMarker>& markers)
{
    QHash<QString, std::shared_ptr<MapMarker>> kept;
    kept.reserve(markers.size());
    QList<std::shared_ptr<const MapMarker>> drawn;
    drawn.reserve(markers.size());
    for (const DispatcherMarker& wanted : markers) {
        // The key names the kind ("team:", "alarm:", "task:"), so a kept marker is of its kind.
        std::shared_ptr<MapMarker> marker = m_kept.take(wanted.key);
        // take removes the entry it finds, so a key listed twice gets a second marker, and
        // marker() then answers the later one.
        if (!marker) {
            marker = madeMarker(wanted.kind);
            ++m_made;
        }
        marker->setPosition({wanted.latitude, wanted.longitude});
        giveLook(*marker, wanted);
        drawn.append(marker);
        kept.insert(wanted.key, std::move(marker));
    }
    // What is still in the old hash was not asked for this time, and this assignment drops the
    // layer's hold on it.
    m_kept = std::move(kept);
    m_map.setPaintedMarkers(std::move(drawn));
}

const MapMarker* DispatcherMapLayer::marker(const QString& key) const
{
    const auto found = m_kept.constFind(key);
    return found == m_kept.cend() ? nullptr : found->get();
}

} // namespace zt
