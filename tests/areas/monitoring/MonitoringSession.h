#pragma once

#include "api/session/AuthNotifier.h"
#include "app/async/Futures.h"
#include "areas/monitoring/AlarmSoundController.h"
#include "areas/monitoring/IncidentQueueNotifiers.h"
#include "support/Await.h"
#include "support/SignedIn.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

namespace zt::testing::monitoring {

// The alarm as the actions see it: it counts its stops and lets a test look at the world at the
// moment of each.
class AlarmStopRecorder : public AlarmSoundController
{
public:
    int stops = 0;
    std::function<void()> onStop;

    QFuture<bool> play(std::optional<int>) override { return readyFuture(true); }
    void stop() override
    {
        ++stops;
        if (onStop)
            onStop();
    }

protected:
    double build() override { return 1.0; }
};

// The operator signed in on the double, with the recording alarm in place.
struct MonitoringSession : SignedIn
{
    explicit MonitoringSession(
        std::shared_ptr<AlarmStopRecorder> recorder = std::make_shared<AlarmStopRecorder>())
        : SignedIn(
              {.overrides = {alarmSoundProvider.overrideWith([recorder] { return recorder; })}}),
          alarm(std::move(recorder))
    {
    }

    std::shared_ptr<AlarmStopRecorder> alarm;

    dev::DemoIncidents& incidents() { return service.service().incidents(); }
    IncidentQueueNotifier& queue() { return scope->notifier(incidentQueueProvider); }
    InWorkIncidentsNotifier& inWork() { return scope->notifier(inWorkIncidentsProvider); }
    const IncidentQueueState& queueState() { return scope->read(incidentQueueProvider); }
    const InWorkIncidentsState& inWorkState() { return scope->read(inWorkIncidentsProvider); }

    // Requests of one method to a path below "/api/v1/", as the double received them.
    int sent(const QString& path, const QByteArray& method = "GET") const
    {
        int count = 0;
        for (const dev::ReceivedRequest& request : service.requestsTo(path))
            count += request.method == method;
        return count;
    }
};

inline const QString kQueueNewPath = QStringLiteral("web/incidents/status/new");
inline const QString kQueueWorkPath = QStringLiteral("web/incidents/status/work");
inline const QString kQueueCausesPath = QStringLiteral("web/incidents/dictionary/causes");

// An incident as the back end sends it; minutes order the lists (a later minute is newer).
inline QJsonObject queueIncidentJson(const QString& id, int minute, const QString& status = "NEW")
{
    return QJsonObject{
        {"id", id},
        {"status", status},
        {"description", "Alarm " + id},
        {"createDate", QStringLiteral("2026-12-01T09:%1:00Z").arg(minute, 2, 10, QChar(u'0'))}};
}

template <class List> QStringList queueIds(const List& incidents)
{
    QStringList ids;
    for (const auto& incident : incidents)
        ids.append(incidentOf(incident).id);
    return ids;
}

} // namespace zt::testing::monitoring
