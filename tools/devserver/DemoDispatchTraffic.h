#pragma once

#include "devserver/DemoDispatcherData.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QTimer>

#include <chrono>

namespace zt::dev {

class DemoDispatcher;
class DemoTeamLocations;

struct DemoDispatchTrafficSettings
{
    // The company whose crews move.
    QString companyId = demo_dispatcher::companyId;
    std::chrono::milliseconds interval = std::chrono::seconds(3);
    // The crews' speed at the default interval: a marker visibly moves at street zoom.
    double metresPerStep = demo_dispatcher::crewMetresPerSecond * 3;
    // Steps a crew stays on the scene of its alarm before the task is done.
    int stepsOnScene = 10;
    // A new alarm joins the queue every so many steps (0: none), while fewer than the cap wait.
    int newAlarmEverySteps = 12;
    int queueCap = 10;
};

// The moving part of the dispatcher's demo: every step each crew that is not silent drives one
// stretch along the streets of its patrol, or, when it has a task, towards its alarm; a crew
// that reaches its alarm is "ARRIVED", and some steps later its task is done; now and then a new
// alarm joins the queue. Every move is sent to the company's team-locations streams and every
// change of a task as "GBR_TASKS_SNAPSHOT" (DemoDispatcher).
//
// Only the demo starts the timer; a test calls step() itself.
class DemoDispatchTraffic : public QObject
{
    Q_OBJECT

public:
    // Both have to outlive this object.
    DemoDispatchTraffic(DemoDispatcher& dispatcher, DemoTeamLocations& locations,
                        DemoDispatchTrafficSettings settings = {}, QObject* parent = nullptr);

    void start();
    void step();

    // One stretch of at most metres from a place towards another, first along the east-west
    // street, then along the north-south one, as a crew drives through a grid of streets.
    static DemoPlace driven(const DemoPlace& from, const DemoPlace& to, double metres);

private:
    void moveCrew(const DemoTeam& team);
    int secondsToDrive(const DemoPlace& from, const DemoPlace& to) const;

    DemoDispatcher& m_dispatcher;
    DemoTeamLocations& m_locations;
    DemoDispatchTrafficSettings m_settings;
    QTimer m_timer;
    // User id → the patrol corner it drives to next.
    QHash<QString, int> m_corner;
    // Alarm id → steps its crew has been on the scene.
    QHash<QString, int> m_onScene;
    int m_steps = 0;
};

} // namespace zt::dev
