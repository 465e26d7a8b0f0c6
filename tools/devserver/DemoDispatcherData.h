#pragma once

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt::dev {

struct DemoPlace
{
    double latitude = 0;
    double longitude = 0;
};

// One response team of the demo, or a crew that sends its position without having a team record
// (listed false): the teams call leaves it out, the team-locations channel does not.
struct DemoTeam
{
    // The JSON value of its user id: a number for the crew without a record, as some of the
    // service's older crews send one.
    QJsonValue userId;
    QString name;
    QString callSign;
    QString vehicle;
    QString vehicleNumber;
    // The streets it patrols, round and round; the first corner is where it starts.
    QList<DemoPlace> patrol;
    // Heard in the first snapshot only, so that the console counts it offline a minute later.
    bool silent = false;
    bool listed = true;

    QString userIdText() const;
};

// The dispatcher's demo facts, in one place for the REST calls (DemoDispatcher), the
// team-locations channel (DemoTeamLocations) and the moving demo (DemoDispatchTraffic). The
// records use the key spellings the service mixes (a team under "userId" or "id", an address
// under "address" or "hubAddress", coordinates as numbers or as numeric text), so that the
// console's lenient reading is exercised by the demo itself.
namespace demo_dispatcher {

inline const QString companyId = QStringLiteral("c-100");
inline const QString secondCompanyId = QStringLiteral("c-200");

// Five teams of the demo company, the silent one among them, then the crew without a record;
// one team of the second company.
QList<DemoTeam> teams(const QString& companyId);
// The teams call's elements: every listed team, half of them under the fallback keys, and one
// record without any user id, which the console drops.
QJsonArray teamRecords(const QString& companyId);
// The channel's location object of a team at a place.
QJsonObject locationItem(const DemoTeam& team, const DemoPlace& place);

// The unassigned queue: two "HIGH", one "high" (not high for the console), one without
// coordinates, one without an address, one with a numeric id and one with its coordinates as
// text.
QList<QJsonObject> queue(const QString& companyId);
// The active tasks, one a team: "IN_PROGRESS", "ARRIVED" and "RECOMMENDED" with arrival times,
// under both key spellings, and one task without a team that the console drops.
QList<QJsonObject> tasks(const QString& companyId);
// What the history adds to the active tasks: finished and cancelled ones, and one in a status
// the console does not count as active.
QList<QJsonObject> finishedTasks(const QString& companyId);

// The team of a task ("gbrUserId", else "assignedGbrUserId") and its alarm ("alarmId", else
// "id"), as texts.
QString taskTeam(const QJsonObject& task);
QString taskAlarm(const QJsonObject& task);

// The n-th alarm the live demo raises (n from 1), on a handful of places near the teams.
QJsonObject generatedAlarm(int n);

// The alarm's position, when it has both coordinates as numbers or numeric text.
std::optional<DemoPlace> alarmPlace(const QJsonObject& alarm);
// An id as text whether it came as a number or a text.
QString idText(const QJsonValue& value);
// Metres between two places (a flat projection: plenty inside one city).
double metresBetween(const DemoPlace& from, const DemoPlace& to);
// Metres a crew drives from one place to another through a grid of streets: the east-west
// stretch and then the north-south one.
double streetMetres(const DemoPlace& from, const DemoPlace& to);
// The flat projection's scale: metres of a degree northwards, and eastwards at a latitude.
inline constexpr double metresPerDegreeNorth = 111'320.0;
double metresPerDegreeEast(double latitude);
// How fast a crew drives through the city (about 70 km/h), for the arrival times and the moves.
inline constexpr double crewMetresPerSecond = 20.0;

} // namespace demo_dispatcher

} // namespace zt::dev
