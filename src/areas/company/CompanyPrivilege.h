#pragma once

#include "base/ValueType.h"

#include <QtCore/QString>

namespace zt {

// One privilege of a company role, as the rights matrix shows it.
struct CompanyPrivilege
{
    QString id;
    QString authority;
    QString title;
    // The display title of the privilege's group.
    QString type;
    // The group's code, for example "PRIVACY".
    QString typeCode;
    // The role holds this privilege.
    bool enabled = false;
    // The privilege applies to the role and is shown.
    bool enforced = true;

    ZT_VALUE(CompanyPrivilege, id, authority, title, type, typeCode, enabled, enforced);
};

} // namespace zt
