/*
 * Carries a company's details into the editor's form and back into the fields of a save.
 * companyProfileForm fills the form, the two item functions supply choices that include a stored
 * value the tables do not know, and saveProfile reads the form together with the same details. The
 * details are needed again at the save because some fields sent are not taken from the form. The
 * phone code is taken off on the way in and put back on the way out, so both ends must agree on
 * it.
 */
#include "areas/company/profile/CompanyProfileForm.h"

#include "areas/company/CompanyDetails.h"
#include "base/TextForm.h"

#include <QtCore/QJsonArray>

namespace zt {

namespace profileform {

// Shared by the stripping and the restoring of phones; changing it in one direction only would
// alter stored numbers.
const QString kCountryCode = QStringLiteral("+7");

QString text(const std::optional<QString>& value)
{
    return value.value_or(QString());
}

// Turns an empty text into no choice, so the form never holds an empty string as a selected code.
std::optional<QString> nonEmpty(const QString& value)
{
    return value.isEmpty() ? std::nullopt : std::optional(value);
}

} // namespace profileform

QString CompanyProfileForm::toString() const
{
    return TextForm(*this).str();
}

CompanyProfileForm companyProfileForm(const CompanyDetails& details)
{
    using profileform::text;
    CompanyProfileForm form;
    form.email = text(details.email);
    form.fullName = text(details.fullName);
    // Joined from the separate names for display; saveProfile does not read it back and sends the
    // names from the details.
    form.director = directorFullName(details);
    form.biniin = text(details.biniin);
    form.techEmail = text(details.techEmail);
    form.clientEmail = text(details.clientEmail);
    form.address = text(details.address);
    form.website = text(details.website);
    form.country = text(details.country);
    // "+7 555" becomes "555", while "+49 555" keeps its code, which later tells saveProfile to
    // leave it alone.
    for (const QString& phone : phoneList(details))
        form.phoneRows.append(phone.startsWith(profileform::kCountryCode)
                                  ? phone.mid(profileform::kCountryCode.size()).trimmed()
                                  : phone);
    if (form.phoneRows.isEmpty())
        form.phoneRows.append(QString());
    // Copied as stored; blanks around a region are trimmed only at the save.
    form.regionRows = details.serviceRegions;
    if (form.regionRows.isEmpty())
        form.regionRows.append(QString());
    // Capitals match the codes of companyTypeLabels, so a stored "reseller" finds its entry.
    form.companyType = profileform::nonEmpty(text(details.companyType).toUpper());
    form.employeeCount = profileform::nonEmpty(text(details.employeeCount));
    return form;
}

CompanyOptions companyTypeItems(const CompanyDetails& details,
                                const std::optional<QString>& selected)
{
    CompanyOptions items = companyTypeLabels();
    // Without this entry a stored code outside the table would have no choice to stand for it. The
    // label comes from the details' type, not from the selected code.
    if (selected && !optionLabel(items, *selected))
        items.append({*selected, typeDisplayLabel(details)});
    return items;
}

QStringList employeeCountItems(const CompanyDetails& details)
{
    QStringList items = employeeCountOptions();
    const QString own = profileform::text(details.employeeCount);
    // Compared as whole text, so a stored "25" is added as a seventh choice and not fitted into
    // "11—30".
    if (!own.isEmpty() && !items.contains(own))
        items.append(own);
    return items;
}

CompanyProfileFields saveProfile(const CompanyDetails& details, const CompanyProfileForm& form)
{
    using profileform::text;
    QStringList phones;
    for (const QString& row : form.phoneRows) {
        const QString phone = row.trimmed();
        if (phone.isEmpty())
            continue;
        // The code is joined without a blank: "555" goes out as "+7555", so a number stored as "+7
        // 555" comes back without its blank. Any leading "+" counts as a country code of its own.
        phones.append(phone.startsWith(u'+') ? phone : profileform::kCountryCode + phone);
    }
    QStringList regions;
    for (const QString& row : form.regionRows) {
        // Blank rows, such as the empty one the form starts with when there is no region, are left
        // out.
        if (!row.trimmed().isEmpty())
            regions.append(row.trimmed());
    }

    CompanyProfileFields fields;
    fields.set(QStringLiteral("biniin"), form.biniin.trimmed());
    // The short name has no place in the form, so the stored one is sent back unchanged.
    fields.set(QStringLiteral("name"), text(details.name));
    fields.set(QStringLiteral("fullName"), form.fullName.trimmed());
    fields.set(QStringLiteral("firstName"), text(details.firstName));
    fields.set(QStringLiteral("lastName"), text(details.lastName));
    fields.set(QStringLiteral("surName"), text(details.surName));
    fields.set(QStringLiteral("email"), form.email.trimmed());
    fields.set(QStringLiteral("clientEmail"), form.clientEmail.trimmed());
    fields.set(QStringLiteral("techEmail"), form.techEmail.trimmed());
    fields.set(QStringLiteral("contactPhone"), phones.isEmpty() ? QString() : phones.first());
    // The first phone has already gone as the contact, so the rest start at 1; with one phone or
    // none this is an empty array.
    fields.set(QStringLiteral("phones"), QJsonArray::fromStringList(phones.mid(1)));
    fields.set(QStringLiteral("address"), form.address.trimmed());
    fields.set(QStringLiteral("website"), form.website.trimmed());
    fields.set(QStringLiteral("regNumber"), text(details.regNumber));
    // No choice is sent as an empty text, unlike the company type below, which is then left out
    // altogether.
    fields.set(QStringLiteral("employeeCount"), form.employeeCount.value_or(QString()));
    fields.set(QStringLiteral("country"), form.country.trimmed());
    fields.set(QStringLiteral("serviceRegions"), QJsonArray::fromStringList(regions));
    if (form.companyType)
        fields.set(QStringLiteral("companyType"), form.companyType->toUpper());
    return fields;
}

} // namespace zt
