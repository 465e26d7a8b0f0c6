/*
 * Splits a device status message into its payload, device id and status text.
 */
#include "areas/devices/DeviceStatusReport.h"

#include "api/envelope/JsonReaders.h"
#include "areas/devices/LiveMessageReading.h"
#include "base/TextForm.h"

namespace zt {

DeviceStatusReport DeviceStatusReport::read(const QJsonObject& message)
{
    DeviceStatusReport report;
    // Comes first, because the id and the status are both looked up in this payload.
    report.payload = deviceStatusPayload(message);
    report.device = payloadDeviceId(report.payload, message);
    report.status = json::text(report.payload, "status");
    return report;
}

QString DeviceStatusReport::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
