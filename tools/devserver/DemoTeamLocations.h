#pragma once

#include "devserver/AlertsChannel.h"
#include "devserver/DemoDispatcherData.h"

#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt::dev {

class DevServer;

// The team-locations websocket of the service, "/ws/dispatcher/gbr-locations" on the same port
// and certificate as the calls. Its handshake carries the access token in "?token="; the stream
// belongs to the company of that token's session. On open it sends "GBR_LOCATIONS_SNAPSHOT"
// with the company's id and every place it knows of the company's crews; a crew that moves
// (moveTeam) is sent as "GBR_LOCATION_UPDATE" to the company's streams, and a change of the
// tasks as "GBR_TASKS_SNAPSHOT". The console only listens: whatever it sends is kept in
// channel().received().
//
// Tests script the stream through channel(): setRefusing(true) refuses the handshake with 401,
// dropAll() breaks every open stream without a closing frame, push() / pushToCompany() /
// sendTo() send frames of their own, handshakes() and openCount() count the connections, and the
// opened() signal names each new stream.
class DemoTeamLocations
{
    Q_DISABLE_COPY_MOVE(DemoTeamLocations)

public:
    static inline const QString path = QStringLiteral("/ws/dispatcher/gbr-locations");
    // What the service sends as the type of each frame.
    static inline const QString snapshotType = QStringLiteral("GBR_LOCATIONS_SNAPSHOT");
    static inline const QString updateType = QStringLiteral("GBR_LOCATION_UPDATE");
    static inline const QString tasksType = QStringLiteral("GBR_TASKS_SNAPSHOT");

    // The company of an access token's session, or nothing when the token opens no stream.
    using TokenCompany = std::function<std::optional<QString>(const QString& token)>;

    DemoTeamLocations();

    // The demo crews at the first corner of their patrol.
    void addDemoData();

    // Takes the upgrades of path on the server; the server has to outlive that use. Every token
    // opens a stream of the demo company until a token rule is given.
    void install(DevServer& server, TokenCompany tokenCompany = {});

    // A crew's place, kept for the next snapshot without sending anything. The item is the
    // channel's location object ("userId", "latitude", ...), stored as given.
    void setLocation(const QString& companyId, const QJsonObject& item);
    // As setLocation, then "GBR_LOCATION_UPDATE" with the item to the company's streams.
    void moveTeam(const QString& companyId, const QJsonObject& item);
    // The items of the company in the order first heard.
    QList<QJsonObject> locations(const QString& companyId) const;
    std::optional<QJsonObject> location(const QString& companyId, const QString& userId) const;
    std::optional<DemoPlace> placeOf(const QString& companyId, const QString& userId) const;

    // The snapshot of the company's places to its open streams, as on a new stream.
    void sendSnapshot(const QString& companyId);
    // "GBR_TASKS_SNAPSHOT" with the tasks to the company's open streams.
    void sendTasks(const QString& companyId, const QJsonArray& tasks);
    // Off: a new stream gets no snapshot, for a test that sends its own frames from the start.
    void setSnapshotOnOpen(bool on) { m_snapshotOnOpen = on; }

    // The frames as the service writes them.
    static QString snapshotFrame(const QString& companyId, const QList<QJsonObject>& items);
    static QString updateFrame(const QJsonObject& item);
    static QString tasksFrame(const QString& companyId, const QJsonArray& tasks);

    // The test hooks (see above) and the connections made so far.
    AlertsChannel& channel() { return m_channel; }
    const AlertsChannel& channel() const { return m_channel; }

private:
    void opened(int stream);

    AlertsChannel m_channel;
    QHash<QString, QList<QJsonObject>> m_locations;
    bool m_snapshotOnOpen = true;
};

} // namespace zt::dev
