#pragma once

#include "areas/devices/DeviceApiClients.h"

#include <QtCore/QFuture>
#include <QtCore/QJsonObject>

#include <optional>

namespace zt {

class Clock;
struct HttpRequest;
struct HttpResponse;

// "noda/<id>/<command>" for a device of the maker's own line, else
// "api/v1/devices/<id>/<command>" on the command back end. The id is one encoded segment.
QString deviceCommandPath(const QString& deviceId, const QString& command, bool makerLine);

// POSTs on the main client for the maker's line, else on the command back end, and checks the
// answer with checkCommandResponse.
QFuture<void> postDeviceCommand(const DeviceApiClients& clients, const QString& path,
                                bool makerLine, const std::optional<QJsonObject>& body = {});
// The same for a request that carries its own query.
QFuture<void> postDeviceCommand(const DeviceApiClients& clients, HttpRequest request,
                                bool makerLine);

// Nothing for 200..299; any other status throws a bad-response HttpFailure
// "Embrix command failed: HTTP <status>" that carries the request and the whole response, so
// that a caller reads a 409's zones from its body.
void checkCommandResponse(const HttpResponse& response);

// Sends the device the current Unix time in whole seconds.
QFuture<void> syncDeviceTime(const DeviceApiClients& clients, const QString& deviceId,
                             bool makerLine, const Clock& clock);
QFuture<void> fireResetDevice(const DeviceApiClients& clients, const QString& deviceId,
                              bool makerLine);
QFuture<void> rebootDevice(const DeviceApiClients& clients, const QString& deviceId,
                           bool makerLine);

// Nothing below 400; otherwise logs the refusal and throws ApiException with
// "Insufficient rights for this action." for 403 and "Error <status>" for the rest.
void checkDeviceResponse(const HttpResponse& response);
// The same for a change the device must have taken: only 2xx passes, so a redirect or any other
// answer that took nothing is told as the failure it is.
void checkDeviceChangeResponse(const HttpResponse& response);

// PUT "noda/<techId>/sleep" {"durationMinutes": minutes} on the main client.
QFuture<void> enableDeviceSleep(const DeviceApiClients& clients, const QString& techId,
                                int minutes);
// DELETE "noda/<deviceId>/sleep" on the main client: the device wakes before its time.
QFuture<void> cancelDeviceSleep(const DeviceApiClients& clients, const QString& deviceId);

} // namespace zt
