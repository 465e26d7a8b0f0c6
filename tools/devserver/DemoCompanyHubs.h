#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"

#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonValue>
#include <QtCore/QString>

#include <optional>

namespace zt::dev {

class DevServer;

// The company's own hubs and devices, to a signed-in caller:
// - POST "hub/statuses": the hub status dictionary, {"data": [{"id", "name"}, …]}, the four
//   statuses of DemoHubArming::statusesOf.
// - POST "company/hubs" with {"statusIds", "isUnderMaintenance", "page", "size", "search"}: the
//   caller's company's units whose name or number contains the search (any letter case), only
//   those under maintenance for true, only the others for false, every one for null. The hubs
//   and the devices are paged alike ("size" of each on a page) and answered as
//   {"data": {"data": [hubs], "nodaDevices": [devices], "totalPage": n}}, n the larger of the
//   two page counts and at least 1.
// With the demo data Zorvel Security (c-100) has 180 hubs (ch-001 … ch-180, numbered H-1001 …
// H-1180, named after eight places in turn) and 24 devices (cd-001 … cd-024, sensors, sirens and
// keypads, numbered N-2001 …), so the list has four pages, the last of 30 hubs; every fifth unit
// is under maintenance and every seventh off monitoring. Steppe Guard (c-200) has three hubs and
// a device, answered without "totalPage". A test may refuse either call or answer the dictionary
// with another "data".
class DemoCompanyHubs
{
    Q_DISABLE_COPY_MOVE(DemoCompanyHubs)

public:
    DemoCompanyHubs() = default;

    void addDemoData();
    // Replaces a company's units; a test gives its own entries.
    void setUnits(const QString& companyId, QJsonArray hubs, QJsonArray devices);
    // Every later "company/hubs" call is answered so until cleared.
    void setRefusal(std::optional<CannedReply> refusal) { m_refusal = std::move(refusal); }
    // Every later "hub/statuses" call is answered so until cleared.
    void setStatusesReply(std::optional<CannedReply> reply) { m_statusesReply = std::move(reply); }

    void install(DevServer& server, const DemoAccess& access);

    // One entry as the service lists it.
    static QJsonObject hub(const QString& hubId, const QString& name, const QString& number,
                           bool onMonitoring, bool underMaintenance);
    static QJsonObject device(const QString& deviceId, const QString& title, const QString& number,
                              const QString& hubId, bool onMonitoring, bool underMaintenance);

private:
    CannedReply listUnits(const ReceivedRequest& request, const DemoCaller& caller) const;

    QHash<QString, QJsonArray> m_hubs;
    QHash<QString, QJsonArray> m_devices;
    std::optional<CannedReply> m_refusal;
    std::optional<CannedReply> m_statusesReply;
};

} // namespace zt::dev
