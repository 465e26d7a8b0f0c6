#pragma once

#include "areas/dispatch/TeamLocationsLink.h"

#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>

class QWebSocket;

namespace zt {

class PendingTimer;
class TimeSource;

// The team-locations socket over Qt WebSockets. Binary frames are not part of the channel and
// are dropped. An open that has not completed its handshake within the deadline counts as lost:
// neither TLS nor the upgrade has a deadline of its own, and a service that never answers would
// otherwise leave the channel silent for good.
class WebSocketTeamLocationsLink : public TeamLocationsLink
{
public:
    WebSocketTeamLocationsLink(std::unique_ptr<QWebSocket> socket, TimeSource& time,
                               int openTimeoutMs);
    ~WebSocketTeamLocationsLink() override;

    void listen(Listener listener) override;
    void stopListening() override;
    void close() override;

private:
    void lose(const QString& why);

    std::unique_ptr<QWebSocket> m_socket;
    std::unique_ptr<PendingTimer> m_openDeadline;
    Listener m_listener;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace zt
