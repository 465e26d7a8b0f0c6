#pragma once

#include "base/Enumeration.h"

namespace zt {

// The sections of the console, in navigation order. Each area's registration says which of its
// routes belong to which section; the roles say which sections a user may open.
ZT_ENUM(AppArea, monitoring, journal, objects, trash, company, tickets, map, relay)

} // namespace zt
