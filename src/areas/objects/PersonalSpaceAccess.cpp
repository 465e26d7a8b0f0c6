#include "areas/objects/PersonalSpaceAccess.h"

namespace zt {

QString personalSpaceAccessCode(PersonalSpaceAccess access)
{
    return personalSpaceAccessCodes.code(access);
}

PersonalSpaceAccess personalSpaceAccessFromCode(QStringView code)
{
    // Deliberately not trimmed: " owner" is not an owner.
    return personalSpaceAccessCodes.fromCode(code.toString().toUpper())
        .value_or(PersonalSpaceAccess::invited);
}

} // namespace zt
