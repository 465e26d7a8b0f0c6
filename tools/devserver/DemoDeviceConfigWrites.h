#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"
#include "devserver/ReceivedRequest.h"

#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QMap>
#include <QtCore/QString>

#include <optional>

namespace zt::dev {

class DevServer;

// What the demo devices take of their zone and group editor: PUT ".../zones/<n>/config" and
// ".../partitions/<n>/config" on both back ends and on a virtual object's partition
// ("noda/virtual-objects/<id>/partition/<p>/zones/<n>/config"), each record stored as it came so
// that the next list shows it in place of the record of that number, and a noda's
// POST "noda/<id>/zones/<n>/bypass" {"on": flag}, which the zones' runtime then reports as
// "bypassed" ("bypass" there is the zone's right to one). A body that is not an object, or a bypass
// without its flag, is 400; a number that is not one is 404. A test makes a device refuse every
// write with refuseWrites.
class DemoDeviceConfigWrites
{
public:
    // The zones and groups of one list: a device's, or a virtual object's partition's.
    static QString deviceList(const QString& deviceId) { return deviceId; }
    static QString partitionList(const QString& deviceId, int partition);

    // The routes of a device under root ("<base>noda/<id>" or "<base>api/v1/devices/<id>").
    void installDevice(DevServer& server, const DemoAccess::Gate& gate, const QString& root,
                       const QString& deviceId, bool noda);
    // The zone writes of a virtual object's partition under root
    // ("<base>noda/virtual-objects/<id>/partition/<p>").
    void installPartition(DevServer& server, const DemoAccess::Gate& gate, const QString& root,
                          const QString& list);

    // The list with the stored records in place of those of the same number, and stored records
    // of numbers it lacks after it. kind is "zones" or "partitions".
    QJsonArray applied(const QString& list, const QString& kind, QJsonArray records) const;
    // The zones' runtime with the temporary bypass last set for each zone.
    QJsonArray withBypass(const QString& deviceId, QJsonArray runtime) const;

    std::optional<QJsonObject> written(const QString& list, const QString& kind, int number) const;
    std::optional<bool> bypass(const QString& deviceId, int zone) const;
    // Every write to the device's lists answers this status until it is cleared with none.
    void refuseWrites(const QString& deviceId, std::optional<int> status);

private:
    CannedReply configWrite(const QString& list, const QString& kind, const QString& rest,
                            const ReceivedRequest& request);
    CannedReply bypassWrite(const QString& deviceId, int zone, const ReceivedRequest& request);
    std::optional<CannedReply> refusal(const QString& list) const;

    // By list, then by kind and number.
    QHash<QString, QMap<QString, QMap<int, QJsonObject>>> m_written;
    QHash<QString, QMap<int, bool>> m_bypass;
    QHash<QString, int> m_refusals;
    // The device a list belongs to, for its refusals.
    QHash<QString, QString> m_devices;
};

} // namespace zt::dev
