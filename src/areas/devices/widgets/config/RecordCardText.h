#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QString>

namespace zt {

// What the zone and group cards say of a record, in the current language.

// The first non-blank of "name", "title", "description", else "Zone n", else "Zone".
QString zoneCardTitle(const QJsonObject& zone);
// The type of "algorithmId" (else "algorithm"); "Configuration zone" for a code the device
// does not know.
QString zoneTypeText(const QJsonObject& zone);
// The first non-blank of "name", "title", "partitionName", else "Partition #n", else
// "Partition".
QString groupCardTitle(const QJsonObject& group);
// "state" (else "status") lower-cased: "6", "stay", "stay mode" partial; "2", "armed" armed;
// "0", "disarmed" not armed; anything else not armed when "enabled" is false, else armed.
QString groupArmingText(const QJsonObject& group);

} // namespace zt
