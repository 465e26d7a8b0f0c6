/*
 * Listens on the loopback address, with or without TLS, and decides how each request is answered.
 * Accepted sockets go to HttpConnection objects, which as a friend class can reach the private
 * answering and upgrade methods. Replies are looked up by a key of method and path: a queued reply
 * first, then an exact route, then the longest matching prefix, and a 404 when nothing fits.
 * Routes and queued replies outlast close() and a new listen().
 */
#include "devserver/DevServer.h"

#include "devserver/HttpConnection.h"

#include <QtNetwork/QHostAddress>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslServer>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

namespace zt::dev {

namespace {

// Routes, prefixes and queued replies share this form, such as "GET /tiles/". The method's case
// does not matter, the path's does.
QString routeKey(const QByteArray& method, const QString& path)
{
    return QString::fromLatin1(method.toUpper()) + u' ' + path;
}

} // namespace

DevServer::DevServer(std::optional<TlsIdentity> tls, QObject* parent)
    : QObject(parent), m_tls(std::move(tls))
{
}

DevServer::~DevServer()
{
    close();
}

bool DevServer::listen(quint16 port)
{
    // Lets listen() be called again: the old listener and its connections go before the new one
    // binds.
    close();
    if (m_tls) {
        auto server = std::make_unique<QSslServer>();
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificateChain(m_tls->certificateChain);
        configuration.setPrivateKey(m_tls->privateKey);
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        // Said outright, so that a client offering HTTP/2 settles on what is spoken here.
        configuration.setAllowedNextProtocols({QSslConfiguration::NextProtocolHttp1_1});
        server->setSslConfiguration(configuration);
        m_server = std::move(server);
    } else {
        m_server = std::make_unique<QTcpServer>();
    }
    // Not newConnection: a TLS server announces that before the handshake has finished.
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this,
            &DevServer::acceptConnections);
    // On failure the server object is kept, so errorString() can still give the reason.
    return m_server->listen(QHostAddress::LocalHost, port);
}

bool DevServer::isListening() const
{
    return m_server && m_server->isListening();
}

QString DevServer::errorString() const
{
    return m_server ? m_server->errorString() : QString();
}

quint16 DevServer::port() const
{
    return isListening() ? m_server->serverPort() : 0;
}

bool DevServer::isTls() const
{
    return m_tls.has_value();
}

// Useful only after a successful listen(); until then the port in it is 0.
QUrl DevServer::baseUrl() const
{
    QUrl url;
    url.setScheme(isTls() ? QStringLiteral("https") : QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(port());
    url.setPath(QStringLiteral("/"));
    return url;
}

QUrl DevServer::url(const QString& relativePath) const
{
    return baseUrl().resolved(QUrl(relativePath));
}

void DevServer::route(const QByteArray& method, const QString& path, Handler handler)
{
    m_routes.insert(routeKey(method, path), std::move(handler));
}

void DevServer::routePrefix(const QByteArray& method, const QString& prefix, Handler handler)
{
    m_prefixRoutes.insert(routeKey(method, prefix), std::move(handler));
}

void DevServer::enqueue(const QByteArray& method, const QString& path, CannedReply reply)
{
    // The first reply for a key creates its queue. A used-up queue stays in the hash, which is why
    // answer() also checks isEmpty().
    m_queued[routeKey(method, path)].enqueue(std::move(reply));
}

void DevServer::routeUpgrade(const QString& path, UpgradeHandler handler)
{
    m_upgrades.insert(path, std::move(handler));
}

const QList<ReceivedRequest>& DevServer::received() const
{
    return m_received;
}

void DevServer::clearReceived()
{
    m_received.clear();
}

void DevServer::setRecordRequests(bool record)
{
    // Requests already remembered stay until clearReceived().
    m_recording = record;
}

void DevServer::close()
{
    // Deleting the listener also ends the connections still in their TLS handshake.
    m_server.reset();
    // With the listener gone, no connection can join while these are aborted. findChildren returns
    // a list of its own, so the loop does not walk the live children.
    for (HttpConnection* connection : findChildren<HttpConnection*>(Qt::FindDirectChildrenOnly))
        connection->abort();
}

void DevServer::acceptConnections()
{
    // Several connections may be waiting by the time this runs, so the queue is emptied each time.
    while (m_server && m_server->hasPendingConnections()) {
        QTcpSocket* socket = m_server->nextPendingConnection();
        if (socket)
            new HttpConnection(socket, ++m_lastConnectionId, this);
    }
}

void DevServer::record(const ReceivedRequest& request)
{
    if (m_recording)
        m_received.append(request);
    Q_EMIT requestReceived(request);
}

CannedReply DevServer::answer(const ReceivedRequest& request)
{
    // Recorded before the lookup, so requests that end in a 404 are remembered too, and a slot
    // connected directly to requestReceived can still add a route or reply for this very request.
    record(request);
    const QString key = routeKey(request.method, request.path);
    if (auto queued = m_queued.find(key); queued != m_queued.end() && !queued->isEmpty())
        return queued->dequeue();
    if (auto route = m_routes.constFind(key); route != m_routes.constEnd()) {
        // A copy: the handler may replace its own route while it runs.
        const Handler handler = *route;
        return handler(request);
    }
    // The hash has no useful order, so every prefix is compared. For "GET /tiles/3/4/2.png", "GET
    // /tiles/" matches with 11 characters and "GET /tiles/3/" with 13, so the second wins.
    const Handler* longest = nullptr;
    qsizetype longestSize = 0;
    for (auto prefix = m_prefixRoutes.constBegin(); prefix != m_prefixRoutes.constEnd(); ++prefix) {
        if (key.startsWith(prefix.key()) && prefix.key().size() > longestSize) {
            longest = &prefix.value();
            longestSize = prefix.key().size();
        }
    }
    if (longest) {
        // Copied before the call, because the pointer leads into the hash and a handler that adds
        // a prefix route may move its entries.
        const Handler handler = *longest;
        return handler(request);
    }
    return CannedReply::envelope(QJsonValue::Undefined, 404, QStringLiteral("Not found"), 404);
}

bool DevServer::hasUpgrade(const QString& path) const
{
    return m_upgrades.contains(path);
}

void DevServer::takeUpgrade(QTcpSocket* socket, const ReceivedRequest& request)
{
    // Call this only when hasUpgrade() is true for the path: for an unknown one value() gives an
    // empty function, and calling that throws.
    const UpgradeHandler handler = m_upgrades.value(request.path);
    record(request);
    handler(socket, request);
}

} // namespace zt::dev
