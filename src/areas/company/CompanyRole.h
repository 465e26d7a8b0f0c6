#pragma once

#include "areas/company/CompanyPrivilege.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

// A company role with its privileges; roles offered for invitations come without privileges.
struct CompanyRole
{
    QString id;
    // The role's code, for example "HEAD_OF_PCN", or a name chosen by the company.
    QString name;
    QString description;
    QList<CompanyPrivilege> privileges;

    bool operator==(const CompanyRole&) const = default;

    QString toString() const;
};

size_t qHash(const CompanyRole& role, size_t seed = 0);

} // namespace zt
