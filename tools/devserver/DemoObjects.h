#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"
#include "devserver/DemoHubArming.h"
#include "devserver/DemoObjectInfo.h"
#include "devserver/DemoObjectMonitoring.h"
#include "devserver/DemoObjectSleep.h"
#include "devserver/DemoObjectsCatalog.h"
#include "devserver/DemoObjectsRequests.h"
#include "devserver/DemoRooms.h"
#include "devserver/DevServer.h"
#include "devserver/ReceivedRequest.h"

#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <optional>

namespace zt::dev {

// The unified objects list of the double: the guarded objects behind the demo incidents (the
// bank's hub h-10, the pharmacy's device n-20 and a partition of it shown as an object) and an
// offline warehouse hub, and with the demo data a few hundred generated ones after them
// (DemoObjectsCatalog). The list is filtered, searched, counted and paged as the service does;
// beside it the company's monitoring requests (DemoObjectsRequests), which the list counts.
// Its devices are put to sleep and woken through "noda/<device>/sleep" (PUT with
// {"durationMinutes"}, DELETE), per company; the rows that sleep carry "sleepUntil" and
// "sleepReason" and make the "SLEEP" filter. One generated hub goes offline and back when the
// live demo asks (flipLiveHub), heard on the alerts channel as the service tells it. An object's
// information is saved onto its row (DemoObjectInfo), and the next page carries it.
//
// A test scripts a refusal or a slow answer of the list and of the requests here; every request
// the double received is in DevServer::received().
class DemoObjects
{
    Q_DISABLE_COPY_MOVE(DemoObjects)

public:
    using Row = DemoObjectRow;

    // The object filter codes; a request category code answers the counters and no rows, as
    // the console asks for them while it shows requests.
    static const QStringList& objectFilters();
    static const QStringList& requestCategories();

    DemoObjects() : m_rows(demoRows()) {}

    // The four objects behind the demo incidents; the whole list without the demo data, and
    // what a test that counts on that small list gives setRows().
    static QList<Row> demoRows()
    {
        const auto row = [](const char* rowType, QJsonObject object, QStringList filters) {
            return Row{QJsonObject{{QStringLiteral("rowType"), QLatin1String(rowType)},
                                   {QStringLiteral("object"), object}},
                       std::move(filters)};
        };
        return {
            row("HUB",
                QJsonObject{{"id", "h-10"},
                            {"hubId", "h-10"},
                            {"hubNumber", "1001"},
                            {"facilityName", "Central bank"},
                            {"address", "Abay 10"},
                            {"contractNumber", "C-1001"},
                            {"connected", true},
                            {"status", "ARMED"},
                            {"statusName", "SECURITY_ACTIVE"}},
                {QStringLiteral("ARMED"), QStringLiteral("HAS_ALARM")}),
            row("NODA_DEVICE",
                QJsonObject{{"id", "n-20"},
                            {"deviceId", "n-20"},
                            {"nodaNumber", "2002"},
                            {"title", "Pharmacy"},
                            {"address", "Dostyk 5"},
                            {"online", true},
                            {"status", "DISARMED"},
                            {"statusName", "DISARMED"}},
                {QStringLiteral("DISARMED"), QStringLiteral("HAS_ALARM")}),
            row("VIRTUAL_OBJECT",
                QJsonObject{{"id", "v-21"},
                            {"nodaDeviceId", "n-20"},
                            {"objectNumber", "2002-1"},
                            {"title", "Pharmacy store room"},
                            {"address", "Dostyk 5"},
                            {"partitionNum", 1},
                            {"enabled", true}},
                {QStringLiteral("DISARMED")}),
            row("HUB",
                QJsonObject{
                    {"id", "h-30"},
                    {"hubId", "h-30"},
                    {"hubNumber", "3003"},
                    {"facilityName", "Warehouse"},
                    {"address", "Raiymbek 200"},
                    {"connected", false},
                    {"status", "OFFLINE"},
                    {"statusName", "OFFLINE"},
                    // The command back end cannot list this hub's devices (it answers
                    // 500): the card falls back to these.
                    {"devices", QJsonArray{QJsonObject{{"uuid", "d-31"},
                                                       {"name", "Сирена"},
                                                       {"category", "siren"},
                                                       {"room", "Склад"},
                                                       {"online", false}}}},
                    {"rooms", QJsonArray{QJsonObject{
                                  {"id", "r-30"}, {"name", "Склад"}, {"defaultRoom", true}}}}},
                {QStringLiteral("OFFLINE"), QStringLiteral("NO_CONTRACT")}),
        };
    }

