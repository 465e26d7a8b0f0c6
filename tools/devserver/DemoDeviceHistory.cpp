/*
 * Serves fixed event histories of two demo devices, page by page. install keeps the gate and adds
 * one GET route, whose handler checks the caller, picks the entries by device id through historyOf
 * and cuts out the page asked for. The entries are parsed anew for each request and nothing is
 * changed by reading them.
 */
#include "devserver/DemoDeviceHistory.h"

#include "devserver/DemoDeviceLists.h"
#include "devserver/DevServer.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

namespace zt::dev {

namespace {

// Text that does not parse, or is not an array, gives an empty array without an error, so a slip
// in the JSON below shows as an empty history.
QJsonArray arrayOf(const char* json)
{
    return QJsonDocument::fromJson(json).array();
}

// 2024-05-01 10:00:00 UTC and the hours after it, in each form a device writes a time.
const char* const kPharmacyHistory = R"([
  {"id": 1, "decodedEvent": "Тревога: зона 3 «Витрина»", "severity": "critical",
   "deviceId": "n-20", "partitionNum": 1, "zoneNum": 3, "createdAt": 1714557600000},
  {"id": 2, "event": "Low battery, sensor 7", "severity": "warning", "deviceId": "n-20",
   "partitionId": "2", "receivedAt": 1714561200},
  {"id": 3, "message": "Постановка на охрану: раздел 1", "severity": "INFO", "device": "n-20",
   "partition": 1, "dateTime": "2024-05-01T15:45:10+05:00"},
  {"id": 4, "description": "Снятие с охраны пользователем 2", "severity": "info",
   "partitionNum": 1, "zone": "—", "timestamp": "2024-05-02T08:00:00"},
  {"id": 5, "topic": "device/boot", "severity": "notice", "deviceId": "n-20", "time": 86400},
  {"id": 6, "event": "Синхронизация часов не выполнена", "severity": "error", "ts": "soon"},
  {"id": 7, "event": "Дверь склада открыта", "severity": "WARNING", "zoneNum": "5",
   "createdAt": "   ", "ts": "1714600000000"},
  {"id": 8, "decodedEvent": "Связь по GSM восстановлена", "severity": 3,
   "createdAt": "1714557600"},
  {"id": 9, "event": "Тест сирены"},
  {"id": 10, "decodedEvent": "", "event": "  ", "message": "Сработал датчик дыма",
   "severity": "CRITICAL", "deviceId": "n-20", "partitionNum": 2, "zoneNum": 8,
   "eventTime": "2024-05-01T09:15:00Z"}
])";

// Entry 22 tells its time in seconds, 1714500000, which is 2024-04-30 18:00:00 UTC, so entry 21 at
// 22:10:05 is the newer and stands first.
const char* const kAlarmButtonHistory = R"([
  {"id": 21, "event": "Нажата тревожная кнопка", "severity": "critical", "deviceId": "d-11",
   "partitionNum": 1, "zoneNum": 1, "createdAt": "2024-04-30T22:10:05Z"},
  {"id": 22, "event": "Button battery replaced", "severity": "info", "deviceId": "d-11",
   "createdAt": 1714500000}
])";

} // namespace

QJsonArray DemoDeviceHistory::historyOf(const QString& deviceId)
{
    if (deviceId == QLatin1StringView("n-20"))
        return arrayOf(kPharmacyHistory);
    if (deviceId == QLatin1StringView("d-11"))
        return arrayOf(kAlarmButtonHistory);
    return {};
}

void DemoDeviceHistory::install(DevServer& server, const DemoAccess& access)
{
    // Stored before the route is added, as the handler calls it through this object.
    m_gate = access.gate();
    server.route(
        "GET", DemoDeviceLists::commandBase + path, [this](const ReceivedRequest& request) {
            if (auto refusal = m_gate(request))
                return *refusal;
            const QString deviceId =
                request.query.queryItemValue(QStringLiteral("deviceId"), QUrl::FullyDecoded);
            // sized stays false when the size is missing or not a number; a missing page reads as
            // 0, the first.
            bool sized = false;
            const int size = request.query.queryItemValue(QStringLiteral("size")).toInt(&sized);
            const int page = request.query.queryItemValue(QStringLiteral("page")).toInt();
            const QJsonArray all = historyOf(deviceId);
            QJsonArray content;
            // Pages count from 0: page=1 and size=4 give indexes 4 to 7, the entries 5 to 8 of the
            // pharmacy. Without a positive size the whole history comes, whatever the page.
            const int first = sized && size > 0 ? page * size : 0;
            const int last = sized && size > 0 ? first + size : int(all.size());
            // The second bound shortens the last page and leaves a page past the end empty, while
            // "totalElements" still tells the full count.
            for (int index = first; index < last && index < all.size(); ++index)
                content.append(all.at(index));
            return CannedReply::json(
                200,
                QJsonObject{{"content", content}, {"totalElements", all.size()}, {"number", page}});
        });
}

} // namespace zt::dev
