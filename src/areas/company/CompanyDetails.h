#pragma once

#include "base/ValueType.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

class QJsonObject;

namespace zt {

// The current company's profile as the back end returns it. A text the profile lacks stays
// absent, which its text form shows as null.
struct CompanyDetails
{
    std::optional<QString> id;
    // Business or individual identification number.
    std::optional<QString> biniin;
    std::optional<QString> name;
    std::optional<QString> fullName;
    // The director's names.
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    std::optional<QString> surName;
    std::optional<QString> email;
    std::optional<QString> clientEmail;
    std::optional<QString> techEmail;
    std::optional<QString> contactPhone;
    QStringList phones;
    std::optional<QString> address;
    std::optional<QString> website;
    std::optional<QString> regNumber;
    // A text: the profile stores brackets such as "11—30", not a count.
    std::optional<QString> employeeCount;
    std::optional<QString> companyType;
    std::optional<QString> companyTypeLabelRaw;
    std::optional<QString> country;
    QStringList serviceRegions;
    std::optional<QString> logoUrl;

    ZT_VALUE(CompanyDetails, id, biniin, name, fullName, firstName, lastName, surName, email,
             clientEmail, techEmail, contactPhone, phones, address, website, regNumber,
             employeeCount, companyType, companyTypeLabelRaw, country, serviceRegions, logoUrl);
};

// No key is required: every text is read by json::trimmedShownOrNone (a list or an object as
// compact JSON, trimmed), and one that reads empty or "null" stays absent. The number of
// employees comes from "employeeCount", or from "employee_quantity" where older records keep it.
CompanyDetails parseCompanyDetails(const QJsonObject& json);

} // namespace zt
