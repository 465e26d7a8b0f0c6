#include "areas/company/CompanyRole.h"

#include "base/TextForm.h"

namespace zt {

QString CompanyRole::toString() const
{
    return TextForm("CompanyRole")
        .field("id", id)
        .field("name", name)
        .field("description", description)
        .field("privileges", privileges)
        .str();
}

size_t qHash(const CompanyRole& role, size_t seed)
{
    return qHashMulti(seed, role.id, role.name, role.description, role.privileges);
}

} // namespace zt
