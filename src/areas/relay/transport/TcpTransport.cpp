/*
 * Carries bytes over a TCP socket, with each call's future settled later from the socket's signals
 * or a timer. open() starts a connection attempt that ends in connected, error or time-out,
 * whichever comes first; once connected, the same socket feeds deliver() until it closes or fails.
 * write() completes when the socket's buffer has drained. dropSocket() is the single place where a
 * socket is given up, used before a new open, after a failed one, on close and on destruction.
 */
#include "areas/relay/transport/TcpTransport.h"

#include "app/time/PendingTimer.h"
#include "app/time/TimeSource.h"
#include "areas/relay/texts/RelayTransportTexts.h"
#include "areas/relay/transport/RelayTransportException.h"

#include <QtCore/QPromise>
#include <QtNetwork/QTcpSocket>

#include <exception>
#include <utility>

namespace zt {

namespace {

void failTcpPromise(QPromise<void>& promise, RelayTransportFailure kind, const QString& message)
{
    // The exception has to be stored before finish(), after which the future takes none.
    promise.setException(std::make_exception_ptr(RelayTransportException(kind, message)));
    promise.finish();
}

} // namespace

TcpTransport::TcpTransport(QString host, int port, TimeSource& time, QObject* parent)
    : RelayTransport(parent), m_host(std::move(host)), m_port(port), m_time(time)
{
}

TcpTransport::~TcpTransport()
{
    // Detaches the socket's handlers before aborting it, so none of them runs on an object being
    // destroyed; receiveEnded() is not emitted here.
    dropSocket();
}

QString TcpTransport::label() const
{
    return m_host + u':' + QString::number(m_port);
}

QFuture<void> TcpTransport::open()
{
    dropSocket();
    // Shared because a QPromise cannot be copied, while several handlers need to hold it.
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    auto* socket = new QTcpSocket(this);
    m_socket = socket;

    // Until connected, an error or the time-out fails the open; afterwards they end the stream.
    auto settled = std::make_shared<bool>(false);
    // Called by both the error handler and the timer; the shared flag lets only the first outcome
    // through, so a late time-out cannot fail an open that succeeded.
    const auto failOpen = [this, promise, settled, socket](const QString& message) {
        if (*settled)
            return;
        *settled = true;
        m_connectTimeout.reset();
        // Leaves m_socket alone if it no longer points at the socket of this attempt.
        if (m_socket == socket)
            dropSocket();
        failTcpPromise(*promise, RelayTransportFailure::openFailed, message);
    };

    connect(socket, &QTcpSocket::connected, this, [this, promise, settled, socket] {
        if (*settled)
            return;
        *settled = true;
        m_connectTimeout.reset();
        // Switches off Nagle's algorithm, so a small write is not held back to be joined with
        // later ones.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(socket, &QTcpSocket::readyRead, this,
                [this, socket] { deliver(socket->readAll()); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // The last bytes must be delivered before endReceiving(), since deliver() drops
            // everything after it.
            deliver(socket->readAll());
            socket->disconnect(this);
            endReceiving();
        });
        promise->finish();
    });
    connect(socket, &QTcpSocket::errorOccurred, this,
            [this, socket, settled, failOpen](QAbstractSocket::SocketError) {
                if (!*settled) {
                    failOpen(socket->errorString());
                    return;
                }
                // The first error ends the stream, after what had arrived before it; the socket
                // says nothing more to it.
                deliver(socket->readAll());
                socket->disconnect(this);
                endReceiving();
            });

    m_connectTimeout = m_time.startOneShot(connectTimeoutMs, [this, failOpen] {
        // Integer division, so the message gives whole seconds.
        failOpen(
            RelayTransportTexts::tcpConnectTimedOut().arg(label()).arg(connectTimeoutMs / 1000));
    });
    // Started last, with the handlers and the time-out already in place.
    socket->connectToHost(m_host, quint16(m_port));
    return promise->future();
}

QFuture<void> TcpTransport::write(const QByteArray& bytes)
{
    QTcpSocket* socket = m_socket;
    // The state is checked too, because m_socket stays set after the peer closes or an error ends
    // the stream.
    if (socket == nullptr || socket->state() != QAbstractSocket::ConnectedState)
        return failedTransportFuture(RelayTransportFailure::notOpen,
                                     RelayTransportTexts::channelClosed());
    // This only places the bytes in the socket's buffer; the future made below waits for them to
    // leave it.
    if (socket->write(bytes) != bytes.size())
        return failedTransportFuture(RelayTransportFailure::writeFailed, socket->errorString());
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    auto settled = std::make_shared<bool>(false);
    // One context per write, so that its connections go away once it is settled.
    auto* watch = new QObject(socket);
    const auto settle = [promise, settled, watch](std::optional<QString> failure) {
        if (*settled)
            return;
        *settled = true;
        if (failure)
            failTcpPromise(*promise, RelayTransportFailure::writeFailed, *failure);
        else
            promise->finish();
        // Deferred, because settle() runs inside handlers that belong to this very object.
        watch->deleteLater();
    };
    connect(socket, &QTcpSocket::bytesWritten, watch, [socket, settle] {
        // The count covers the whole buffer, so a write followed by another before it drained
        // completes only when both have left.
        if (socket->bytesToWrite() == 0)
            settle(std::nullopt);
    });
    connect(socket, &QTcpSocket::errorOccurred, watch,
            [socket, settle] { settle(socket->errorString()); });
    // Destroyed by close() before the bytes left: the write did not complete.
    connect(watch, &QObject::destroyed, watch,
            [settle] { settle(RelayTransportTexts::channelClosed()); });
    return promise->future();
}

QFuture<void> TcpTransport::close()
{
    // Released before the stream is ended, so a receiveEnded() handler already finds the transport
    // closed.
    dropSocket();
    endReceiving();
    QPromise<void> promise;
    promise.start();
    promise.finish();
    return promise.future();
}

void TcpTransport::dropSocket()
{
    m_connectTimeout.reset();
    QTcpSocket* socket = m_socket;
    // Cleared before the abort, so code reached from it sees no socket.
    m_socket = nullptr;
    if (socket == nullptr)
        return;
    // Comes before abort(), whose signals would otherwise run the handlers of open() and end the
    // stream from there.
    socket->disconnect(this);
    // Both directions at once, pending data dropped.
    socket->abort();
    // Deferred, because this can run inside one of the socket's own signals, as when a connection
    // error fails the open.
    socket->deleteLater();
}

} // namespace zt
