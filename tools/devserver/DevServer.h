#pragma once

#include "devserver/CannedReply.h"
#include "devserver/ReceivedRequest.h"
#include "devserver/TlsIdentity.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QQueue>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <functional>
#include <memory>
#include <optional>

class QTcpServer;
class QTcpSocket;

namespace zt::dev {

class HttpConnection;

// An HTTP/1.1 server on 127.0.0.1 that answers from routes and scripted replies and remembers
// every request. It is our own rather than QHttpServer, which cannot drop a connection
// mid-request, hang, or break the framing, and the console has to survive all three.
class DevServer : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<CannedReply(const ReceivedRequest&)>;
    // Takes over a connection whose request asks for a protocol upgrade. The socket still holds
    // the whole request unread, which is what QWebSocketServer::handleConnection needs; the
    // handler owns the socket from then on.
    using UpgradeHandler = std::function<void(QTcpSocket* socket, const ReceivedRequest& request)>;

    // Without TLS material the server speaks plain HTTP.
    explicit DevServer(std::optional<TlsIdentity> tls = std::nullopt, QObject* parent = nullptr);
    ~DevServer() override;

    // On 127.0.0.1 only; port 0 picks a free one.
    bool listen(quint16 port = 0);
    bool isListening() const;
    QString errorString() const;
    quint16 port() const;
    bool isTls() const;
    // "https://127.0.0.1:PORT/", or http:// without TLS.
    QUrl baseUrl() const;
    // baseUrl() with a path relative to it: url("api/v1/hub").
    QUrl url(const QString& relativePath) const;

    // Exact match on method and decoded path; a second route for the same pair replaces the first.
    void route(const QByteArray& method, const QString& path, Handler handler);
    // Every path that starts with the prefix and has no exact route of its own ("/tiles/" for
    // "/tiles/3/4/2.png"); of several prefixes that match, the longest.
    void routePrefix(const QByteArray& method, const QString& prefix, Handler handler);
    // Answers the next matching request once, ahead of any route; several queue up in order.
    void enqueue(const QByteArray& method, const QString& path, CannedReply reply);
    void routeUpgrade(const QString& path, UpgradeHandler handler);

    // Every request in arrival order, however it was answered.
    const QList<ReceivedRequest>& received() const;
    void clearReceived();
    // A long-running demo turns this off so memory does not grow; the signal still fires.
    void setRecordRequests(bool record);

    // Stops listening and drops every open connection, answered or not.
    void close();

Q_SIGNALS:
    void requestReceived(const zt::dev::ReceivedRequest& request);

private:
    friend class HttpConnection;

    void acceptConnections();
    void record(const ReceivedRequest& request);
    CannedReply answer(const ReceivedRequest& request);
    bool hasUpgrade(const QString& path) const;
    void takeUpgrade(QTcpSocket* socket, const ReceivedRequest& request);

    std::optional<TlsIdentity> m_tls;
    std::unique_ptr<QTcpServer> m_server;
    QHash<QString, Handler> m_routes;
    QHash<QString, Handler> m_prefixRoutes;
    QHash<QString, QQueue<CannedReply>> m_queued;
    QHash<QString, UpgradeHandler> m_upgrades;
    QList<ReceivedRequest> m_received;
    bool m_recording = true;
    quint64 m_lastConnectionId = 0;
};

} // namespace zt::dev
