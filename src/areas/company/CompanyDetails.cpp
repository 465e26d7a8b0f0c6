/*
 * Copies the company profile's JSON into CompanyDetails, key by key, through the shared json
 * readers. No key is checked against another and none stops the parse, so an empty object gives
 * details with its optional texts absent. A caller that needs a field, such as the id, has to test
 * for it.
 */
#include "areas/company/CompanyDetails.h"

#include "api/envelope/JsonReaders.h"
#include "base/TextForm.h"

#include <QtCore/QJsonObject>

namespace zt {

QString CompanyDetails::toString() const
{
    return TextForm(*this).str();
}

CompanyDetails parseCompanyDetails(const QJsonObject& json)
{
    CompanyDetails details;
    details.id = json::trimmedShownOrNone(json, "id");
    details.biniin = json::trimmedShownOrNone(json, "biniin");
    details.name = json::trimmedShownOrNone(json, "name");
    details.fullName = json::trimmedShownOrNone(json, "fullName");
    details.firstName = json::trimmedShownOrNone(json, "firstName");
    details.lastName = json::trimmedShownOrNone(json, "lastName");
    details.surName = json::trimmedShownOrNone(json, "surName");
    details.email = json::trimmedShownOrNone(json, "email");
    details.clientEmail = json::trimmedShownOrNone(json, "clientEmail");
    details.techEmail = json::trimmedShownOrNone(json, "techEmail");
    details.contactPhone = json::trimmedShownOrNone(json, "contactPhone");
    details.phones = json::trimmedShownTexts(json, "phones");
    details.address = json::trimmedShownOrNone(json, "address");
    details.website = json::trimmedShownOrNone(json, "website");
    details.regNumber = json::trimmedShownOrNone(json, "regNumber");
    details.employeeCount = json::trimmedShownOrNone(json, "employeeCount");
    // The older key is read only when the first gave nothing, which includes an empty text:
    // "employeeCount" of "" with "employee_quantity" of "11—30" gives "11—30", while two filled
    // keys keep the first.
    if (!details.employeeCount)
        details.employeeCount = json::trimmedShownOrNone(json, "employee_quantity");
    details.companyType = json::trimmedShownOrNone(json, "companyType");
    // Here the key and the field differ in name: the JSON has no "Raw".
    details.companyTypeLabelRaw = json::trimmedShownOrNone(json, "companyTypeLabel");
    details.country = json::trimmedShownOrNone(json, "country");
    details.serviceRegions = json::trimmedShownTexts(json, "serviceRegions");
    details.logoUrl = json::trimmedShownOrNone(json, "logoUrl");
    return details;
}

} // namespace zt
