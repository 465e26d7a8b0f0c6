#include "areas/company/CompanyDetails.h"

#include "base/OptionalHash.h"
#include "base/TextForm.h"

namespace zt {

QString CompanyDetails::toString() const
{
    return TextForm("CompanyDetails")
        .field("id", id)
        .field("biniin", biniin)
        .field("name", name)
        .field("fullName", fullName)
        .field("firstName", firstName)
        .field("lastName", lastName)
        .field("surName", surName)
        .field("email", email)
        .field("clientEmail", clientEmail)
        .field("techEmail", techEmail)
        .field("contactPhone", contactPhone)
        .field("phones", phones)
        .field("address", address)
        .field("website", website)
        .field("regNumber", regNumber)
        .field("employeeCount", employeeCount)
        .field("companyType", companyType)
        .field("companyTypeLabelRaw", companyTypeLabelRaw)
        .field("country", country)
        .field("serviceRegions", serviceRegions)
        .field("logoUrl", logoUrl)
        .str();
}

size_t qHash(const CompanyDetails& details, size_t seed)
{
    // Qt has no hash for std::optional; the presence flag keeps an absent text apart from an
    // empty one, as equality does.
    const auto text = [&seed](const std::optional<QString>& value) {
        seed = qHashMulti(seed, optionalHashKey(value));
    };
    text(details.id);
    text(details.biniin);
    text(details.name);
    text(details.fullName);
    text(details.firstName);
    text(details.lastName);
    text(details.surName);
    text(details.email);
    text(details.clientEmail);
    text(details.techEmail);
    text(details.contactPhone);
    seed = qHash(details.phones, seed);
    text(details.address);
    text(details.website);
    text(details.regNumber);
    text(details.employeeCount);
    text(details.companyType);
    text(details.companyTypeLabelRaw);
    text(details.country);
    seed = qHash(details.serviceRegions, seed);
    text(details.logoUrl);
    return seed;
}

} // namespace zt
