#include "areas/company/CompanyPrivilege.h"

#include "base/TextForm.h"

namespace zt {

QString CompanyPrivilege::toString() const
{
    return TextForm("CompanyPrivilege")
        .field("id", id)
        .field("authority", authority)
        .field("title", title)
        .field("type", type)
        .field("typeCode", typeCode)
        .field("enabled", enabled)
        .field("enforced", enforced)
        .str();
}

size_t qHash(const CompanyPrivilege& privilege, size_t seed)
{
    return qHashMulti(seed, privilege.id, privilege.authority, privilege.title, privilege.type,
                      privilege.typeCode, privilege.enabled, privilege.enforced);
}

} // namespace zt