    // The generated objects after the demo ones, five of them asleep besides the demo sleeps
    // (DemoObjectSleep::addDemoData), and the demo monitoring requests.
    void addDemoData();
    DemoObjectSleep& sleep() { return m_sleep; }
    DemoObjectsRequests& requests() { return m_requests; }
    // The saves of an object's information onto the rows (PUT "noda/<device>/info", POST
    // "hub/<hub>/object/edit").
    DemoObjectInfo& info() { return m_info; }
    // The monitoring switch of a hub (POST "hub/<hub>/return-monitoring", "/stop/monitor").
    DemoObjectMonitoring& monitoring() { return m_monitoring; }
    // A hub's arming and daily automation (POST "hub/<hub>/status/change", "/arm-stay-home",
    // "/disarm-stay-home", "hub/update-schedule").
    DemoHubArming& arming() { return m_arming; }
    // The rooms of the hubs' spaces, the devices in them and new devices, on the rows.
    DemoRooms& rooms() { return m_rooms; }

    // The rows every company sees (before their sleep and the live hub's state).
    void setRows(QList<Row> rows) { m_rows = std::move(rows); }
    const QList<Row>& rows() const { return m_rows; }
    // A row at the end of the list, as an object restored from the bin comes back.
    void addRow(Row row) { m_rows.append(std::move(row)); }
    // Takes the row of that object id out of the list, as a deletion does; none when unlisted.
    std::optional<Row> takeRow(const QString& objectId);

    // From now on the list, or the requests, answer 403 with an error envelope, as the service
    // answers an account whose rights were taken away; false answers again.
    void setRefusingList(bool refusing) { m_refusingList = refusing; }
    void setRefusingRequests(bool refusing) { m_refusingRequests = refusing; }
    // Each answer of the list, or of the requests, waits this long first (0: none).
    void setListDelay(int ms) { m_listDelayMs = ms; }
    // A hub's photos as its row carries them, by its device id ("hubId"): a row gets "photos"
    // when the source has a list for it.
    void setHubPhotos(std::function<std::optional<QJsonArray>(const QString& hubId)> photos)
    {
        m_hubPhotos = std::move(photos);
    }
    void setRequestsDelay(int ms) { m_requestsDelayMs = ms; }

    // The live demo's hub (DemoObjectsCatalog::liveHubObjectId) goes offline when online and
    // back when offline, in the demo company: its row follows, and the company's alerts streams
    // hear "NODA_DEVICE_STATUS" for the hub and then "OBJECTS_CHANGED". Does nothing before
    // install() and when the list has no such row. Returns whether the hub is online now.
    bool flipLiveHub();
    bool liveHubOnline() const { return !m_liveHubOffline; }

    // A command put the device in a new security state ("EXIT_DELAY", "ARMED", ...): every row
    // of the device (with a partition, only the virtual object of that partition) takes it as
    // its "status", and the demo company's alerts streams hear "NODA_DEVICE_STATUS" and then
    // "OBJECTS_CHANGED". Returns how many rows changed.
    int setDeviceStatus(const QString& deviceId, std::optional<int> partition,
                        const QString& status);

    // POST prefix + "hub/getObjects/unified", "monitoring-request/filter" and the sleep calls,
    // behind the gate. The routes refer to this object.
    void install(DevServer& server, const DemoAccess& access);

    // The rows as the company sees them: with their sleep, and in "SLEEP" while it lasts.
    QList<Row> rowsOf(const QString& companyId) const;
    // Lists a row in one company's list from now on, before the others: an object restored
    // from the bin.
    void addRow(const QString& companyId, Row row) { m_added[companyId].append(std::move(row)); }

    // The device of a row, as the console puts it in a device's path.
    static QString deviceOf(const QJsonObject& object);

    // One page of the rows for {"filter", "search", "page", "size"}; the search looks into the
    // number, name, address and device id without regard to case. The counters count every
    // filter over the rows that match the search; requestCounters is "monitoringRequests".
    // Each row goes out through shown when one is given.
    static CannedReply page(const QList<Row>& rows, const ReceivedRequest& request,
                            const QJsonObject& requestCounters = {},
                            const std::function<QJsonObject(QJsonObject)>& shown = {});

private:
    QJsonObject withHubPhotos(QJsonObject element) const;
    CannedReply sleepCall(const ReceivedRequest& request, const DemoAccess& access);
    static bool matchesSearch(const Row& row, const QString& search);

    QList<Row> m_rows;
    DemoObjectSleep m_sleep;
    DemoObjectsRequests m_requests;
    DemoObjectInfo m_info;
    DemoObjectMonitoring m_monitoring;
    DemoHubArming m_arming;
    DemoRooms m_rooms;
    QHash<QString, QList<Row>> m_added;
    QString m_prefix;
    AlertsChannel* m_alerts = nullptr;
    int m_lastJournal = 0;
    bool m_refusingList = false;
    bool m_refusingRequests = false;
    int m_listDelayMs = 0;
    std::function<std::optional<QJsonArray>(const QString&)> m_hubPhotos;
    int m_requestsDelayMs = 0;
    bool m_liveHubOffline = false;
};

} // namespace zt::dev
