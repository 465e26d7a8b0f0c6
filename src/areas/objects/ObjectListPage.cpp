/*
 * Reads the "data" object of a list answer into a page of objects with its counters and paging
 * numbers. Each row goes to the parser that fits its "rowType" and then takes the monitoring link
 * that stands beside its object, if there is one. Counters that were not sent stay out of the
 * maps, which keeps them apart from a count of 0.
 */
#include "areas/objects/ObjectListPage.h"

#include "api/envelope/JsonReaders.h"
#include "api/envelope/PageBound.h"
#include "areas/objects/MonitoredObjectJson.h"
#include "base/TextForm.h"

#include <QtCore/QJsonArray>

#include <utility>

namespace zt {

namespace {

// The service's names of the request counters, and the request categories they count.
constexpr std::pair<const char*, const char*> kRequestCounters[] = {
    {"fromEngineers", "REQUEST_INSTALLERS"},
    {"fromUsers", "REQUEST_USERS"},
    {"removal", "REQUEST_REMOVAL"},
    {"pendingDeletion", "REQUEST_DELETION"},
};

MonitoredObject readRow(const QJsonObject& element)
{
    const QJsonObject object = element.value(QLatin1String("object")).toObject();
    const QString rowType = json::text(element, "rowType");
    // Every row type besides the two named here falls to the hub parser.
    MonitoredObject row = rowType == QLatin1String("NODA_DEVICE") ? parseNodaDeviceRow(object)
                          : rowType == QLatin1String("VIRTUAL_OBJECT")
                              ? parseVirtualObjectRow(object)
                              : parseHubObjectRow(object);
    // Runs after the object's parser, so that this link replaces the one read from inside
    // "object"; without it, the parsed one stays.
    if (auto link = parseObjectMonitoring(element))
        row.monitoring = std::move(link);
    return row;
}

QList<MonitoredObject> readItems(const QJsonObject& data, int askedSize)
{
    QList<MonitoredObject> rows;
    // The cut to askedSize comes before the rows are read, so a skipped element still uses up a
    // place: with askedSize 3 and a second element without an "object", two rows remain.
    const QJsonArray page =
        keepAsked(json::list(data, "items"), askedSize, QStringLiteral("items"));
    for (const QJsonValue& element : page) {
        if (element.isObject() && element.toObject().value(QLatin1String("object")).isObject())
            rows.append(readRow(element.toObject()));
    }
    return rows;
}

} // namespace

QString ObjectListPage::toString() const
{
    return TextForm(*this).str();
}

ObjectListPage parseObjectListPage(const QJsonObject& data, int askedSize)
{
    ObjectListPage page;
    page.items = readItems(data, askedSize);
    const QJsonObject counts = data.value(QLatin1String("counts")).toObject();
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        // A value that is no JSON number, such as null or "5", leaves its key out.
        if (it.value().isDouble())
            page.counts.insert(it.key(), readLenientInt(it.value()));
    }
    const QJsonObject requests = data.value(QLatin1String("monitoringRequests")).toObject();
    for (const auto& [key, category] : kRequestCounters) {
        const QJsonValue count = requests.value(QLatin1String(key));
        // Stored under the category, not the service's name: "removal": 2 becomes
        // "REQUEST_REMOVAL" with 2.
        if (count.isDouble())
            page.requestCounts.insert(QLatin1String(category), readLenientInt(count));
    }
    page.page = readLenientInt(data.value(QLatin1String("page")));
    page.size = readLenientInt(data.value(QLatin1String("size")));
    page.hasNext = json::isTrue(data, "hasNext");
    page.totalPage = readLenientInt(data.value(QLatin1String("totalPages")));
    page.totalElements = readLenientInt(data.value(QLatin1String("totalElements")));
    return page;
}

} // namespace zt
