#pragma once

#include "areas/objects/location/LocationPickerState.h"
#include "areas/objects/location/ObjectLocationResult.h"

#include <QtCore/QByteArray>

namespace zt {

struct MonitoredObject;

// The picker as it opens on the object: its address as it stands, and its coordinates only
// when it has both and they name a place on the earth. One of the two, a NaN, an infinity, a
// text with a decimal comma or a latitude beyond ±90 or a longitude beyond ±180 is no place, so
// the picker starts from a city and looks the computer up instead.
LocationPickerOpening locationPickerOpeningOf(const MonitoredObject& object);

// The body of POST "hub/" + techId + "/object/edit" that saves a new place: the object's name,
// the address chosen, its contract and its device id as "hubId", and the coordinates as JSON
// numbers, in that order. Nothing else of the object is sent, whatever its kind.
QByteArray objectLocationBody(const MonitoredObject& object, const ObjectLocationResult& result);

} // namespace zt
