/*
 * Supplies the fixed choices of the company profile and the texts built from a company's details.
 * The tables pair codes in capitals with labels, and optionLabel searches them for an exact code,
 * so callers bring the code to capitals first. typeDisplayLabel chains those lookups through both
 * tables; the remaining functions join names, phones and regions while leaving out empty parts.
 */
#include "areas/company/profile/CompanyVocabulary.h"

#include "areas/company/CompanyDetails.h"
#include "areas/company/texts/CompanyVocabularyTexts.h"

namespace zt {

// Besides being a list of its own, this is the second table typeDisplayLabel tries, for details
// whose type holds a legal form.
CompanyOptions legalFormLabels()
{
    using T = CompanyVocabularyTexts;
    return {{QStringLiteral("LLP"), T::llp()},
            {QStringLiteral("JSC"), T::jsc()},
            {QStringLiteral("IE"), T::ie()},
            {QStringLiteral("PRIVATE_INSTITUTION"), T::privateInstitution()},
            {QStringLiteral("STATE_INSTITUTION"), T::stateInstitution()},
            {QStringLiteral("PUBLIC_ASSOCIATION"), T::publicAssociation()},
            {QStringLiteral("PRODUCTION_COOPERATIVE"), T::productionCooperative()},
            {QStringLiteral("FARM"), T::farm()},
            {QStringLiteral("BRANCH"), T::branch()},
            {QStringLiteral("REPRESENTATIVE_OFFICE"), T::representativeOffice()},
            {QStringLiteral("OTHER"), T::other()}};
}

// "OTHER" is also a legal form; typeDisplayLabel looks here first, so this table's label wins.
CompanyOptions companyTypeLabels()
{
    using T = CompanyVocabularyTexts;
    return {{QStringLiteral("SECURITY_COMPANY"), T::securityCompany()},
            {QStringLiteral("DISTRIBUTOR"), T::distributor()},
            {QStringLiteral("RESELLER"), T::reseller()},
            {QStringLiteral("FIRE_SAFETY"), T::fireSafety()},
            {QStringLiteral("CORPORATE_CLIENT"), T::corporateClient()},
            {QStringLiteral("SYSTEM_INTEGRATOR"), T::systemIntegrator()},
            {QStringLiteral("END_USER"), T::endUser()},
            {QStringLiteral("OTHER"), T::other()}};
}

QStringList employeeCountOptions()
{
    // The dash is part of the value: a stored "1-10" with a plain hyphen matches none of these,
    // and employeeCountItems would add it as a separate choice.
    return {QStringLiteral("1—10"),   QStringLiteral("11—30"),   QStringLiteral("31—50"),
            QStringLiteral("51—100"), QStringLiteral("101—500"), QStringLiteral("501+")};
}

// The result points into options, so it is valid only while that list lives unchanged; do not pass
// a temporary list and keep the pointer.
const QString* optionLabel(const CompanyOptions& options, const QString& code)
{
    for (const auto& option : options) {
        if (option.first == code)
            return &option.second;
    }
    return nullptr;
}

QString typeDisplayLabel(const CompanyDetails& details)
{
    // A missing label and an empty one are treated alike, and both lead on to the tables.
    const QString label = details.companyTypeLabelRaw.value_or(QString());
    if (!label.isEmpty())
        return label;
    const QString type = details.companyType.value_or(QString());
    const QString code = type.toUpper();
    // Kept in a local because optionLabel returns a pointer into it, which is read on the line
    // after.
    const CompanyOptions types = companyTypeLabels();
    if (const QString* found = optionLabel(types, code))
        return *found;
    const CompanyOptions forms = legalFormLabels();
    if (const QString* found = optionLabel(forms, code))
        return *found;
    // The text as stored, not the capitals used for the lookup; empty when the details have no
    // type.
    return type;
}

QString directorFullName(const CompanyDetails& details)
{
    QStringList names;
    // The order of this list is the order of the names shown. Without a first name the others are
    // joined by a single blank.
    for (const std::optional<QString>& name :
         {details.lastName, details.firstName, details.surName}) {
        if (name && !name->isEmpty())
            names.append(*name);
    }
    return names.join(u' ');
}

QStringList phoneList(const CompanyDetails& details)
{
    const QString contact = details.contactPhone.value_or(QString());
    QStringList phones;
    if (!contact.isEmpty())
        phones.append(contact);
    for (const QString& phone : details.phones) {
        // With contact A and phones A, B, B the result is A, B, B. When there is no contact, this
        // same test drops empty entries from the list.
        if (phone != contact)
            phones.append(phone);
    }
    return phones;
}

QString countryAndRegionsText(const CompanyDetails& details)
{
    QStringList parts;
    const QString country = details.country.value_or(QString());
    if (!country.isEmpty())
        parts.append(country);
    if (!details.serviceRegions.isEmpty())
        parts.append(details.serviceRegions.join(QStringLiteral(", ")));
    // The line break appears only between two parts, so a country or a region list alone has no
    // stray empty line.
    return parts.join(u'\n');
}

} // namespace zt
