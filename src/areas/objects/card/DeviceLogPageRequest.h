#pragma once

#include "api/envelope/PagedResult.h"
#include "areas/objects/MonitoredObjectType.h"
#include "base/ValueType.h"

#include <QtCore/QString>

#include <optional>

namespace zt {

struct HttpRequest;
struct HttpResponse;
struct MonitoredObject;
struct ObjectLogsTabState;

// What one page of an object's log is asked with: the page (from 0), the period as
// "yyyy-MM-ddT00:00:00" and "yyyy-MM-ddT23:59:59", and the event type.
struct DeviceLogQuery
{
    int page = 0;
    std::optional<QString> from;
    std::optional<QString> to;
    std::optional<QString> typeId;

    ZT_VALUE(DeviceLogQuery, page, from, to, typeId);
};

// The tab's page and filter.
DeviceLogQuery deviceLogQueryOf(const ObjectLogsTabState& state);

// A hub's journal comes ten to a page, a device's command log fifty, a partition's ten.
int deviceLogPageSize(MonitoredObjectType type);

// POST "journal/filter" with typeId, from and to always present ("" when unset), hubIds holding
// the hub's id, hubNumber and user "", the page and the size (10 for the log tab).
HttpRequest hubJournalPageRequest(const QString& hubId, const DeviceLogQuery& query,
                                  int size = deviceLogPageSize(MonitoredObjectType::hub));
// GET "noda/<device>/commands/logs" with page and size (50 for the log tab); from, to and typeId
// only when set and not blank.
HttpRequest deviceCommandLogPageRequest(const QString& deviceId, const DeviceLogQuery& query,
                                        int size = deviceLogPageSize(MonitoredObjectType::noda));
// GET "noda/virtual-objects/<device>/partition/<n>/commands/logs", size 10 for the log tab, the
// query as for a device.
HttpRequest
partitionCommandLogPageRequest(const QString& deviceId, int partition, const DeviceLogQuery& query,
                               int size = deviceLogPageSize(MonitoredObjectType::virtual_));
// The request of the object's kind: a hub's journal by its id, a device's log by its device id,
// a virtual object's by its device id and partition (1 when it has none).
HttpRequest deviceLogPageRequest(const MonitoredObject& object, const DeviceLogQuery& query);

// The page in the answer's "data", whatever its status: a refusal carries no page and reads as
// the empty one. Never more than asked items are kept.
JsonPage readDeviceLogPage(const HttpResponse& response, int asked);

} // namespace zt
