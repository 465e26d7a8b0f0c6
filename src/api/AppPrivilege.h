#pragma once

#include "base/EnumCodes.h"

#include <QtCore/QString>

namespace zt {

// Eight privileges have a fixed order. Those at positions 0, 1, 6 and 7 gate nothing in the
// console and are only ever shown by title, so they have no value here; the rest keep their place.
ZT_ENUM(AppPrivilege, arm = 2, disarm = 3, exportJournal = 4, exportObjects = 5)

// The authority code found in the user's privilege set, plain or after "ROLE_".
inline constexpr auto privilegeCodes = enumCodes<AppPrivilege>({
    {AppPrivilege::arm, "ARM_OBJECT"},
    {AppPrivilege::disarm, "DISARM_OBJECT"},
    {AppPrivilege::exportJournal, "EXPORT_EVENT_LOG_RECORDS"},
    {AppPrivilege::exportObjects, "EXPORT_OBJECT_DATA"},
});

QString privilegeCode(AppPrivilege privilege);

} // namespace zt
