#pragma once

#include "base/Enumeration.h"

#include <QtCore/QStringList>

namespace zt {

// The sections of the console, in navigation order.
ZT_ENUM(AppArea, monitoring, journal, objects, trash, company, tickets, map, relay)

QString areaRoute(AppArea area);
// Further route prefixes that count as the same section.
QStringList areaRoutePrefixes(AppArea area);
// The navigation label in the current language, chosen by the area's index.
QString areaLabel(AppArea area);

} // namespace zt
