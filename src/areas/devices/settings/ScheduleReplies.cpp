/*
 * Reads schedules out of the service's answers, unwrapping the body before checking its type, and
 * picks the text for a request's failure status.
 */
#include "areas/devices/settings/ScheduleReplies.h"

#include "areas/devices/texts/ScheduleTexts.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

#include <algorithm>

namespace zt {

namespace schedule_replies {

QJsonValue unwrapped(const QJsonValue& body)
{
    // The presence of the key decides, not the type of its value: {"data": null} gives null, which
    // both readers take as no schedule, and not the outer object.
    if (body.isObject() && body.toObject().contains(QLatin1String("data")))
        return body.toObject().value(QLatin1String("data"));
    return body;
}

} // namespace schedule_replies

QList<ArmingSchedule> readScheduleList(const QJsonValue& body)
{
    const QJsonValue value = schedule_replies::unwrapped(body);
    QList<ArmingSchedule> schedules;
    if (!value.isArray())
        return schedules;
    for (const QJsonValue& element : value.toArray()) {
        if (element.isObject())
            schedules.append(ArmingSchedule::fromJson(element.toObject()));
    }
    // Slots 3, 1, 3 come out as 1, 3, 3; a plain sort could swap the two entries of slot 3.
    std::stable_sort(
        schedules.begin(), schedules.end(),
        [](const ArmingSchedule& a, const ArmingSchedule& b) { return a.idx < b.idx; });
    return schedules;
}

std::optional<ArmingSchedule> readScheduleAnswer(const QJsonValue& body)
{
    const QJsonValue value = schedule_replies::unwrapped(body);
    if (!value.isObject())
        return std::nullopt;
    return ArmingSchedule::fromJson(value.toObject());
}

QString describeScheduleFailure(int status, const Text& fallback)
{
    switch (status) {
    case 401:
    case 403:
        return ScheduleTexts::notEnoughRights();
    case 408:
        return ScheduleTexts::deviceDidNotRespond();
    case 409:
        return ScheduleTexts::deviceArmed();
    default:
        // The text is looked up only here, by calling fallback.
        return fallback();
    }
}

} // namespace zt
