/*
 * Holds the picker's marker, city and lookup flags, and reports changes to the dialog through its
 * callbacks. start() places the marker and may schedule a position lookup; lookups and city
 * choices move marker and camera together, while a tap moves the marker alone. Delayed callbacks
 * check a shared open flag before they touch the session, so closing is enough to cut them off.
 */
#include "areas/objects/location/LocationPickerSession.h"

#include "app/async/Futures.h"
#include "kit/map/CityLookup.h"
#include "kit/map/KnownCities.h"
#include "kit/map/LocationService.h"

namespace zt {

LocationPickerSession::LocationPickerSession(LocationService& location,
                                             LocationPickerOpening opening,
                                             LocationPickerControls controls)
    : m_location(location), m_controls(std::move(controls))
{
    m_state.opening = std::move(opening);
    // Gives the state a real city and marker even before start(); this needs at least one known
    // city.
    m_state.city = knownCities().first();
    m_state.position = m_state.city.position;
}

LocationPickerSession::~LocationPickerSession()
{
    // Clears the flag that a lookup still in flight holds, so its callback returns before it uses
    // the destroyed session.
    close();
}

void LocationPickerSession::start()
{
    if (!isOpen())
        return;
    const LocationPickerOpening& opening = m_state.opening;
    if (m_controls.setAddressText)
        m_controls.setAddressText(opening.addressText);
    // One coordinate alone is not a place; the address then decides, as if neither were given.
    if (opening.latitude && opening.longitude) {
        m_state.position = GeoPosition{*opening.latitude, *opening.longitude};
        m_state.city = nearestCity(m_state.position);
        changed();
        return;
    }
    m_state.city = findCityInText(opening.addressText).value_or(knownCities().first());
    m_state.position = m_state.city.position;
    changed();
    if (!m_controls.afterFirstFrame)
        return;
    // The weak pointer covers both endings: it has expired if the session is gone, and points to
    // false if the session is only closed. Either way "this" stays untouched.
    m_controls.afterFirstFrame([open = std::weak_ptr<bool>(m_open), this] {
        // The dialog may have closed before it drew anything.
        if (const auto still = open.lock(); still && *still)
            getCurrentPosition();
    });
}

QFuture<void> LocationPickerSession::getCurrentPosition()
{
    if (!isOpen() || m_state.busy)
        return readyFuture();
    // Set before the request goes out, so a second call, even one made from stateChanged, returns
    // at once.
    m_state.busy = true;
    changed();
    // Unlike the first-frame step, this callback owns a share of the flag, which therefore
    // outlives the session and can be read without "this".
    return m_location.currentPosition().then(
        [this, open = m_open](const std::optional<GeoPosition>& position) {
            if (!*open)
                return;
            m_state.busy = false;
            // A failed lookup only raises the hint; marker and city stay where they were.
            m_state.locationUnavailable = !position.has_value();
            if (position) {
                m_state.position = *position;
                m_state.city = nearestCity(*position);
            }
            changed();
            if (position && m_controls.moveMapCamera)
                m_controls.moveMapCamera(*position, kLocatedZoom);
        });
}

void LocationPickerSession::selectCity(const City& city)
{
    if (!isOpen())
        return;
    m_state.city = city;
    m_state.position = city.position;
    m_state.locationUnavailable = false;
    changed();
    if (m_controls.moveMapCamera)
        m_controls.moveMapCamera(city.position, kCityZoom);
}

void LocationPickerSession::placeMarker(const GeoPosition& at)
{
    // A tap on the marker's own place changes nothing, so it causes no redraw.
    if (!isOpen() || !at.isValid() || at == m_state.position)
        return;
    // The chosen city stays as it is, even when the marker lands nearer to another one.
    m_state.position = at;
    changed();
}

void LocationPickerSession::centreOnMarker()
{
    if (isOpen() && m_controls.moveMapCamera)
        m_controls.moveMapCamera(m_state.position, kLocatedZoom);
}

ObjectLocationResult LocationPickerSession::result(const QString& addressText) const
{
    // Does not ask whether the picker is open: closing leaves the state intact, so the place can
    // still be read afterwards.
    return {addressText.trimmed(), m_state.position.latitude, m_state.position.longitude};
}

// May be called repeatedly, as the destructor does after the dialog has closed the session. There
// is no reopening.
void LocationPickerSession::close()
{
    *m_open = false;
}

void LocationPickerSession::changed()
{
    if (m_controls.stateChanged)
        m_controls.stateChanged();
}

} // namespace zt
