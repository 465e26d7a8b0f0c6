#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtNetwork/QTcpServer>

namespace zt::dev {

// An alarm receiver on 127.0.0.1 for the demo: it takes SIA DC-09 messages (from LF to CR) and
// Sur-Gard strings (ended by DC4, CR or LF) and acknowledges each as its protocol does, so that
// a newcomer sees the console's forwarded events arrive. It knows no accounts: it takes all.
class DemoReceiver : public QObject
{
    Q_OBJECT

public:
    explicit DemoReceiver(QObject* parent = nullptr);

    bool listen(quint16 port);
    quint16 port() const { return m_server.serverPort(); }
    QString errorString() const { return m_server.errorString(); }

    // The reply to one complete frame: "ACK" with the message's own sequence for SIA DC-09,
    // the ACK byte for Sur-Gard, nothing for a keepalive that asks for no reply.
    static QByteArray acknowledgementOf(const QByteArray& frame);

Q_SIGNALS:
    // A frame as it came, without its terminator.
    void frameReceived(const QByteArray& frame);

private:
    void accept();

    QTcpServer m_server;
};

} // namespace zt::dev
