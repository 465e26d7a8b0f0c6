/*
 * Builds an object's timeline from raw journal events. groupEventsByDay reads each time with
 * eventHistoryTime, keeps what is recent or highlighted, sorts by time and then cuts the sorted
 * run into days. The grouping relies on that sort, because it only ever adds to the last group.
 */
#include "areas/monitoring/EventHistoryGroup.h"

#include "api/envelope/JsonValues.h"
#include "areas/monitoring/EventDayLabel.h"
#include "areas/monitoring/ShownDateTime.h"
#include "base/TextForm.h"
#include "l10n/AppTexts.h"

#include <algorithm>
#include <utility>

namespace zt {

QString EventHistoryGroup::toString() const
{
    return TextForm(*this).str();
}

bool isHighlightedEvent(const QJsonObject& event, const QSet<QString>& highlightedIds)
{
    // Only a JSON true counts here; the string "true" or the number 1 falls through to the id
    // check.
    if (event.value(QStringLiteral("__incidentSynthetic")) == QJsonValue(true))
        return true;
    return highlightedIds.contains(jsonText(event.value(QStringLiteral("id"))));
}

std::optional<QDateTime> eventHistoryTime(const QJsonObject& event)
{
    // A key whose value does not parse is passed over like a missing one, so a garbled
    // "createDate" still lets "created_at" supply the time.
    for (const char* key : {"createDate", "created_at", "date"}) {
        if (auto time = parseShownDateTime(jsonText(event.value(QLatin1String(key)))))
            return time;
    }
    return std::nullopt;
}

QList<EventHistoryGroup> groupEventsByDay(const QList<QJsonObject>& events,
                                          const QSet<QString>& highlightedIds, const QDateTime& now)
{
    // The limit is inclusive: with now at 20 December 12:00 UTC, an event of 6 December 12:00 UTC
    // stays and one a second older needs to be highlighted.
    const QDateTime cutoff = now.addSecs(-kEventHistoryWindowSeconds);
    // The pointers refer to elements of the caller's list, which must stay unchanged until the
    // groups are filled.
    QList<std::pair<QDateTime, const QJsonObject*>> kept;
    kept.reserve(events.size());
    for (const QJsonObject& event : events) {
        const std::optional<QDateTime> time = eventHistoryTime(event);
        if (!time)
            continue;
        if (*time >= cutoff || isHighlightedEvent(event, highlightedIds))
            kept.append({*time, &event});
    }
    // Stable, so events with equal times keep the order they came in.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const auto& left, const auto& right) { return left.first > right.first; });

    const AppLocale locale = currentTexts().locale();
    QList<EventHistoryGroup> groups;
    QDate currentDay;
    for (const auto& [time, event] : kept) {
        // The day as written: a UTC time falls on its UTC day, a local one on its local day.
        const QDate day = time.date();
        if (groups.isEmpty() || day != currentDay) {
            currentDay = day;
            groups.append(EventHistoryGroup{eventDayLabel(day, locale), {}});
        }
        groups.last().events.append(*event);
    }
    return groups;
}

} // namespace zt
