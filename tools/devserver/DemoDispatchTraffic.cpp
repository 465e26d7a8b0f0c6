/*
 * Drives the demo's crews in steps: each step asks the locations for a crew's place, moves it one
 * stretch and hands the new place back. The status of a crew's task decides what it does, and its
 * progress in turn moves that status on in the dispatcher, from ASSIGNED through IN_PROGRESS to
 * ARRIVED and completion.
 */
#include "devserver/DemoDispatchTraffic.h"

#include "devserver/DemoDispatcher.h"
#include "devserver/DemoTeamLocations.h"

#include <cmath>

namespace zt::dev {

namespace {

// Closer than this a crew is where it drives to.
constexpr double kThereMetres = 1.0;

} // namespace

DemoDispatchTraffic::DemoDispatchTraffic(DemoDispatcher& dispatcher, DemoTeamLocations& locations,
                                         DemoDispatchTrafficSettings settings, QObject* parent)
    : QObject(parent), m_dispatcher(dispatcher), m_locations(locations),
      m_settings(std::move(settings))
{
    m_timer.setInterval(m_settings.interval);
    connect(&m_timer, &QTimer::timeout, this, &DemoDispatchTraffic::step);
}

void DemoDispatchTraffic::start()
{
    m_timer.start();
}

// The metres are one budget for both legs. With 150 metres to spend and a target 100 east and 80
// north, the longitude is reached, 50 metres remain and the latitude moves by those 50.
DemoPlace DemoDispatchTraffic::driven(const DemoPlace& from, const DemoPlace& to, double metres)
{
    DemoPlace at = from;
    const double east =
        (to.longitude - at.longitude) * demo_dispatcher::metresPerDegreeEast(at.latitude);
    if (std::abs(east) <= metres) {
        at.longitude = to.longitude;
        metres -= std::abs(east);
    } else {
        at.longitude +=
            std::copysign(metres, east) / demo_dispatcher::metresPerDegreeEast(at.latitude);
        return at;
    }
    const double north = (to.latitude - at.latitude) * demo_dispatcher::metresPerDegreeNorth;
    if (std::abs(north) <= metres)
        at.latitude = to.latitude;
    else
        at.latitude += std::copysign(metres, north) / demo_dispatcher::metresPerDegreeNorth;
    return at;
}

void DemoDispatchTraffic::step()
{
    ++m_steps;
    for (const DemoTeam& team : demo_dispatcher::teams(m_settings.companyId)) {
        if (!team.silent)
            moveCrew(team);
    }
    // The counter has already risen, so with 12 the first alarm comes at step 12. The test for 0
    // also keeps the modulo from dividing by zero.
    if (m_settings.newAlarmEverySteps > 0 && m_steps % m_settings.newAlarmEverySteps == 0)
        m_dispatcher.addGeneratedAlarm(m_settings.companyId, m_settings.queueCap);
}

int DemoDispatchTraffic::secondsToDrive(const DemoPlace& from, const DemoPlace& to) const
{
    // Steps needed times the length of a step: 90 metres at 30 a step and 3 seconds each give 9
    // seconds.
    const double metres = demo_dispatcher::streetMetres(from, to);
    const double seconds = std::chrono::duration<double>(m_settings.interval).count();
    return int(std::ceil(metres / m_settings.metresPerStep * seconds));
}

void DemoDispatchTraffic::moveCrew(const DemoTeam& team)
{
    const QString& company = m_settings.companyId;
    const QString userId = team.userIdText();
    const DemoPlace here = m_locations.placeOf(company, userId).value_or(team.patrol.value(0));
    std::optional<QJsonObject> task;
    for (const QJsonObject& each : m_dispatcher.tasks(company)) {
        if (demo_dispatcher::taskTeam(each) == userId)
            task = each;
    }
    const QString status = task ? task->value(QStringLiteral("status")).toString() : QString();
    const auto scene = task ? demo_dispatcher::alarmPlace(*task) : std::nullopt;
    if (task && status == u"ARRIVED") {
        const QString alarmId = demo_dispatcher::taskAlarm(*task);
        // The step of arrival is not counted, so with 10 the task completes on the tenth step
        // after it. Until then the crew sends no moves.
        if (++m_onScene[alarmId] >= m_settings.stepsOnScene) {
            m_onScene.remove(alarmId);
            m_dispatcher.completeTask(company, alarmId);
        }
        return;
    }
    // A task without a place, or with a status not named here, leaves the crew on patrol.
    if (task && scene && (status == u"ASSIGNED" || status == u"IN_PROGRESS")) {
        const DemoPlace next = driven(here, *scene, m_settings.metresPerStep);
        const QString alarmId = demo_dispatcher::taskAlarm(*task);
        // The estimate is written when the crew sets off and again, as 0, on arrival; the steps
        // between leave the task alone.
        if (demo_dispatcher::metresBetween(next, *scene) < kThereMetres)
            m_dispatcher.setTaskStatus(company, alarmId, QStringLiteral("ARRIVED"), 0);
        else if (status == u"ASSIGNED")
            m_dispatcher.setTaskStatus(company, alarmId, QStringLiteral("IN_PROGRESS"),
                                       secondsToDrive(next, *scene));
        m_locations.moveTeam(company, demo_dispatcher::locationItem(team, next));
        return;
    }
    // On patrol: round the corners of its streets.
    if (team.patrol.size() < 2)
        return;
    // A crew starts at its first corner and drives to the second.
    if (!m_corner.contains(userId))
        m_corner.insert(userId, 1);
    int& corner = m_corner[userId];
    const DemoPlace target = team.patrol.at(corner % team.patrol.size());
    const DemoPlace next = driven(here, target, m_settings.metresPerStep);
    // Wraps round: with three corners, 2 is followed by 0.
    if (demo_dispatcher::metresBetween(next, target) < kThereMetres)
        corner = (corner + 1) % int(team.patrol.size());
    m_locations.moveTeam(company, demo_dispatcher::locationItem(team, next));
}

} // namespace zt::dev
