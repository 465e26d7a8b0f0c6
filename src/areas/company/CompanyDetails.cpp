#include "areas/company/CompanyDetails.h"

#include "api/envelope/JsonValues.h"
#include "base/TextForm.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

namespace zt {

namespace {

std::optional<QString> presentText(const QJsonObject& json, const char* key)
{
    QString text = readJsonText(json.value(QLatin1String(key)));
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

} // namespace

QString CompanyDetails::toString() const
{
    return TextForm(*this).str();
}

QString readJsonText(const QJsonValue& value)
{
    QString text = value.isArray() || value.isObject() ? compactJson(value) : jsonText(value);
    text = text.trimmed();
    return text == QLatin1String("null") ? QString() : text;
}

QStringList readJsonTextList(const QJsonValue& value)
{
    QStringList texts;
    for (const QJsonValue& item : value.toArray()) {
        QString text = readJsonText(item);
        if (!text.isEmpty())
            texts.append(std::move(text));
    }
    return texts;
}

CompanyDetails parseCompanyDetails(const QJsonObject& json)
{
    CompanyDetails details;
    details.id = presentText(json, "id");
    details.biniin = presentText(json, "biniin");
    details.name = presentText(json, "name");
    details.fullName = presentText(json, "fullName");
    details.firstName = presentText(json, "firstName");
    details.lastName = presentText(json, "lastName");
    details.surName = presentText(json, "surName");
    details.email = presentText(json, "email");
    details.clientEmail = presentText(json, "clientEmail");
    details.techEmail = presentText(json, "techEmail");
    details.contactPhone = presentText(json, "contactPhone");
    details.phones = readJsonTextList(json.value(QLatin1String("phones")));
    details.address = presentText(json, "address");
    details.website = presentText(json, "website");
    details.regNumber = presentText(json, "regNumber");
    details.employeeCount = presentText(json, "employeeCount");
    if (!details.employeeCount)
        details.employeeCount = presentText(json, "employee_quantity");
    details.companyType = presentText(json, "companyType");
    details.companyTypeLabelRaw = presentText(json, "companyTypeLabel");
    details.country = presentText(json, "country");
    details.serviceRegions = readJsonTextList(json.value(QLatin1String("serviceRegions")));
    details.logoUrl = presentText(json, "logoUrl");
    return details;
}

} // namespace zt
