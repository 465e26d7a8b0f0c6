#pragma once

#include "areas/relay/transport/RelayTransport.h"

#include <QtCore/QPointer>

#include <memory>

class QTcpSocket;

namespace zt {

class PendingTimer;
class TimeSource;

// A TCP connection to a receiver's host and port, without Nagle delay so that small frames
// leave at once.
class TcpTransport : public RelayTransport
{
public:
    static constexpr int connectTimeoutMs = 10'000;

    // The time source arms the connect time-out; it must outlive the transport.
    TcpTransport(QString host, int port, TimeSource& time, QObject* parent = nullptr);
    ~TcpTransport() override;

    QFuture<void> open() override;
    QFuture<void> write(const QByteArray& bytes) override;
    QFuture<void> close() override;
    QString label() const override;

    const QString& host() const { return m_host; }
    int port() const { return m_port; }

private:
    void dropSocket();

    QString m_host;
    int m_port;
    TimeSource& m_time;
    QPointer<QTcpSocket> m_socket;
    std::unique_ptr<PendingTimer> m_connectTimeout;
};

} // namespace zt
