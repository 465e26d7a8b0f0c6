/*
 * Turns upgrade requests taken from a DevServer into websocket streams that can be pushed to and
 * listened on. Each request is held, refused or passed to the inner QWebSocketServer; once its
 * handshake is done, the stream gets a number and a company and joins m_streams. The pushing calls
 * work from that list, and a stream leaves it when its socket disconnects. All of this is driven
 * by signals, so the thread's event loop has to run.
 */
#include "devserver/AlertsChannel.h"

#include "devserver/DevServer.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QUrlQuery>
#include <QtNetwork/QTcpSocket>
#include <QtWebSockets/QWebSocket>
#include <QtWebSockets/QWebSocketServer>

namespace zt::dev {

AlertsChannel::AlertsChannel(QObject* parent)
    : QObject(parent),
      // Not secure mode: the socket handed over has finished its TLS handshake already, so the
      // frames travel inside the DevServer's own encryption.
      m_server(std::make_unique<QWebSocketServer>(QStringLiteral("zt-devserver alerts"),
                                                  QWebSocketServer::NonSecureMode))
{
    connect(m_server.get(), &QWebSocketServer::newConnection, this, &AlertsChannel::acceptStreams);
}

AlertsChannel::~AlertsChannel()
{
    for (const Stream& stream : std::as_const(m_streams)) {
        // Disconnected first, because abort emits disconnected and the handler from acceptStreams
        // would remove entries from the list being walked.
        stream.socket->disconnect(this);
        stream.socket->abort();
        delete stream.socket;
    }
}

void AlertsChannel::install(DevServer& server, const QString& path)
{
    // The route keeps a bare pointer to this channel, so no upgrade of path may arrive once the
    // channel is gone.
    server.routeUpgrade(path, [this](QTcpSocket* socket, const ReceivedRequest& request) {
        upgrade(socket, request);
    });
}

void AlertsChannel::setAdmission(Admission admission)
{
    m_admission = std::move(admission);
}

void AlertsChannel::setStreamCompany(StreamCompany company)
{
    m_streamCompany = std::move(company);
}

void AlertsChannel::setRefusing(bool refusing)
{
    m_refusing = refusing;
}

void AlertsChannel::setAnswersPing(bool answers)
{
    m_answersPing = answers;
}

void AlertsChannel::dropAll()
{
    // Works on a copy: abort emits disconnected at once, and its handler removes the stream from
    // m_streams during the loop.
    const QList<Stream> streams = m_streams;
    for (const Stream& stream : streams)
        stream.socket->abort();
}

void AlertsChannel::push(const QString& frame)
{
    for (const Stream& stream : std::as_const(m_streams))
        stream.socket->sendTextMessage(frame);
}

void AlertsChannel::pushToCompany(const QString& companyId, const QString& frame)
{
    for (const Stream& stream : std::as_const(m_streams)) {
        // An empty companyId matches the streams that were given no company.
        if (stream.companyId == companyId)
            stream.socket->sendTextMessage(frame);
    }
}

void AlertsChannel::sendTo(int stream, const QString& frame)
{
    if (const Stream* open = find(stream))
        open->socket->sendTextMessage(frame);
}

int AlertsChannel::openCount() const
{
    return int(m_streams.size());
}

QString AlertsChannel::companyOf(int stream) const
{
    const Stream* open = find(stream);
    return open ? open->companyId : QString();
}

const QStringList& AlertsChannel::received() const
{
    return m_received;
}

void AlertsChannel::clearReceived()
{
    m_received.clear();
}

const QList<ReceivedRequest>& AlertsChannel::handshakes() const
{
    return m_handshakes;
}

void AlertsChannel::setHoldingUpgrades(bool holding)
{
    m_holding = holding;
}

int AlertsChannel::heldCount() const
{
    // Counts the upgrades held so far; it does not fall when a held client disconnects.
    return m_held;
}

int AlertsChannel::refusedCount() const
{
    return m_refused;
}

void AlertsChannel::upgrade(QTcpSocket* socket, const ReceivedRequest& request)
{
    // The connection handed over has no owner; the websocket server only deletes it once it
    // disconnects. Ours until then, so that a handshake still going when the channel goes does
    // not keep the connection open for ever.
    socket->setParent(this);
    // Holding goes before refusing, so a held upgrade counts neither as refused nor as a
    // handshake.
    if (m_holding) {
        ++m_held;
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        return;
    }
    // While refusing is on, the admission is not asked at all.
    if (m_refusing || (m_admission && !m_admission(request))) {
        ++m_refused;
        socket->write(
            "HTTP/1.1 401 Unauthorized\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        // Closes only after the pending answer has been written, where abort would discard it.
        socket->disconnectFromHost();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // The disconnect may already have completed, before the connection above existed to hear
        // of it; the socket is then scheduled for deletion here.
        if (socket->state() == QAbstractSocket::UnconnectedState)
            socket->deleteLater();
        return;
    }
    // Recorded before the websocket handshake completes, so handshakes() can be ahead of the
    // opened streams.
    m_handshakes.append(request);
    m_server->handleConnection(socket);
}

void AlertsChannel::acceptStreams()
{
    // Several sockets may be pending by the time the signal is handled, so the queue is emptied.
    while (QWebSocket* socket = m_server->nextPendingConnection()) {
        // The socket keeps the URL of its own handshake, so the company cannot be mixed up with
        // that of another upgrade still in progress.
        const int id = ++m_lastStreamId;
        const QUrl address = socket->requestUrl();
        // Numbers start at 1 and are not reused: if stream 1 closes, the next is still 2, and
        // sendTo(1) does nothing. Without a company function, "?companyId=a%2Fb" gives "a/b", and
        // an address without that item gives an empty company.
        m_streams.append(Stream{id,
                                m_streamCompany
                                    ? m_streamCompany(address)
                                    : QUrlQuery(address).queryItemValue(QStringLiteral("companyId"),
                                                                        QUrl::FullyDecoded),
                                socket});
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, socket, id](const QString& text) {
                    // The frame is stored and announced before any answer, so a directly connected
                    // slot already finds it in received(), and "PING" is recorded even when it
                    // gets no "PONG".
                    m_received.append(text);
                    Q_EMIT frameReceived(id, text);
                    if (text == u"PING" && m_answersPing)
                        socket->sendTextMessage(QStringLiteral("PONG"));
                });
        connect(socket, &QWebSocket::disconnected, this, [this, socket, id] {
            // The stream is removed before closed is emitted, so a slot sees openCount() without
            // it and companyOf() empty. The check on removed keeps a repeated signal from
            // announcing the same stream twice.
            const qsizetype removed = m_streams.removeIf(
                [socket](const Stream& stream) { return stream.socket == socket; });
            if (removed > 0) {
                socket->deleteLater();
                Q_EMIT closed(id);
            }
        });
        // Emitted last, when the stream is listed and connected, so a slot can already use sendTo
        // with this number.
        Q_EMIT opened(id);
    }
}

// The pointer goes into m_streams and holds only until that list next changes, so callers use it
// at once and do not keep it.
const AlertsChannel::Stream* AlertsChannel::find(int stream) const
{
    for (const Stream& open : m_streams) {
        if (open.id == stream)
            return &open;
    }
    return nullptr;
}

void AlertsChannel::pushObjectChange(const QString& companyId, const QString& deviceId,
                                     const QString& action)
{
    // For device "d1" and action "UPDATED" the text sent is
    // {"payload":{"action":"UPDATED","deviceId":"d1"},"type":"OBJECTS_CHANGED"}, since QJsonObject
    // keeps its keys sorted.
    const QJsonObject frame{
        {QStringLiteral("type"), QStringLiteral("OBJECTS_CHANGED")},
        {QStringLiteral("payload"),
         QJsonObject{{QStringLiteral("deviceId"), deviceId}, {QStringLiteral("action"), action}}}};
    pushToCompany(companyId,
                  QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact)));
}

} // namespace zt::dev
