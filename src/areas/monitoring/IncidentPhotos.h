#pragma once

#include "areas/monitoring/Incident.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>

namespace zt {

// The photos of the incident's object: "photos" of its first source object (hub, noda, virtual
// object), in order. Without a source object, or when "photos" is no list, there are none; an
// element that is no JSON object is left out.
QList<QJsonObject> incidentObjectPhotos(const Incident& incident);

} // namespace zt
