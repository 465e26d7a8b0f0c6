#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QJsonObject>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTimer>

#include <chrono>
#include <functional>

namespace zt::dev {

class AlertsChannel;
class DemoIncidents;
class DemoLiveState;

struct DemoTrafficSettings
{
    // The company whose streams hear the traffic.
    QString companyId = QStringLiteral("c-100");
    std::chrono::milliseconds interval = std::chrono::seconds(20);
    // No new incident is raised while this many wait in the queue, so a demo left running does
    // not grow it for ever; the waiting ones get further events instead.
    int newIncidentCap = 12;
    // The device whose zones, partitions and status change.
    QString deviceId = QStringLiteral("n-20");
};

// The live traffic of the demo: every step raises a new incident on one of a handful of guarded
// objects (fire, panic button, intrusion, power loss, ...), puts it in the queue the REST lists
// answer from and pushes it with its journal entry to the company's streams; every third step
// also adds an event to a waiting incident; and every step changes a zone, a partition or the
// status of the demo device, sent to the streams subscribed to it.
//
// Only the demo starts the timer; a test calls tick() itself.
class DemoTraffic : public QObject
{
    Q_OBJECT

public:
    // All three have to outlive this object.
    DemoTraffic(DemoIncidents& incidents, AlertsChannel& alerts, DemoLiveState& live,
                DemoTrafficSettings settings = {}, QObject* parent = nullptr);

    // The ids of the objects the traffic's incidents and journal entries come from.
    static QStringList objectIds();

    // The time incidents and journal entries are stamped with; the wall clock until set.
    void setClock(std::function<QDateTime()> clock);

    // Runs with each journal entry the traffic writes (the company's id, the entry), before it
    // is pushed: the demo keeps them in the journal (DemoJournal::addEntry).
    void setJournalEntryWritten(std::function<void(const QString&, const QJsonObject&)> written)
    {
        m_journalEntryWritten = std::move(written);
    }

    // A step every interval from now on.
    void start();

    // One step, as the timer takes it.
    void tick();

private:
    void raiseIncident();
    void addEventToWaitingIncident();
    void changeDevice();
    // Pushes INCIDENT_CREATED or INCIDENT_EVENT_ADDED with the incident, then its journal entry.
    void pushIncident(const QString& type, const QJsonObject& incident,
                      const QJsonObject& journalEntry);
    QString nextIncidentId();
    QString nextJournalId();
    QString timeText(int secondsBefore = 0) const;

    DemoIncidents& m_incidents;
    AlertsChannel& m_alerts;
    DemoLiveState& m_live;
    DemoTrafficSettings m_settings;
    std::function<QDateTime()> m_clock;
    std::function<void(const QString&, const QJsonObject&)> m_journalEntryWritten;
    QTimer m_timer;
    int m_step = 0;
    int m_lastIncident = 0;
    int m_lastJournal = 0;
};

} // namespace zt::dev
