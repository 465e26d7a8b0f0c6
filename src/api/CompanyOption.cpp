#include "api/CompanyOption.h"

#include "base/OptionalHash.h"
#include "base/TextForm.h"

namespace zt {

QString CompanyOption::toString() const
{
    return TextForm("CompanyOption")
        .field("companyId", companyId)
        .field("companyName", companyName)
        .field("companyLogoUrl", companyLogoUrl)
        .field("current", current)
        .field("personal", personal)
        .str();
}

size_t qHash(const CompanyOption& option, size_t seed)
{
    return qHashMulti(seed, option.companyId, option.companyName,
                      optionalHashKey(option.companyLogoUrl), option.current, option.personal);
}

} // namespace zt
