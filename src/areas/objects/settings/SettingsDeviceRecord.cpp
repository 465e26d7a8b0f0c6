/*
 * Fetches a device's record over HTTP and softens failure for the settings dialog. The strict
 * fetch reports errors through its future, and the loader wraps it, logging them and answering
 * with an empty optional, so a caller of the loader handles one kind of absence.
 */
#include "areas/objects/settings/SettingsDeviceRecord.h"

#include "api/envelope/ErrorTextForm.h"
#include "api/http/HttpClient.h"
#include "api/http/PathSegment.h"
#include "api/http/SendAndRead.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "areas/devices/DeviceApiClients.h"
#include "areas/devices/DeviceCommands.h"
#include "areas/objects/MonitoredObject.h"

namespace zt {

QFuture<std::optional<QJsonObject>> fetchDeviceCard(const DeviceApiClients& clients,
                                                    const QString& deviceId)
{
    HttpRequest request = HttpRequest::get(QStringLiteral("noda/") + pathSegment(deviceId));
    return sendAndRead(clients.main, std::move(request),
                       [](const HttpResponse& response) -> std::optional<QJsonObject> {
                           checkDeviceResponse(response);
                           const QJsonValue body = response.json();
                           const QJsonValue data = body.toObject().value(QStringLiteral("data"));
                           // A body of {"data": {"title": "A"}} yields the inner object, while
                           // {"title": "A"} yields itself. With "data" null or a list, the whole
                           // body is returned.
                           if (data.isObject())
                               return data.toObject();
                           if (body.isObject())
                               return body.toObject();
                           return std::nullopt;
                       });
}

QFuture<std::optional<QJsonObject>> loadSettingsDeviceCard(const DeviceApiClients& clients,
                                                           const MonitoredObject& object)
{
    const QString deviceId = object.techId.trimmed();
    if (object.type == MonitoredObjectType::hub || deviceId.isEmpty())
        return readyFuture(std::optional<QJsonObject>());
    QFuture<std::optional<QJsonObject>> fetched;
    // An exception thrown before a future exists is turned into a failed future, so the
    // continuation below handles it like a failed request.
    try {
        fetched = fetchDeviceCard(clients, object.techId);
    } catch (...) {
        fetched = failedFuture<std::optional<QJsonObject>>(std::current_exception());
    }
    // Taking the future instead of its value makes this step run after a failure too; result()
    // then rethrows the error into the catch.
    return fetched.then([deviceId](QFuture<std::optional<QJsonObject>> done) {
        try {
            return done.result();
        } catch (...) {
            // Only logged: the header keeps the object's own name and fields.
            appLogger().warning(QStringLiteral("Карточка прибора ") + deviceId +
                                QStringLiteral(" не получена: ") +
                                loggedErrorText(std::current_exception()));
            return std::optional<QJsonObject>();
        }
    });
}

} // namespace zt
