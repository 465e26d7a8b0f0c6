#pragma once

#include "api/http/OrderedJson.h"
#include "api/http/RequestOptions.h"
#include "app/state/Provider.h"

#include <QtCore/QFuture>
#include <QtCore/QJsonObject>
#include <QtCore/QString>

namespace zt {

class HttpClient;
struct HttpResponse;

// The requests of a device's settings panels, all under "noda/<id>/" on the main REST client.
// The device id, and every slot or output number, goes into the path as one encoded segment
// (pathSegment), so no id can address another resource.
//
// Each call hands back the raw answer: the client answers every status below 500, and the
// caller counts a status of 400 or more as a failure (SettingsReply.h); 500 and above, a lost
// connection and a time-out fail the future with the client's HttpFailure.
//
// The writes that wait for the device itself to answer pass longWriteOptions; the reads of
// stored settings and the poll configuration's write keep the client's own options.
class DeviceSettingsApi
{
public:
    // A receive time-out of 40 s, in place of the client's 60 s.
    static const RequestOptions longWriteOptions;

    // A test gives other long-write options to scale the times down.
    explicit DeviceSettingsApi(HttpClient& client, RequestOptions longWrites = longWriteOptions);

    // "noda/<id>" + sub, the id encoded.
    static QString devicePath(const QString& deviceId, const QString& sub = {});
    static QString outputsPath(const QString& deviceId);

    // Outputs and the OPV output's hold and cutoff.
    QFuture<HttpResponse> fetchOutputs(const QString& deviceId);
    QFuture<HttpResponse> putOutput(const QString& deviceId, const QJsonObject& body,
                                    int outputNum);
    QFuture<HttpResponse> refreshOutputsFromDevice(const QString& deviceId);
    QFuture<HttpResponse> fetchOpvRestore(const QString& deviceId);
    // The body holds only the keys that changed.
    QFuture<HttpResponse> putOpvRestore(const QString& deviceId, const QJsonObject& body);

    // Arming schedules in their 32 slots. A scenario's body keeps the order of its keys.
    QFuture<HttpResponse> fetchSchedules(const QString& deviceId);
    QFuture<HttpResponse> putSchedule(const QString& deviceId, const OrderedJsonObject& body,
                                      int idx);
    QFuture<HttpResponse> deleteSchedule(const QString& deviceId, qint64 idx);
    QFuture<HttpResponse> postSchedulesRefresh(const QString& deviceId);

    // The modem's network type: {"mode": mode}.
    QFuture<HttpResponse> postNetMode(const QString& deviceId, const QString& mode);

    // SMS recipients in their eight slots.
    QFuture<HttpResponse> fetchSmsRecipients(const QString& deviceId);
    QFuture<HttpResponse> putSmsRecipient(const QString& deviceId, const QJsonObject& body,
                                          int slot);
    QFuture<HttpResponse> deleteSmsRecipient(const QString& deviceId, int slot);
    QFuture<HttpResponse> postSmsRecipientsRefresh(const QString& deviceId);

    // The time zone as an offset in hours: {"tz": offset}.
    QFuture<HttpResponse> postTimeZone(const QString& deviceId, int offset);

    // The backlight; a write carries only the keys it changes.
    QFuture<HttpResponse> fetchBacklight(const QString& deviceId);
    QFuture<HttpResponse> postBacklight(const QString& deviceId, const QJsonObject& body);

    // The server's poll of the device: {"intervalSeconds", "enabled"}, the client's options.
    QFuture<HttpResponse> fetchPollConfig(const QString& deviceId);
    // The interval goes as wide as the service sent it.
    QFuture<HttpResponse> putPollConfig(const QString& deviceId, qint64 intervalSeconds,
                                        bool enabled);

    // Maintenance commands; the factory reset carries {"confirm": "WIPE"}.
    QFuture<HttpResponse> postFireReset(const QString& deviceId);
    QFuture<HttpResponse> postReboot(const QString& deviceId);
    QFuture<HttpResponse> postFactoryReset(const QString& deviceId);

    const RequestOptions& longWrites() const { return m_longWrites; }

private:
    QFuture<HttpResponse> send(HttpRequest request);
    QFuture<HttpResponse> sendLong(HttpRequest request);

    HttpClient& m_client;
    RequestOptions m_longWrites;
};

extern const Provider<DeviceSettingsApi> deviceSettingsApiProvider;

} // namespace zt
