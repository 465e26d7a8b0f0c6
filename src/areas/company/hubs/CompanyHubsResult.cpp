/*
 * Turns the hub list's JSON answer into one page of rows, hubs and devices going through their own
 * parsers into the same list.
 */
#include "areas/company/hubs/CompanyHubsResult.h"

#include "api/envelope/JsonValues.h"
#include "base/TextForm.h"

#include <QtCore/QJsonObject>

namespace zt {

QString CompanyHubsResult::toString() const
{
    return TextForm(*this).str();
}

CompanyHubsResult readCompanyHubsResult(const QJsonValue& data)
{
    CompanyHubsResult page;
    if (!data.isObject())
        return page;
    const QJsonObject answer = data.toObject();
    for (const QJsonObject& hub : asMapList(answer.value(QStringLiteral("data"))))
        page.items.append(parseCompanyHubRow(hub));
    for (const QJsonObject& device : asMapList(answer.value(QStringLiteral("nodaDevices"))))
        page.items.append(parseCompanyDeviceRow(device));
    const QJsonValue total = answer.value(QStringLiteral("totalPage"));
    // An absent total keeps the struct's default, and one that looseInt cannot read gives the same
    // 1.
    if (isPresent(total))
        page.totalPages = looseInt(total).value_or(1);
    return page;
}

} // namespace zt
