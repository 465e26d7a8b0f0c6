#pragma once

#include "areas/monitoring/IncidentContactsKey.h"
#include "areas/monitoring/IncidentRow.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

// What an incident tells about the object that raised it.

// Number and name joined by " / ", the description standing in for a missing name; "—" when
// there is neither.
QString objectLabel(const Incident& incident);

// "hub", "noda-device", "virtual-object" or "unknown".
QString incidentSourceKind(const Incident& incident);

// The device the incident's object runs on.
std::optional<QString> incidentDeviceId(const Incident& incident);

std::optional<int> incidentPartitionNumber(const Incident& incident);

// Only noda devices and virtual objects have contacts of their own; a hub has none.
std::optional<IncidentContactsKey> incidentContactsKey(const Incident& incident);

// createDate in ms since the epoch, the key of the lists' order; a date that does not read counts
// as the epoch.
qint64 incidentCreatedMs(const Incident& incident);

// Newest first by createDate; a date that does not read counts as the epoch.
QList<Incident> sortIncidentsNewestFirst(QList<Incident> incidents);
QList<IncidentRow> sortIncidentsNewestFirst(QList<IncidentRow> rows);
// Puts the incident into a list sorted newest first, where that sort would put it; gives its row.
int insertNewestFirst(QList<Incident>& sorted, const Incident& incident);
int insertNewestFirst(QList<IncidentRow>& sorted, const Incident& incident);

} // namespace zt
