#pragma once

#include <QtCore/QStringView>

// The statuses of an incident that the console acts on, as the back end writes them; an
// incident's status is compared with them as received, case and all.
namespace zt::incident_status {

// Waiting in the queue of new incidents.
inline constexpr QStringView fresh = u"NEW";
// Taken into work by an operator.
inline constexpr QStringView takenIntoWork = u"TAKE_INTO_WORK";

} // namespace zt::incident_status
