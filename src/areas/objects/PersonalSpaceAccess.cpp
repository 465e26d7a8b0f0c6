#include "areas/objects/PersonalSpaceAccess.h"

namespace zt {

QString personalSpaceAccessCode(PersonalSpaceAccess access)
{
    switch (access) {
    case PersonalSpaceAccess::owner:
        return QStringLiteral("OWNER");
    case PersonalSpaceAccess::invited:
        return QStringLiteral("INVITED");
    }
    return {};
}

PersonalSpaceAccess personalSpaceAccessFromCode(QStringView code)
{
    // Deliberately not trimmed: " owner" is not an owner.
    return code.toString().toUpper() == personalSpaceAccessCode(PersonalSpaceAccess::owner)
               ? PersonalSpaceAccess::owner
               : PersonalSpaceAccess::invited;
}

} // namespace zt
