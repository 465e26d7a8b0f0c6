#pragma once

#include "base/EnumCodes.h"

#include <QtCore/QString>
#include <QtCore/QStringView>

namespace zt {

ZT_ENUM(PersonalSpaceAccess, owner, invited)

inline constexpr auto personalSpaceAccessCodes = enumCodes<PersonalSpaceAccess>({
    {PersonalSpaceAccess::owner, "OWNER"},
    {PersonalSpaceAccess::invited, "INVITED"},
});

QString personalSpaceAccessCode(PersonalSpaceAccess access);
// Only an exact "OWNER", in any letter case, grants ownership; anything else, including a
// missing (null) code, is read as an invitation, the side with fewer rights.
PersonalSpaceAccess personalSpaceAccessFromCode(QStringView code);

} // namespace zt
