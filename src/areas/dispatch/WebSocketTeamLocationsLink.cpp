#include "areas/dispatch/WebSocketTeamLocationsLink.h"

#include "app/time/PendingTimer.h"
#include "app/time/TimeSource.h"

#include <QtCore/QMetaEnum>
#include <QtWebSockets/QWebSocket>

namespace zt {

WebSocketTeamLocationsLink::WebSocketTeamLocationsLink(std::unique_ptr<QWebSocket> socket,
                                                       TimeSource& time, int openTimeoutMs)
    : m_socket(std::move(socket))
{
    m_openDeadline = time.startOneShot(openTimeoutMs, [this] {
        m_openDeadline.reset();
        lose(QStringLiteral("no handshake before the open deadline"));
    });
    m_connections.append(QObject::connect(m_socket.get(), &QWebSocket::connected,
                                          [this] { m_openDeadline.reset(); }));
}

WebSocketTeamLocationsLink::~WebSocketTeamLocationsLink()
{
    stopListening();
    for (const QMetaObject::Connection& connection : m_connections)
        QObject::disconnect(connection);
    // Deleted later: the socket may be inside one of its own signals right now.
    if (m_socket)
        m_socket.release()->deleteLater();
}

void WebSocketTeamLocationsLink::listen(Listener listener)
{
    m_listener = std::move(listener);
    QWebSocket* socket = m_socket.get();
    m_connections.append(
        QObject::connect(socket, &QWebSocket::textMessageReceived, [this](const QString& frame) {
            if (m_listener.frame)
                m_listener.frame(frame);
        }));
    m_connections.append(QObject::connect(
        socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error),
        [this](QAbstractSocket::SocketError error) {
            // The enumeration's name: the socket's own text may quote the
            // address, and with it the token.
            lose(QString::fromLatin1(
                QMetaEnum::fromType<QAbstractSocket::SocketError>().valueToKey(error)));
        }));
    m_connections.append(QObject::connect(socket, &QWebSocket::disconnected, [this] {
        lose(QStringLiteral("closed with code %1").arg(int(m_socket->closeCode())));
    }));
}

void WebSocketTeamLocationsLink::stopListening()
{
    m_listener = {};
}

void WebSocketTeamLocationsLink::close()
{
    m_openDeadline.reset();
    if (m_socket && m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->close();
}

void WebSocketTeamLocationsLink::lose(const QString& why)
{
    // An error is followed by the end of the stream: the dispatcher hears one loss.
    const std::function<void(const QString&)> lost = std::move(m_listener.lost);
    m_listener = {};
    if (lost)
        lost(why);
}

} // namespace zt
