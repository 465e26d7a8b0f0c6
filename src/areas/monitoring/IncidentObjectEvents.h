#pragma once

#include "areas/objects/EventFeedSource.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QSet>

#include <optional>

namespace zt {

struct Incident;

// What an incident tells its object's timeline.

// The hub (its "id", else "hubId"), the device, or the virtual object on its device with its
// partition; none when the incident names no such object.
std::optional<EventFeedSource> incidentEventSource(const Incident& incident);

// A row for each event of the incident that the journal does not list (it has no journal id),
// so that the timeline shows what raised the incident however far back the feed goes.
QList<QJsonObject> incidentSyntheticEvents(const Incident& incident);

// The journal entries of the incident's events: highlighted in the timeline, and kept there when
// they are older than its window.
QSet<QString> incidentJournalIds(const Incident& incident);

} // namespace zt
