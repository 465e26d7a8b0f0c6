#pragma once

#include "api/live/LiveHandler.h"

#include <QtCore/QList>

namespace zt {

// The alerts channel's contributions as the console puts them together: the channel's own
// handlers and the session's, then each area's in the order of the list of areas (what each
// area's registration brings). The dispatch table built from them refuses a type claimed twice
// at one rank, so a console built from a faulty list stops at start.
QList<QList<LiveHandler>> consoleLiveContributions(const QList<QList<LiveHandler>>& areas);

} // namespace zt
