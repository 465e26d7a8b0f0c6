/*
 * Turns the service's hub and device entries into rows of one type, so that a single list can hold
 * both. The two parsers differ only in the keys they pass to the shared companyUnitRow.
 */
#include "areas/company/hubs/CompanyHubRow.h"

#include "api/envelope/JsonReaders.h"
#include "base/TextForm.h"

namespace zt {

QString CompanyHubRow::toString() const
{
    return TextForm(*this).str();
}

namespace {

CompanyHubRow companyUnitRow(const QJsonObject& entry, const char* idKey, const char* nameKey,
                             const char* numberKey)
{
    // Designated initialisers must follow the order in which CompanyHubRow declares its fields.
    return {.hubId = json::text(entry, idKey),
            .name = json::text(entry, nameKey),
            .number = json::text(entry, numberKey),
            .onMonitoring = json::isTrue(entry, "onMonitoring"),
            .underMaintenance = json::isTrue(entry, "underMaintenance")};
}

} // namespace

CompanyHubRow parseCompanyHubRow(const QJsonObject& entry)
{
    return companyUnitRow(entry, "hubId", "name", "hubNumber");
}

CompanyHubRow parseCompanyDeviceRow(const QJsonObject& entry)
{
    // A device's id lands in hubId, so the row itself does not tell which kind it came from.
    return companyUnitRow(entry, "deviceId", "title", "nodaNumber");
}

} // namespace zt
