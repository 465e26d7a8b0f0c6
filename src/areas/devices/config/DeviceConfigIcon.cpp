/*
 * Builds the upload request for one record's icon, sends it and reads the icon's address from the
 * answer, delivering failures met before sending through the returned future instead of throwing
 * them.
 */
#include "areas/devices/config/DeviceConfigIcon.h"

#include "api/http/MultipartRequest.h"
#include "api/http/SendAndRead.h"
#include "app/async/Futures.h"
#include "areas/devices/DeviceCommands.h"
#include "areas/devices/DeviceMapText.h"

#include <stdexcept>

namespace zt {

QFuture<QString> uploadConfigRecordIcon(const DeviceApiClients& clients, const QString& deviceId,
                                        DeviceConfigMode mode, int number, const QString& filePath)
{
    // Must come before the path is built: the choice below takes whatever is not zones for a
    // group, so history would otherwise go to "partitions/".
    if (mode == DeviceConfigMode::users || mode == DeviceConfigMode::history) {
        return failedFuture<QString>(std::invalid_argument("only zones and groups have icons"));
    }
    // Record 3 gives "zones/3/icon" for a zone and "partitions/3/icon" for a group.
    const QString records =
        mode == DeviceConfigMode::zones ? QStringLiteral("zones/") : QStringLiteral("partitions/");
    HttpRequest request;
    try {
        request = multipartRequest(
            "POST",
            deviceCommandPath(deviceId, records + QString::number(number) + QStringLiteral("/icon"),
                              /*makerLine=*/true),
            {}, MultipartFile{QStringLiteral("file"), filePath});
    } catch (...) {
        return failedFuture<QString>(std::current_exception());
    }
    return sendAndRead(clients.main, std::move(request), [](const HttpResponse& response) {
        // Checked first, so the body of a refusal is not searched for an icon address.
        checkDeviceResponse(response);
        return deviceKeyText(response.json().toObject().value(QStringLiteral("data")).toObject(),
                             QLatin1StringView("iconUrl"));
    });
}

} // namespace zt
