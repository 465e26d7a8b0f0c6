/*
 * Connects an incident with the event timeline of its object. It names the feed to read, makes
 * rows for events that have no journal id, and lists the journal ids of those that have one. The
 * source kind from incidentSourceKind decides which ids make up the feed's address.
 */
#include "areas/monitoring/IncidentObjectEvents.h"

#include "api/envelope/JsonValues.h"
#include "areas/journal/EventIndicator.h"
#include "areas/monitoring/Incident.h"
#include "areas/monitoring/IncidentIndicators.h"
#include "areas/monitoring/IncidentObject.h"

namespace zt {

std::optional<EventFeedSource> incidentEventSource(const Incident& incident)
{
    const QString kind = incidentSourceKind(incident);
    if (kind == u"hub") {
        // The hub's own id is used here, not the id of its first device that incidentDeviceId
        // prefers. The kind "hub" guarantees that incident.hub is set.
        QString id = jsonText(incident.hub->value(QStringLiteral("id")));
        if (id.isEmpty())
            id = jsonText(incident.hub->value(QStringLiteral("hubId")));
        if (id.isEmpty())
            return std::nullopt;
        return EventFeedSource{kind, id, std::nullopt};
    }
    if (kind != u"noda-device" && kind != u"virtual-object")
        return std::nullopt;
    const QString deviceId = incidentDeviceId(incident).value_or(QString());
    if (deviceId.isEmpty())
        return std::nullopt;
    // Only a virtual object's feed carries a partition; it stays absent when the incident's number
    // does not read.
    if (kind == u"virtual-object")
        return EventFeedSource{kind, deviceId, incidentPartitionNumber(incident)};
    return EventFeedSource{kind, deviceId, std::nullopt};
}

QList<QJsonObject> incidentSyntheticEvents(const Incident& incident)
{
    QList<QJsonObject> rows;
    for (const IncidentEvent& event : incident.events) {
        if (event.journalId)
            continue;
        // The empty id shows that no journal entry stands behind the row, and the two "__incident"
        // members mark it and keep its raw code. An unlisted code gets the label of the "UNKNOWN"
        // indicator.
        rows.append(QJsonObject{
            {QStringLiteral("id"), QString()},
            {QStringLiteral("createDate"), event.occurredAt},
            {QStringLiteral("event"), eventIndicatorLabel(eventIndicatorForCode(event.code))},
            {QStringLiteral("__incidentEventCode"), event.code},
            {QStringLiteral("__incidentSynthetic"), true}});
    }
    return rows;
}

// A set, so several events pointing at one journal entry give its id once; empty ids are left out.
QSet<QString> incidentJournalIds(const Incident& incident)
{
    QSet<QString> ids;
    for (const IncidentEvent& event : incident.events) {
        if (event.journalId && !event.journalId->isEmpty())
            ids.insert(*event.journalId);
    }
    return ids;
}

} // namespace zt
