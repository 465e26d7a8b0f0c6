/*
 * Turns one page of an object's log and the live events into the lines of the log table. The path
 * runs in three steps: the live events are filtered down to the object, merged in front of the
 * page, then sorted by instant and split into days with a title line each. Nothing is kept between
 * calls, so the whole view is built again from its arguments. Rows stay raw JSON throughout and
 * are read by key. A row with an unreadable date is kept through all steps and ends up under its
 * own title.
 */
#include "areas/objects/card/DeviceLogRows.h"

#include "api/envelope/JsonValues.h"
#include "areas/objects/MonitoredObject.h"
#include "areas/objects/ObjectPartition.h"
#include "areas/objects/card/ObjectLogsTabState.h"
#include "areas/objects/texts/ObjectLogTexts.h"
#include "base/IsoDateTimeFields.h"
#include "base/TextForm.h"
#include "base/TimeTexts.h"

#include <QtCore/QSet>

#include <algorithm>
#include <limits>
#include <vector>

namespace zt {

namespace {

// Whether the event's partition is the one shown: absent or null is the whole device; a number
// or a text holding one is compared as a number, anything else as its trimmed text.
bool isOfPartition(const QJsonObject& event, int partition)
{
    // A text " 2 " is trimmed before it is read as a number, so it matches partition 2 just as the
    // number 2 does.
    const QJsonValue value = event.value(QStringLiteral("partitionNum"));
    if (value.isUndefined() || value.isNull())
        return true;
    if (const std::optional<int> number =
            looseInt(value.isString() ? QJsonValue(value.toString().trimmed()) : value))
        return *number == partition;
    return jsonText(value).trimmed() == QString::number(partition);
}

// What sorting and grouping need of a row, so that its JSON is read for a date once and not in
// each comparison.
struct DatedRow
{
    // Position in the list given to groupDeviceLogByDay; the row itself is fetched by it after the
    // sort.
    qsizetype index;
    // Unreadable dates at the very beginning of time, so they go last.
    qint64 sortKey;
    // Local day, invalid for a row without a readable date.
    QDate day;
};

constexpr qint64 kDayMs = 86'400'000LL;

// The instant and the local day of a row, read from the text's fields: building a date-time of
// the console's zone for each of 4,000 live rows costs more than the rest of a build. The
// offset of local time is the one of now, which the rows of a few days share; other forms (a
// number since the epoch) take the slow way.
std::optional<DatedRow> datedRow(const QJsonObject& row, qsizetype index, qint64 localOffsetMs)
{
    const QString text = jsonText(row.value(QStringLiteral("createDate"))).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const std::optional<IsoDateTimeFields> fields = readIsoDateTimeFields(text);
    // A text that names an offset isKnownUtcOffset does not accept goes to the general parser
    // below instead.
    if (fields && (!fields->offsetSeconds || isKnownUtcOffset(*fields->offsetSeconds))) {
        // Milliseconds since the start of Julian day 0, not since 1970. Every branch must use this
        // scale, as the keys are compared with each other. In each branch the day is also the day
        // of sortKey + localOffsetMs, which is why sorting by key leaves each day in one unbroken
        // run.
        const qint64 wallMs =
            fields->date.toJulianDay() * kDayMs + fields->time.msecsSinceStartOfDay();
        // Without an offset the text is already local time, so its own date is the day.
        if (!fields->offsetSeconds)
            return DatedRow{index, wallMs - localOffsetMs, fields->date};
        const qint64 utcMs = wallMs - qint64(*fields->offsetSeconds) * 1000;
        const qint64 localMs = utcMs + localOffsetMs;
        // Division rounds towards zero, so negative values are shifted to round down: -1 ms gives
        // day -1, not day 0. With local time at +05:00, 22:30Z on 5 May becomes 03:30 and falls on
        // 6 May.
        const qint64 julian = localMs >= 0 ? localMs / kDayMs : (localMs - kDayMs + 1) / kDayMs;
        return DatedRow{index, utcMs, QDate::fromJulianDay(julian)};
    }
    if (const std::optional<QDateTime> at = parseEpochOrIsoDate(text)) {
        const QDateTime local = at->toLocalTime();
        return DatedRow{index,
                        local.date().toJulianDay() * kDayMs + local.time().msecsSinceStartOfDay() -
                            localOffsetMs,
                        local.date()};
    }
    return std::nullopt;
}

} // namespace

QString DeviceLogView::toString() const
{
    return TextForm(*this).str();
}

std::optional<QDateTime> deviceLogRowTime(const QJsonObject& row)
{
    const QString text = jsonText(row.value(QStringLiteral("createDate"))).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    return parseEpochOrIsoDate(text);
}

bool deviceLogShowsLive(const ObjectLogsTabState& state)
{
    return state.page == 0 && !state.typeId;
}

QList<QJsonObject> deviceLogLiveRows(const MonitoredObject& object, const ObjectLogsTabState& state,
                                     const DeviceEventLists& events)
{
    // Past the first page, or with a type chosen, the table is the page alone.
    if (!deviceLogShowsLive(state) || events.isEmpty())
        return {};
    QSet<QString> keys;
    // Empty ids are left out, or a list stored under an empty key would count as the object's.
    for (const QString& key : {object.techId, object.id}) {
        if (!key.isEmpty())
            keys.insert(key);
    }
    const QString number = object.number.trimmed();
    const bool virtualObject = object.type == MonitoredObjectType::virtual_;
    const int partition = objectPartitionNumber(object).value_or(1);
    const std::optional<QDateTime> from =
        state.startDate ? std::optional(QDateTime(*state.startDate, QTime(0, 0))) : std::nullopt;
    // The whole last second of the day counts.
    const std::optional<QDateTime> to =
        state.endDate ? std::optional(QDateTime(*state.endDate, QTime(23, 59, 59, 999)))
                      : std::nullopt;
    QList<QJsonObject> rows;
    for (auto entry = events.cbegin(); entry != events.cend(); ++entry) {
        const bool ofDevice = keys.contains(entry.key());
        for (const QJsonObject& event : entry.value()) {
            // An event under a foreign key still belongs if its hub number matches. An object
            // without a number matches by key only, so events with a blank "hubNumber" are not
            // taken for its own.
            if (!ofDevice &&
                (number.isEmpty() ||
                 jsonText(event.value(QStringLiteral("hubNumber"))).trimmed() != number))
                continue;
            if (virtualObject && !isOfPartition(event, partition))
                continue;
            if (from || to) {
                if (const std::optional<QDateTime> at = deviceLogRowTime(event)) {
                    // Both bounds are inclusive: an event at 23:59:59.999 of the end day stays,
                    // one at 00:00 of the next day goes.
                    if ((from && *at < *from) || (to && *at > *to))
                        continue;
                }
            }
            rows.append(event);
        }
    }
    return rows;
}

QList<QJsonObject> deviceLogVisibleRows(const QList<QJsonObject>& live,
                                        const QList<QJsonObject>& page)
{
    if (live.isEmpty())
        return page;
    QSet<QString> liveIds;
    for (const QJsonObject& row : live) {
        const QString id = jsonText(row.value(QStringLiteral("id")));
        // Empty ids are not collected, so page rows without an id are all kept instead of passing
        // for duplicates.
        if (!id.isEmpty())
            liveIds.insert(id);
    }
    // Where both lists hold an id, the live copy stays and the page's is dropped.
    QList<QJsonObject> rows = live;
    for (const QJsonObject& row : page) {
        if (!liveIds.contains(jsonText(row.value(QStringLiteral("id")))))
            rows.append(row);
    }
    return rows;
}

DeviceLogView groupDeviceLogByDay(const QList<QJsonObject>& rows, AppLocale locale)
{
    std::vector<DatedRow> dated;
    dated.reserve(size_t(rows.size()));
    // Read once, so that all rows of a build are keyed and split into days by the same offset.
    const qint64 localOffsetMs = qint64(QDateTime::currentDateTime().offsetFromUtc()) * 1000;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (const std::optional<DatedRow> row = datedRow(rows.at(i), i, localOffsetMs))
            dated.push_back(*row);
        else
            dated.push_back({i, std::numeric_limits<qint64>::min(), QDate()});
    }
    // Stable, so rows of the same instant keep their incoming order, which puts live rows before
    // the page's.
    std::stable_sort(dated.begin(), dated.end(),
                     [](const DatedRow& a, const DatedRow& b) { return a.sortKey > b.sortKey; });
    DeviceLogView view;
    view.rows.reserve(rows.size());
    view.lines.reserve(rows.size() + 16);
    // A dateless row's day equals the initial lastDay, both being invalid; without this flag a
    // list of dateless rows alone would get no title.
    bool first = true;
    QDate lastDay;
    // Two rows of 6 May and a dateless one give five lines: title -1, row 0, row 1, title -1, row
    // 2.
    for (const DatedRow& row : dated) {
        if (first || row.day != lastDay) {
            view.lines.append({row.day.isValid() ? deviceLogDayTitle(row.day, locale)
                                                 : ObjectLogTexts::noDate.in(locale),
                               -1});
            lastDay = row.day;
            first = false;
        }
        // The size before the append is the index the row is about to get, so this line must come
        // first.
        view.lines.append({QString(), view.rows.size()});
        view.rows.append(rows.at(row.index));
    }
    return view;
}

DeviceLogView deviceLogView(const MonitoredObject& object, const ObjectLogsTabState& state,
                            const DeviceEventLists& events, AppLocale locale)
{
    return groupDeviceLogByDay(
        deviceLogVisibleRows(deviceLogLiveRows(object, state, events), state.result.items), locale);
}

QString deviceLogDayTitle(const QDate& day, AppLocale locale)
{
    return journalDayHeaderLabel(day, locale).toUpper();
}

QString deviceLogPageText(int page, int totalPage, AppLocale locale)
{
    const QString shown = QString::number(page + 1);
    // A count below 1 means it is not known. Page 0 of 5 reads as 1 of 5.
    if (totalPage >= 1)
        return ObjectLogTexts::pageOf.in(locale).arg(shown, QString::number(totalPage));
    return ObjectLogTexts::page.in(locale).arg(shown);
}

} // namespace zt
