#pragma once

#include "areas/devices/EngineerAssignment.h"
#include "areas/devices/access/CompanyEngineer.h"

#include <QtCore/QFuture>
#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

class HttpClient;
struct HttpResponse;

// Nothing for a status of 200..299 whose body has no "code", or a null or numeric 0 one.
// Otherwise logs "✗ <status> <path> code=<code> :: <message>" and throws
// EngineerRequestException: "Insufficient rights for this action." for 403, "The data was not
// found on the server." for 404, "Error (<status>)." for any other status.
void checkEngineerResponse(const HttpResponse& response);

// The engineers of a device, on the main client. The device id and the e-mail are one encoded
// query value each.
class DeviceEngineersApi
{
public:
    explicit DeviceEngineersApi(HttpClient& main);

    // GET "noda/engineer?deviceId=": the maps of "data" when it is a list, else none. An answer
    // outside 2xx is a refusal, not a device without engineers: logged and thrown as
    // EngineerRequestException.
    QFuture<QList<EngineerAssignment>> fetchDeviceEngineers(const QString& deviceId);
    // GET "noda/engineer/company", read and refused as the device's list.
    QFuture<QList<CompanyEngineer>> fetchCompanyEngineers();
    // POST "noda/engineer/assign" {"email", "deviceId"}, checked with checkEngineerResponse.
    QFuture<void> postEngineerAssignment(const QString& deviceId, const QString& email);
    // DELETE "noda/engineer/assign?deviceId=&email=", checked with checkEngineerResponse.
    QFuture<void> deleteEngineerAssignment(const QString& deviceId, const QString& email);

private:
    HttpClient& m_main;
};

} // namespace zt
