#pragma once

#include "kit/map/City.h"

#include <QtCore/QList>

namespace zt {

// The cities of Kazakhstan a map of an object starts from when the object has no place yet.
// The order matters: the first is the default, and every lookup takes the earliest match.
const QList<City>& knownCities();

} // namespace zt
