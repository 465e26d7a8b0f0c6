/*
 * Derives from an incident what its object is called, which kind of source raised it, which device
 * and partition it belongs to and which key its contacts are found under. It also keeps incident
 * lists newest first, both by sorting a whole list and by inserting into a sorted one. The two
 * ways share one key, the creation time in milliseconds, and must agree on equal times, or a live
 * insert would land on another row than a reload.
 */
#include "areas/monitoring/IncidentObject.h"

#include "api/envelope/JsonReaders.h"
#include "api/envelope/JsonValues.h"
#include "areas/monitoring/Incident.h"
#include "base/IsoInstant.h"

#include <QtCore/QJsonArray>

#include <algorithm>
#include <cmath>

#include <algorithm>
#include <vector>

namespace zt {

namespace {

// True only when the hub stands alone. With a noda or virtual object beside it, incidentDeviceId
// takes the device from that one, although incidentSourceKind still answers "hub".
bool isHubSourced(const Incident& incident)
{
    return incident.hub && !incident.noda && !incident.virtualObject;
}

std::optional<QString> hubDeviceId(const QJsonObject& hub)
{
    // The first device decides if it is an object, even when it has no id. The hub's own ids are
    // used only when the list is empty, missing or starts with something else.
    const QJsonArray devices = hub.value(QStringLiteral("devices")).toArray();
    if (!devices.isEmpty() && devices.first().isObject())
        return json::textOrNone(devices.first().toObject(), "id");
    return json::textOrNone(hub, {"hubId", "id"});
}

// This pair of overloads lets the sort and insert templates below work on whole incidents and on
// rows alike.
qint64 createdMs(const Incident& incident)
{
    return incidentCreatedMs(incident);
}

// A row has read its date once already.
qint64 createdMs(const IncidentRow& row)
{
    return row.createdMs();
}

} // namespace

qint64 incidentCreatedMs(const Incident& incident)
{
    return isoDateTimeMsecs(incident.createDate).value_or(0);
}

QString objectLabel(const Incident& incident)
{
    const QString name = incident.objectName.isEmpty() ? incident.description : incident.objectName;
    QStringList parts;
    // Empty parts are skipped so that no separator is left dangling: "17" and "Shop" give "17 /
    // Shop", "17" alone gives "17".
    for (const QString& part : {incident.objectNumber, name}) {
        if (!part.isEmpty())
            parts.append(part);
    }
    return parts.isEmpty() ? QStringLiteral("—") : parts.join(QStringLiteral(" / "));
}

QString incidentSourceKind(const Incident& incident)
{
    // The order of the checks is the precedence when several sources are present: hub, noda,
    // virtual object.
    if (incident.hub)
        return QStringLiteral("hub");
    if (incident.noda)
        return QStringLiteral("noda-device");
    if (incident.virtualObject)
        return QStringLiteral("virtual-object");
    return QStringLiteral("unknown");
}

std::optional<QString> incidentDeviceId(const Incident& incident)
{
    if (isHubSourced(incident))
        return hubDeviceId(*incident.hub);
    if (incident.noda)
        return json::textOrNone(*incident.noda, "deviceId");
    if (incident.virtualObject)
        return json::textOrNone(*incident.virtualObject, "nodaDeviceId");
    return std::nullopt;
}

// Only a virtual object has a partition. A JSON number goes through looseInt; a text must be a
// whole decimal number, so "07" gives 7 and "A1" gives none.
std::optional<int> incidentPartitionNumber(const Incident& incident)
{
    if (!incident.virtualObject)
        return std::nullopt;
    const QJsonValue value = firstPresent(*incident.virtualObject, {"partitionNum", "partition"});
    if (value.isDouble())
        return looseInt(value);
    if (!isPresent(value))
        return std::nullopt;
    bool ok = false;
    const int number = jsonText(value).toInt(&ok, 10);
    return ok ? std::optional<int>(number) : std::nullopt;
}

std::optional<IncidentContactsKey> incidentContactsKey(const Incident& incident)
{
    const std::optional<QString> deviceId = incidentDeviceId(incident);
    // A key without a device could not tell one object's contacts from another's, so an empty id
    // counts as none.
    if (!deviceId || deviceId->isEmpty())
        return std::nullopt;
    const QString kind = incidentSourceKind(incident);
    if (kind == QLatin1String("noda-device"))
        return IncidentContactsKey{kind, *deviceId, std::nullopt, std::nullopt};
    // The kind is "virtual-object" only when incident.virtualObject is set, which is what allows
    // the dereference here.
    if (kind == QLatin1String("virtual-object"))
        return IncidentContactsKey{kind, *deviceId, incidentPartitionNumber(incident),
                                   json::textOrNone(*incident.virtualObject, "id")};
    return std::nullopt;
}

namespace {

template <class Item> QList<Item> sortedNewestFirst(QList<Item> items)
{
    // Each date is read once: reading it inside the comparison made a queue of thousands cost
    // hundreds of thousands of date parses.
    std::vector<std::pair<qint64, qsizetype>> order;
    order.reserve(size_t(items.size()));
    for (qsizetype i = 0; i < items.size(); ++i)
        order.emplace_back(createdMs(items[i]), i);
    // Stable, so incidents of the same time keep their given order: times 5, 9, 5 come out as 9,
    // then the first 5, then the last.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    QList<Item> sorted;
    sorted.reserve(items.size());
    // Each index occurs once in order, so no item is moved from twice.
    for (const auto& [ms, index] : order)
        sorted.append(std::move(items[index]));
    return sorted;
}

// The list must already be sorted newest first, because the binary search relies on it. Into times
// 9, 5, 5, 2 a new 5 goes to row 3, behind its equals.
template <class Item> int insertedNewestFirst(QList<Item>& sorted, const Incident& incident)
{
    const qint64 key = createdMs(incident);
    // After every incident at least as new, as a stable sort of the appended list would put it.
    const auto at =
        std::upper_bound(sorted.cbegin(), sorted.cend(), key,
                         [](qint64 newKey, const Item& item) { return newKey > createdMs(item); });
    // The position is taken as an index before the insert, which may reallocate the list and
    // invalidate the iterator.
    const qsizetype row = at - sorted.cbegin();
    sorted.insert(row, Item(incident));
    return int(row);
}

} // namespace

QList<Incident> sortIncidentsNewestFirst(QList<Incident> incidents)
{
    return sortedNewestFirst(std::move(incidents));
}

QList<IncidentRow> sortIncidentsNewestFirst(QList<IncidentRow> rows)
{
    return sortedNewestFirst(std::move(rows));
}

int insertNewestFirst(QList<Incident>& sorted, const Incident& incident)
{
    return insertedNewestFirst(sorted, incident);
}

int insertNewestFirst(QList<IncidentRow>& sorted, const Incident& incident)
{
    return insertedNewestFirst(sorted, incident);
}

} // namespace zt
