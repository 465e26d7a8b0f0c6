#pragma once

#include "areas/dispatch/TeamLocation.h"
#include "base/ValueType.h"

#include <QtCore/QMap>
#include <QtCore/QString>

#include <optional>
#include <variant>

namespace zt {

// What one frame of the team-locations channel asks of the dispatcher.

// "GBR_LOCATIONS_SNAPSHOT": every team's position at once, and the company they belong to.
struct TeamLocationsSnapshot
{
    // Keyed by user id; a later item of one team replaces an earlier one.
    QMap<QString, TeamLocation> locations;
    // None when the frame names no company (absent, null or empty).
    std::optional<QString> companyId;

    ZT_VALUE(TeamLocationsSnapshot, locations, companyId);
};

// "GBR_LOCATION_UPDATE": one team's new position.
struct TeamLocationUpdate
{
    TeamLocation location;

    ZT_VALUE(TeamLocationUpdate, location);
};

// "GBR_TASKS_SNAPSHOT": the teams' tasks changed; the frame carries nothing that is read.
struct TeamTasksChanged
{
    bool operator==(const TeamTasksChanged&) const = default;
    QString toString() const { return QStringLiteral("TeamTasksChanged()"); }
};

using TeamLocationsFrame =
    std::variant<TeamLocationsSnapshot, TeamLocationUpdate, TeamTasksChanged>;

// Reads one text frame, received at receivedAtMs. None for everything the channel ignores:
// "PONG" bare or in quotation marks and blanks, an empty text, text that is not JSON or not a
// JSON object, a "type" other than the three (compared exactly, as a text), a snapshot whose
// "items" is present but not a list, and an update whose "coords" is no valid location. Items
// that are no objects or no valid locations are left out of a snapshot; a snapshot without
// "items" has no locations.
std::optional<TeamLocationsFrame> readTeamLocationsFrame(const QString& frame, qint64 receivedAtMs);

} // namespace zt
