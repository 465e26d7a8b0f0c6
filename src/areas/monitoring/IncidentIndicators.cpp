/*
 * Chooses the icons, colours and kinds that stand for an incident, from a fixed table of event
 * codes and from rules applied to its texts. An incident with events is answered from the table
 * alone, one indicator per event. Without events, a collector gathers codes and texts from the raw
 * JSON, the history and the incident's own fields, and its ranked result is used. If that gathers
 * nothing, the alarm level decides between two fixed indicators.
 */
#include "areas/monitoring/IncidentIndicators.h"

#include "api/envelope/JsonReaders.h"
#include "api/envelope/JsonValues.h"
#include "areas/journal/EventIndicatorCollector.h"
#include "areas/monitoring/Incident.h"
#include "base/Palette.h"

#include <QtCore/QJsonArray>
#include <QtCore/QStringList>

#include <initializer_list>
#include <iterator>
#include <string_view>

namespace zt {

namespace {

// One table row: the upper-case code and what is shown for it. The pointers refer to string
// literals, so the table can be constexpr.
struct CodeIndicatorRow
{
    const char* code;
    const char16_t* icon;
    quint32 colour;
    IncidentEventKind kind;
};

using CodeKind = IncidentEventKind;
constexpr quint32 kCodeRed = palette::accentRed;
constexpr quint32 kCodeOrange = palette::fireOrange;
constexpr quint32 kCodeAmber = palette::warningAmber;

// Codes must be upper case, since the lookup upper-cases only its input. Two codes may share an
// indicator, as TAMPER_OPEN and TAMPER_OPENED do. New rows go before "UNKNOWN", which has to stay
// last.
constexpr CodeIndicatorRow kCodeIndicatorRows[] = {
    {"ALARM_PANIC", u"HoldUpAlarm-M", kCodeRed, CodeKind::panicButton},
    {"ALARM_DURESS", u"DisarmedUnderDuress-M", kCodeRed, CodeKind::duress},
    {"ALARM_FIRE", u"Fire-M", kCodeOrange, CodeKind::fire},
    {"ALARM_INTRUSION", u"Motion-M", kCodeRed, CodeKind::intrusion},
    {"ALARM_GENERAL", u"Alarm-M", kCodeRed, CodeKind::alarm},
    {"DEVICE_LOST", u"Connection-M", kCodeAmber, CodeKind::connection},
    {"HUB_OFFLINE", u"ConnectionOffline-M", kCodeAmber, CodeKind::hubOffline},
    {"POWER_LOST", u"ExternalPower-M", kCodeAmber, CodeKind::power},
    {"BATTERY_LOW", u"BatteryError-M", kCodeAmber, CodeKind::battery},
    {"TAMPER_OPEN", u"Lid-M", kCodeRed, CodeKind::tamper},
    {"TAMPER_OPENED", u"Lid-M", kCodeRed, CodeKind::tamper},
    {"POWER_FAULT", u"Voltage-M", kCodeAmber, CodeKind::powerFault},
    {"NETWORK_FAULT", u"Interference-M", kCodeAmber, CodeKind::networkFault},
    {"DEVICE_FAULT", u"Malfunction-M", kCodeAmber, CodeKind::deviceFault},
    {"UNKNOWN", u"Notifications-M", kCodeAmber, CodeKind::unknownCode},
};

// The last row is the fallback for a code the table does not know.
constexpr const CodeIndicatorRow& kUnknownCodeRow =
    kCodeIndicatorRows[std::size(kCodeIndicatorRows) - 1];
// Stops the build if a row is added after "UNKNOWN", which would otherwise silently become the
// fallback for unlisted codes.
static_assert(std::string_view(kUnknownCodeRow.code) == "UNKNOWN");

EventIndicator indicatorOfRow(const CodeIndicatorRow& row)
{
    return EventIndicator{QString::fromUtf16(row.icon), row.colour, row.kind};
}

// The code of a code-bearing object: its "eventCode", else its "code".
QString objectCode(const QJsonObject& object)
{
    return json::text(object, {"eventCode", "code"});
}

// The texts are joined by a space so that the last word of one does not run into the first word of
// the next when the text rules read them.
QString joinedTexts(const QJsonObject& object, std::initializer_list<const char*> keys)
{
    QStringList parts;
    for (const char* key : keys)
        parts.append(json::text(object, key));
    return parts.join(u' ');
}

// Uses the lookup without the fallback row: an unlisted code reaches the collector as an absent
// indicator, not as the "UNKNOWN" one.
void addCode(EventIndicatorCollector& collector, const QString& code)
{
    if (!code.isEmpty())
        addIndicator(collector, incidentCodeIndicator(code));
}

// Reads incident.raw for the codes and lists, because those members may be there even when
// incident.events is empty. The order is the incident's own code, its lists, its history, then its
// description, cause and location.
EventIndicatorCollector collectIndicators(const Incident& incident)
{
    EventIndicatorCollector collector;
    addCode(collector, objectCode(incident.raw));
    for (const char* key : {"eventCodes", "events", "alarms"}) {
        // A member that is absent or no array gives an empty array here, so its loop does not run.
        for (const QJsonValue& element : incident.raw.value(QLatin1String(key)).toArray()) {
            // An element may be a bare code such as "ALARM_FIRE" or an object with a code and
            // texts; a bare one has no texts to search.
            if (!element.isObject()) {
                addCode(collector, jsonText(element));
                continue;
            }
            const QJsonObject object = element.toObject();
            addCode(collector, objectCode(object));
            addIndicatorsFromText(collector,
                                  joinedTexts(object, {"message", "description", "cause"}));
        }
    }
    // History entries are searched for "message" and "description" only, not for "cause" as list
    // elements are.
    for (const QJsonObject& entry : incident.historyList) {
        addCode(collector, objectCode(entry));
        addIndicatorsFromText(collector, joinedTexts(entry, {"message", "description"}));
    }
    addIndicatorsFromText(
        collector, QStringList{incident.description, incident.cause, incident.location}.join(u' '));
    return collector;
}

} // namespace

// A linear search in table order. "alarm_fire" is upper-cased to "ALARM_FIRE" and finds the orange
// fire row; "UNKNOWN" finds its own row, so only codes outside the table give nothing.
std::optional<EventIndicator> incidentCodeIndicator(const QString& code)
{
    const QString upper = code.toUpper();
    for (const CodeIndicatorRow& row : kCodeIndicatorRows) {
        if (upper == QLatin1String(row.code))
            return indicatorOfRow(row);
    }
    return std::nullopt;
}

EventIndicator eventIndicatorForCode(const QString& code)
{
    if (auto known = incidentCodeIndicator(code))
        return *known;
    return indicatorOfRow(kUnknownCodeRow);
}

QStringList incidentIndicatorCodes()
{
    QStringList codes;
    codes.reserve(qsizetype(std::size(kCodeIndicatorRows)));
    for (const CodeIndicatorRow& row : kCodeIndicatorRows)
        codes.append(QLatin1String(row.code));
    return codes;
}

QList<EventIndicator> incidentIndicators(const Incident& incident)
{
    // Events settle the answer: the raw lists, texts and alarm level are not looked at. Each event
    // gives exactly one indicator, so the result lines up with incident.events by index, and an
    // unlisted code takes the fallback row.
    if (!incident.events.isEmpty()) {
        QList<EventIndicator> perEvent;
        perEvent.reserve(incident.events.size());
        for (const IncidentEvent& event : incident.events)
            perEvent.append(eventIndicatorForCode(event.code));
        return perEvent;
    }
    const EventIndicatorCollector collector = collectIndicators(incident);
    if (!collector.isEmpty())
        return collector.ranked();
    // Reached only when no code or text gave an indicator. The level is compared in lower case, so
    // "HIGH" and "High" count too.
    if (incident.alarmLevel.toLower() == u"high")
        return {EventIndicator{QStringLiteral("Alarm-M"), palette::accentRed,
                               IncidentEventKind::alarm}};
    return {EventIndicator{QStringLiteral("Notifications-M"), palette::warningAmber,
                           IncidentEventKind::generic}};
}

} // namespace zt
