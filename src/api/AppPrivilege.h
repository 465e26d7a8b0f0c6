#pragma once

#include "base/Enumeration.h"

#include <QtCore/QString>

namespace zt {

// Eight privileges have a fixed order. Those at positions 0, 1, 6 and 7 gate nothing in the
// console and are only ever shown by title, so they have no value here; the rest keep their place.
ZT_ENUM(AppPrivilege, arm = 2, disarm = 3, exportJournal = 4, exportObjects = 5)

// The authority code found in the user's privilege set, plain or after "ROLE_".
QString privilegeCode(AppPrivilege privilege);

} // namespace zt
