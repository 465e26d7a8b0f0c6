/*
 * Builds device requests, picks the client that sends them and turns refused answers into
 * exceptions. A command's makerLine flag decides both path and client, so the two must be given
 * the same value. Commands fail with HttpFailure through checkCommandResponse, while the sleep
 * calls fail with ApiException through checkDeviceResponse; both exceptions carry the status, from
 * which describeCommandError picks the user's text.
 */
#include "areas/devices/DeviceCommands.h"

#include "api/ApiException.h"
#include "api/envelope/JsonValues.h"
#include "api/http/HttpClient.h"
#include "api/http/LoggableBody.h"
#include "api/http/PathSegment.h"
#include "api/http/SendAndRead.h"
#include "app/log/AppLogger.h"
#include "app/time/Clock.h"
#include "l10n/texts/MessageTexts.h"

namespace zt {

// For device "A7" and command "reboot" this gives "noda/A7/reboot" on the maker line and
// "api/v1/devices/A7/reboot" otherwise. Only the id is passed through pathSegment, so the command
// must already fit a path.
QString deviceCommandPath(const QString& deviceId, const QString& command, bool makerLine)
{
    const QString prefix = makerLine ? QStringLiteral("noda/") : QStringLiteral("api/v1/devices/");
    return prefix + pathSegment(deviceId) + u'/' + command;
}

QFuture<void> postDeviceCommand(const DeviceApiClients& clients, const QString& path,
                                bool makerLine, const std::optional<QJsonObject>& body)
{
    return postDeviceCommand(
        clients, body ? HttpRequest::post(path, *body) : HttpRequest::post(path), makerLine);
}

QFuture<void> postDeviceCommand(const DeviceApiClients& clients, HttpRequest request,
                                bool makerLine)
{
    HttpClient& client = makerLine ? clients.main : clients.command;
    return sendAndRead(client, std::move(request), &checkCommandResponse);
}

void checkCommandResponse(const HttpResponse& response)
{
    if (response.status >= 200 && response.status <= 299)
        return;
    // Redirects count as failures here too. The response goes along, so its status can be read
    // without parsing the message.
    throw HttpFailure(HttpFailureKind::badResponse,
                      QStringLiteral("Embrix command failed: HTTP ") +
                          QString::number(response.status),
                      response.request, response);
}

QFuture<void> syncDeviceTime(const DeviceApiClients& clients, const QString& deviceId,
                             bool makerLine, const Clock& clock)
{
    // Whole seconds, rounded down: 1999 ms gives 1.
    const qint64 seconds = clock.nowMs() / 1000;
    return postDeviceCommand(clients,
                             deviceCommandPath(deviceId, QStringLiteral("time"), makerLine),
                             makerLine, QJsonObject{{QStringLiteral("ts"), seconds}});
}

QFuture<void> fireResetDevice(const DeviceApiClients& clients, const QString& deviceId,
                              bool makerLine)
{
    return postDeviceCommand(
        clients, deviceCommandPath(deviceId, QStringLiteral("fire-reset"), makerLine), makerLine);
}

QFuture<void> rebootDevice(const DeviceApiClients& clients, const QString& deviceId, bool makerLine)
{
    return postDeviceCommand(
        clients, deviceCommandPath(deviceId, QStringLiteral("reboot"), makerLine), makerLine);
}

namespace {

// Logs first, then throws, so the refusal is on record whatever the caller does with it. The log
// prefers the server's own message and falls back to the loggable form of the body; the user's
// text has its own wording for 403 and otherwise shows the status number.
[[noreturn]] void refuseDeviceAnswer(const HttpResponse& response)
{
    const QJsonValue body = response.json();
    const std::optional<QString> server = serverMessage(body);
    appLogger().warning(QStringLiteral("✗ ") + QString::number(response.status) + u' ' +
                        response.request.url.path() + QStringLiteral(" :: ") +
                        server.value_or(loggableBody(response.body)));
    const QString text = response.status == 403
                             ? MessageTexts::requestForbidden()
                             : MessageTexts::errorPrefix() + QString::number(response.status);
    throw ApiException(response.status, text, apiErrorCode(body.toObject().value("code")), server);
}

} // namespace

// Lets anything below 400 pass, so a 304 is accepted here but refused by
// checkDeviceChangeResponse.
void checkDeviceResponse(const HttpResponse& response)
{
    if (response.status < 400)
        return;
    refuseDeviceAnswer(response);
}

void checkDeviceChangeResponse(const HttpResponse& response)
{
    if (response.status >= 200 && response.status <= 299)
        return;
    refuseDeviceAnswer(response);
}

namespace {

// Shared by enabling and cancelling, which differ in method and body and both go to the main
// client.
QString deviceSleepPath(const QString& deviceId)
{
    return QStringLiteral("noda/") + pathSegment(deviceId) + QStringLiteral("/sleep");
}

} // namespace

QFuture<void> enableDeviceSleep(const DeviceApiClients& clients, const QString& techId, int minutes)
{
    HttpRequest request = HttpRequest::put(
        deviceSleepPath(techId), QJsonObject{{QStringLiteral("durationMinutes"), minutes}});
    return sendAndRead(clients.main, request, &checkDeviceResponse);
}

QFuture<void> cancelDeviceSleep(const DeviceApiClients& clients, const QString& deviceId)
{
    return sendAndRead(clients.main, HttpRequest::del(deviceSleepPath(deviceId)),
                       &checkDeviceResponse);
}

} // namespace zt
