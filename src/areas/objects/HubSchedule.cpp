#include "areas/objects/HubSchedule.h"

#include "api/envelope/JsonReaders.h"
#include "api/envelope/JsonValues.h"
#include "areas/objects/MonitoredObject.h"
#include "base/TextForm.h"

#include <algorithm>

namespace zt {

namespace hub_schedule {

const HubSchedule kDefaults;

QString timeOr(const MonitoredObject& hub, const char* key, const QString& fallback)
{
    const QJsonValue value = hub.raw.value(QLatin1String(key));
    return value.isUndefined() || value.isNull() ? fallback : jsonText(value);
}

QString signedHours(int offset)
{
    // The minus sign, not the hyphen, as the labels of the offered zones are set.
    return offset < 0 ? QStringLiteral("\u2212") + QString::number(-qint64(offset))
                      : QStringLiteral("+") + QString::number(offset);
}

} // namespace hub_schedule

using namespace hub_schedule;

QString HubSchedule::toString() const
{
    return TextForm(*this).str();
}

QString HubTimezoneChoice::toString() const
{
    return TextForm(*this).str();
}

bool hubScheduleEnabled(const MonitoredObject& hub)
{
    return json::isTrue(hub.raw, "isScheduleEnabled");
}

QString hubArmTime(const MonitoredObject& hub)
{
    return timeOr(hub, "armTime", kDefaults.armTime);
}

QString hubDisarmTime(const MonitoredObject& hub)
{
    return timeOr(hub, "disarmTime", kDefaults.disarmTime);
}

int hubTimezoneOffset(const MonitoredObject& hub)
{
    return looseInt(hub.raw.value(QStringLiteral("timezoneOffset")))
        .value_or(kDefaults.timezoneOffset);
}

HubSchedule hubScheduleOf(const MonitoredObject& hub)
{
    return {hubScheduleEnabled(hub), hubArmTime(hub), hubDisarmTime(hub), hubTimezoneOffset(hub)};
}

HubSchedule changedHubSchedule(const HubSchedule& schedule, const HubScheduleChange& change)
{
    HubSchedule next = schedule;
    if (change.enabled)
        next.enabled = *change.enabled;
    if (change.armTime)
        next.armTime = *change.armTime;
    if (change.disarmTime)
        next.disarmTime = *change.disarmTime;
    if (change.timezoneOffset)
        next.timezoneOffset = *change.timezoneOffset;
    return next;
}

QJsonObject hubScheduleBody(const QString& hubId, const HubSchedule& schedule)
{
    return {{QStringLiteral("hubId"), hubId},
            {QStringLiteral("isScheduleEnabled"), schedule.enabled},
            {QStringLiteral("armTime"), schedule.armTime},
            {QStringLiteral("disarmTime"), schedule.disarmTime},
            {QStringLiteral("timezoneOffset"), schedule.timezoneOffset}};
}

QString shownTimeOfDay(const QString& stored)
{
    return stored.left(5);
}

QList<HubTimezoneChoice> hubTimezoneChoices(int shownOffset)
{
    QList<HubTimezoneChoice> choices{{3, QStringLiteral("+3 (Moscow)")},
                                     {4, QStringLiteral("+4")},
                                     {5, QStringLiteral("+5 (Almaty/Astana)")},
                                     {6, QStringLiteral("+6 (Bishkek)")}};
    const auto at = std::find_if(choices.begin(), choices.end(),
                                 [shownOffset](const auto& c) { return c.offset >= shownOffset; });
    if (at == choices.end() || at->offset != shownOffset)
        choices.insert(at, {shownOffset, signedHours(shownOffset)});
    return choices;
}

} // namespace zt
