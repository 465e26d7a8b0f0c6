/*
 * Builds the HTTP requests for a device's settings and hands them to the shared HttpClient. A
 * request method joins its path from devicePath, and slotSegment where a slot is addressed, adds
 * the body if there is one, and passes the request to send or sendLong. The two differ only in
 * that sendLong applies m_longWrites first. The object holds nothing but the client reference and
 * those options, so calls don't depend on one another, and the answers go back to the caller
 * uninterpreted.
 */
#include "areas/devices/settings/DeviceSettingsApi.h"

#include "api/ApiClients.h"
#include "api/http/HttpClient.h"
#include "api/http/PathSegment.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonValue>
#include <QtCore/QStringList>

namespace zt {

namespace device_settings_api {

// Brings its own leading slash, so it can be appended straight to a path: 7 gives "/7". The wide
// parameter takes the int slots as well as deleteSchedule's qint64 index.
QString slotSegment(qint64 number)
{
    return QStringLiteral("/") + pathSegment(QString::number(number));
}

} // namespace device_settings_api

using device_settings_api::slotSegment;

const RequestOptions DeviceSettingsApi::longWriteOptions{.receiveTimeoutMs = 40000};

const Provider<DeviceSettingsApi> deviceSettingsApiProvider{
    "deviceSettingsApiProvider",
    [](Ref& ref) { return std::make_shared<DeviceSettingsApi>(ref.read(httpClientProvider)); }};

// The client is held by reference and must outlive this object; the options are the object's own
// copy.
DeviceSettingsApi::DeviceSettingsApi(HttpClient& client, RequestOptions longWrites)
    : m_client(client), m_longWrites(std::move(longWrites))
{
}

// Only the id is encoded. sub is appended as it stands, so it has to start with its slash and have
// its variable parts encoded already: "12" and "/rgb" give "noda/12/rgb".
QString DeviceSettingsApi::devicePath(const QString& deviceId, const QString& sub)
{
    return QStringLiteral("noda/") + pathSegment(deviceId) + sub;
}

QString DeviceSettingsApi::outputsPath(const QString& deviceId)
{
    return devicePath(deviceId, QStringLiteral("/outputs"));
}

QFuture<HttpResponse> DeviceSettingsApi::send(HttpRequest request)
{
    return m_client.send(std::move(request));
}

// The options are laid over the request just before it leaves, so the methods build their requests
// alike whichever way they send them.
QFuture<HttpResponse> DeviceSettingsApi::sendLong(HttpRequest request)
{
    return m_client.send(m_longWrites.appliedTo(std::move(request)));
}

QFuture<HttpResponse> DeviceSettingsApi::fetchOutputs(const QString& deviceId)
{
    return send(HttpRequest::get(outputsPath(deviceId)));
}

// outputNum is the device's own number counted from 0, so the output the user sees as 1 is written
// to "/outputs/0".
QFuture<HttpResponse> DeviceSettingsApi::putOutput(const QString& deviceId, const QJsonObject& body,
                                                   int outputNum)
{
    return sendLong(HttpRequest::put(outputsPath(deviceId) + slotSegment(outputNum), body));
}

// The one GET that goes through sendLong; fetchOutputs reads the same outputs path without
// "/refresh" and with the client's own options.
QFuture<HttpResponse> DeviceSettingsApi::refreshOutputsFromDevice(const QString& deviceId)
{
    return sendLong(HttpRequest::get(outputsPath(deviceId) + QStringLiteral("/refresh")));
}

QFuture<HttpResponse> DeviceSettingsApi::fetchOpvRestore(const QString& deviceId)
{
    return send(HttpRequest::get(devicePath(deviceId, QStringLiteral("/opv-restore"))));
}

QFuture<HttpResponse> DeviceSettingsApi::putOpvRestore(const QString& deviceId,
                                                       const QJsonObject& body)
{
    return sendLong(HttpRequest::put(devicePath(deviceId, QStringLiteral("/opv-restore")), body));
}

QFuture<HttpResponse> DeviceSettingsApi::fetchSchedules(const QString& deviceId)
{
    return send(HttpRequest::get(devicePath(deviceId, QStringLiteral("/schedules"))));
}

QFuture<HttpResponse> DeviceSettingsApi::putSchedule(const QString& deviceId,
                                                     const OrderedJsonObject& body, int idx)
{
    // Made without a body, which is then set as ready bytes: passing the schedule through a
    // QJsonObject would sort its keys and lose the order the caller gave.
    HttpRequest request =
        HttpRequest::put(devicePath(deviceId, QStringLiteral("/schedules") + slotSegment(idx)));
    request.body = body.bytes();
    return sendLong(std::move(request));
}

QFuture<HttpResponse> DeviceSettingsApi::deleteSchedule(const QString& deviceId, qint64 idx)
{
    return sendLong(
        HttpRequest::del(devicePath(deviceId, QStringLiteral("/schedules") + slotSegment(idx))));
}

QFuture<HttpResponse> DeviceSettingsApi::postSchedulesRefresh(const QString& deviceId)
{
    return sendLong(HttpRequest::post(devicePath(deviceId, QStringLiteral("/schedules/refresh"))));
}

// The mode is sent exactly as given, letter case included, with no check against a list of modes.
QFuture<HttpResponse> DeviceSettingsApi::postNetMode(const QString& deviceId, const QString& mode)
{
    return sendLong(HttpRequest::post(devicePath(deviceId, QStringLiteral("/net-mode")),
                                      QJsonObject{{QStringLiteral("mode"), mode}}));
}

QFuture<HttpResponse> DeviceSettingsApi::fetchSmsRecipients(const QString& deviceId)
{
    return send(HttpRequest::get(devicePath(deviceId, QStringLiteral("/sms-recipients"))));
}

QFuture<HttpResponse> DeviceSettingsApi::putSmsRecipient(const QString& deviceId,
                                                         const QJsonObject& body, int slot)
{
    return sendLong(HttpRequest::put(
        devicePath(deviceId, QStringLiteral("/sms-recipients") + slotSegment(slot)), body));
}

QFuture<HttpResponse> DeviceSettingsApi::deleteSmsRecipient(const QString& deviceId, int slot)
{
    return sendLong(HttpRequest::del(
        devicePath(deviceId, QStringLiteral("/sms-recipients") + slotSegment(slot))));
}

QFuture<HttpResponse> DeviceSettingsApi::postSmsRecipientsRefresh(const QString& deviceId)
{
    return sendLong(
        HttpRequest::post(devicePath(deviceId, QStringLiteral("/sms-recipients/refresh"))));
}

QFuture<HttpResponse> DeviceSettingsApi::postTimeZone(const QString& deviceId, int offset)
{
    return sendLong(HttpRequest::post(devicePath(deviceId, QStringLiteral("/timezone")),
                                      QJsonObject{{QStringLiteral("tz"), offset}}));
}

QFuture<HttpResponse> DeviceSettingsApi::fetchBacklight(const QString& deviceId)
{
    return send(HttpRequest::get(devicePath(deviceId, QStringLiteral("/rgb"))));
}

QFuture<HttpResponse> DeviceSettingsApi::postBacklight(const QString& deviceId,
                                                       const QJsonObject& body)
{
    // The body given here is replaced below by bytes holding the same members in another order.
    HttpRequest request = HttpRequest::post(devicePath(deviceId, QStringLiteral("/rgb")), body);
    // A map writes its keys sorted; the device reads a colour as red, green, blue, so the keys
    // go in the order the device documents, any other after them.
    static const QStringList order{QStringLiteral("enabled"),   QStringLiteral("auto"),
                                   QStringLiteral("preset"),    QStringLiteral("red"),
                                   QStringLiteral("green"),     QStringLiteral("blue"),
                                   QStringLiteral("brightness")};
    // Collects the keys in writing order: first the known ones that the body has, so a partial
    // write stays partial, then the rest.
    QStringList keys;
    for (const QString& key : order) {
        if (body.contains(key))
            keys.append(key);
    }
    // keys() comes sorted, so keys missing from the fixed order follow it alphabetically; they are
    // still sent, not dropped.
    for (const QString& key : body.keys()) {
        if (!order.contains(key))
            keys.append(key);
    }
    QByteArray ordered = "{";
    for (const QString& key : keys) {
        // A size of 1 means that only the opening brace is there, so a comma goes before each
        // member but the first.
        if (ordered.size() > 1)
            ordered += ',';
        // One member written by the JSON writer, without its braces.
        ordered += QJsonDocument(QJsonObject{{key, body.value(key)}})
                       .toJson(QJsonDocument::Compact)
                       .mid(1)
                       .chopped(1);
    }
    ordered += '}';
    // A body of blue 3, green 2 and red 1 ends up as {"red":1,"green":2,"blue":3}; an empty one as
    // {}.
    request.body = ordered;
    return sendLong(std::move(request));
}

QFuture<HttpResponse> DeviceSettingsApi::fetchPollConfig(const QString& deviceId)
{
    return send(HttpRequest::get(devicePath(deviceId, QStringLiteral("/poll-config"))));
}

QFuture<HttpResponse> DeviceSettingsApi::putPollConfig(const QString& deviceId,
                                                       qint64 intervalSeconds, bool enabled)
{
    // The one write that goes through send and so keeps the client's own time-out. The interval
    // enters the JSON as a 64-bit integer and is not narrowed on the way.
    return send(HttpRequest::put(devicePath(deviceId, QStringLiteral("/poll-config")),
                                 QJsonObject{{QStringLiteral("intervalSeconds"), intervalSeconds},
                                             {QStringLiteral("enabled"), enabled}}));
}

// Sent without a body, like the reboot below: the path alone names the command.
QFuture<HttpResponse> DeviceSettingsApi::postFireReset(const QString& deviceId)
{
    return sendLong(HttpRequest::post(devicePath(deviceId, QStringLiteral("/fire-reset"))));
}

QFuture<HttpResponse> DeviceSettingsApi::postReboot(const QString& deviceId)
{
    return sendLong(HttpRequest::post(devicePath(deviceId, QStringLiteral("/reboot"))));
}

// Unlike the other two commands this one needs a body, whose fixed "confirm" text is filled in
// here; asking the user first is left to the caller.
QFuture<HttpResponse> DeviceSettingsApi::postFactoryReset(const QString& deviceId)
{
    return sendLong(HttpRequest::post(devicePath(deviceId, QStringLiteral("/factory-reset")),
                                      QJsonObject{{QStringLiteral("confirm"), "WIPE"}}));
}

} // namespace zt
