#pragma once

#include "base/Enumeration.h"

#include <QtCore/QStringView>

namespace zt {

// The security state of a guarded object as the status icon shows it; labels, icons and
// colours are tabled in this order.
ZT_ENUM(SecurityStatusView, armed, disarmed, nightMode, partlyArmed, exitDelay, entryDelay,
        disarmedDelay, alarm, fire, sleep, offline, online, unknown)

// The state a device, partition or object reports, in any of the spellings the hubs and the
// service use for it (case and "-" or "_" do not matter), matched as a whole text; a word of
// none of them is unknown, and a text that is not empty leaves one warning in the log, once.
SecurityStatusView parseSecurityStatus(QStringView code);

} // namespace zt
