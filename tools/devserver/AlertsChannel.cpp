#include "devserver/AlertsChannel.h"

#include "devserver/DevServer.h"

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
    for (QWebSocket* stream : std::as_const(m_streams)) {
        stream->disconnect(this);
        stream->abort();
        delete stream;
    }
}

void AlertsChannel::install(DevServer& server, const QString& path)
{
    server.routeUpgrade(path, [this](QTcpSocket* socket, const ReceivedRequest& request) {
        upgrade(socket, request);
    });
}

void AlertsChannel::setAdmission(Admission admission)
{
    m_admission = std::move(admission);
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
    const QList<QWebSocket*> streams = m_streams;
    for (QWebSocket* stream : streams)
        stream->abort();
}

void AlertsChannel::push(const QString& frame)
{
    for (QWebSocket* stream : std::as_const(m_streams))
        stream->sendTextMessage(frame);
}

int AlertsChannel::openCount() const
{
    return int(m_streams.size());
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

int AlertsChannel::refusedCount() const
{
    return m_refused;
}

void AlertsChannel::upgrade(QTcpSocket* socket, const ReceivedRequest& request)
{
    if (m_refusing || (m_admission && !m_admission(request))) {
        ++m_refused;
        socket->write(
            "HTTP/1.1 401 Unauthorized\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        if (socket->state() == QAbstractSocket::UnconnectedState)
            socket->deleteLater();
        return;
    }
    m_handshakes.append(request);
    m_server->handleConnection(socket);
}

void AlertsChannel::acceptStreams()
{
    while (QWebSocket* stream = m_server->nextPendingConnection()) {
        m_streams.append(stream);
        connect(stream, &QWebSocket::textMessageReceived, this,
                [this, stream](const QString& text) {
                    m_received.append(text);
                    Q_EMIT frameReceived(text);
                    if (text == u"PING" && m_answersPing)
                        stream->sendTextMessage(QStringLiteral("PONG"));
                });
        connect(stream, &QWebSocket::disconnected, this, [this, stream] {
            if (m_streams.removeOne(stream)) {
                stream->deleteLater();
                Q_EMIT closed();
            }
        });
        Q_EMIT opened();
    }
}

} // namespace zt::dev
