#pragma once

#include <QtCore/QHash>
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

    bool operator==(const CompanyPrivilege&) const = default;

    QString toString() const;
};

size_t qHash(const CompanyPrivilege& privilege, size_t seed = 0);

} // namespace zt
