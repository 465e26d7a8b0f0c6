#pragma once

#include "areas/objects/location/LocationPickerControls.h"
#include "areas/objects/location/LocationPickerState.h"
#include "areas/objects/location/ObjectLocationResult.h"

#include <QtCore/QFuture>

#include <memory>

namespace zt {

class LocationService;

// The object location picker while it is open: its start from the object's place or address,
// its lookup of the computer's position ("My location"), and the operator's moves of its
// marker by city and by tap. The dialog owns it and closes it
// when it closes; whatever the lookup answers after that touches neither the state nor the
// dialog.
class LocationPickerSession
{
public:
    // Where the map goes when the computer's position is found, and where "Centre on the
    // marker" takes it.
    static constexpr double kLocatedZoom = 16;
    // Where a city chosen from the list brings the map: the whole city in view.
    static constexpr double kCityZoom = 12;
    // The map's zoom when the picker opens, on the marker.
    static constexpr double kStartZoom = 15;

    // The service outlives the session.
    LocationPickerSession(LocationService& location, LocationPickerOpening opening,
                          LocationPickerControls controls);
    ~LocationPickerSession();
    LocationPickerSession(const LocationPickerSession&) = delete;
    LocationPickerSession& operator=(const LocationPickerSession&) = delete;

    const LocationPickerState& state() const { return m_state; }
    bool isOpen() const { return *m_open; }

    // When the picker opens: the address into its field; the object's own place when it has
    // both coordinates, and nothing more; else the city the address names, or the first city,
    // and a lookup of the computer's position once the first frame is drawn.
    void start();
    // The lookup of the computer's position; at once done while one runs or once closed.
    // Finished when the lookup has been taken in, or dropped because the picker closed.
    QFuture<void> getCurrentPosition();
    // The city's place for the marker and the map, and the hint of a failed lookup gone.
    void selectCity(const City& city);
    // A tap on the map: the marker goes there, the map stays. A place that is no place on the
    // earth is ignored.
    void placeMarker(const GeoPosition& at);
    // "Centre on the marker".
    void centreOnMarker();
    // What "Save location" gives: the address typed, trimmed, and the marker's place.
    ObjectLocationResult result(const QString& addressText) const;
    void close();

private:
    void changed();

    LocationService& m_location;
    LocationPickerControls m_controls;
    LocationPickerState m_state;
    // Shared with the lookup in flight, which reads it before it touches anything.
    std::shared_ptr<bool> m_open = std::make_shared<bool>(true);
};

} // namespace zt
