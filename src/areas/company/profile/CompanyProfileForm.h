#pragma once

#include "areas/company/CompanyProfileFields.h"
#include "areas/company/profile/CompanyVocabulary.h"
#include "base/ValueType.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace zt {

struct CompanyDetails;

// What the profile editor holds while it is open: the texts of its fields and rows as typed,
// and the two choices.
struct CompanyProfileForm
{
    QString email;
    QString fullName;
    QString director;
    QString biniin;
    QString techEmail;
    QString clientEmail;
    QString address;
    QString website;
    QString country;
    // Without the country code the rows' "+7" stands for.
    QStringList phoneRows;
    QStringList regionRows;
    // A type code in capitals.
    std::optional<QString> companyType;
    std::optional<QString> employeeCount;

    ZT_VALUE(CompanyProfileForm, email, fullName, director, biniin, techEmail, clientEmail, address,
             website, country, phoneRows, regionRows, companyType, employeeCount);
};

// The editor's first values. A phone that begins with "+7" loses it (and the blanks after it);
// any other phone stands as it is. No phone, or no region, gives one empty row.
CompanyProfileForm companyProfileForm(const CompanyDetails& details);

// The type choices: every company type in order, then the selected code when the table lacks
// it, labelled as the details label their type.
CompanyOptions companyTypeItems(const CompanyDetails& details,
                                const std::optional<QString>& selected);
// The brackets in order, then the details' own count when it is none of them.
QStringList employeeCountItems(const CompanyDetails& details);

// The fields a save sends, every one whether changed or not, in the editor's order:
// "biniin", "name", "fullName", "firstName", "lastName", "surName", "email", "clientEmail",
// "techEmail", "contactPhone", "phones", "address", "website", "regNumber", "employeeCount",
// "country", "serviceRegions", then "companyType" only when a type is chosen. Typed texts are
// trimmed; the name, the director's names and the registration number go as the details hold
// them. The phones: each row trimmed, the empty ones dropped, "+7" put before each row that
// does not already begin with "+" (a number stored with its own country code goes back as it
// came); the first is "contactPhone" (empty without one), the others "phones". Nothing is
// validated: the service decides.
CompanyProfileFields saveProfile(const CompanyDetails& details, const CompanyProfileForm& form);

} // namespace zt
