#pragma once

#include "areas/devices/DeviceApiClients.h"
#include "areas/devices/config/DeviceConfigMode.h"

#include <QtCore/QFuture>
#include <QtCore/QString>

namespace zt {

// Posts the picked image as the multipart field "file" to "noda/<id>/zones/<n>/icon" (zones) or
// "noda/<id>/partitions/<n>/icon" (groups) on the main client and answers the "data"."iconUrl"
// of the answer. The file goes as picked, whatever its size or kind: the service judges it. A
// file that cannot be read fails with UploadFileUnreadable; a refusal (400 and more) as
// checkDeviceResponse throws; users have no icons (std::invalid_argument).
QFuture<QString> uploadConfigRecordIcon(const DeviceApiClients& clients, const QString& deviceId,
                                        DeviceConfigMode mode, int number, const QString& filePath);

} // namespace zt
