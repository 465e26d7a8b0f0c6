#pragma once

#include "areas/company/CompanyPrivilege.h"
#include "base/ValueType.h"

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

    ZT_VALUE(CompanyRole, id, name, description, privileges);
};

} // namespace zt
