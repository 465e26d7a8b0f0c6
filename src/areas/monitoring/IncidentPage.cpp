#include "areas/monitoring/IncidentPage.h"

#include "api/envelope/JsonReaders.h"
#include "api/envelope/JsonShapeFailure.h"
#include "api/envelope/JsonValues.h"
#include "api/envelope/PageBound.h"
#include "base/TextForm.h"

#include <QtCore/QJsonArray>

#include <algorithm>
#include <climits>
#include <initializer_list>

namespace zt {

namespace {

// At most one page of incidents: a service that sends more than was asked must not make the
// console build (and hold) every one of them.
QList<Incident> readIncidents(const QJsonArray& list, const QString& key)
{
    QList<Incident> incidents;
    const QJsonArray array = keepAsked(list, IncidentPage::pageSize, key);
    incidents.reserve(array.size());
    for (qsizetype i = 0; i < array.size(); ++i)
        incidents.append(Incident::fromJson(json::objectAt(array, i, key)));
    return incidents;
}

// The first present of the keys as a number truncated towards zero and held to the int range;
// absent when none is present. A text is the wrong shape, digits or not, and so is a NaN.
std::optional<int> pageNumber(const QJsonObject& page, std::initializer_list<const char*> keys)
{
    for (const char* key : keys) {
        const QJsonValue value = page.value(QLatin1String(key));
        if (!isPresent(value))
            continue;
        const std::optional<int> number = value.isDouble() ? looseInt(value) : std::nullopt;
        if (!number)
            throw JsonShapeFailure(QLatin1String(key));
        return number;
    }
    return std::nullopt;
}

IncidentPage readPageObject(const QJsonObject& object, int requestedPage)
{
    IncidentPage page;
    for (const char* key : {"data", "content"}) {
        if (!isPresent(object.value(QLatin1String(key))))
            continue;
        page.items = readIncidents(json::list(object, key), QLatin1String(key));
        break;
    }
    // Wide enough that the page after the last int is still a number.
    const qint64 pageCount = pageNumber(object, {"totalPage", "totalPages"}).value_or(0);
    const qint64 number = pageNumber(object, {"page", "number"}).value_or(requestedPage);
    page.totalPage = static_cast<int>(std::clamp<qint64>(pageCount, 0, INT_MAX));
    const QJsonValue hasNext = object.value(QStringLiteral("hasNext"));
    if (hasNext.isBool())
        page.hasNext = hasNext.toBool();
    else if (isPresent(hasNext))
        throw JsonShapeFailure(QStringLiteral("hasNext"));
    else if (pageCount > 0)
        page.hasNext = number + 1 < pageCount;
    else
        page.hasNext = page.items.size() >= IncidentPage::pageSize;
    page.total = pageNumber(object, {"elementsSize", "totalElements", "total"})
                     .value_or(static_cast<int>(page.items.size()));
    return page;
}

} // namespace

QString IncidentPage::toString() const
{
    return TextForm(*this).str();
}

IncidentPage parseIncidentPage(const QJsonValue& data, int requestedPage)
{
    if (data.isArray()) {
        IncidentPage page;
        page.items = readIncidents(data.toArray(), QStringLiteral("data"));
        page.total = static_cast<int>(page.items.size());
        return page;
    }
    if (data.isObject())
        return readPageObject(data.toObject(), requestedPage);
    return {};
}

} // namespace zt
