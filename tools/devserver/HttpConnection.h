#pragma once

#include "devserver/CannedReply.h"
#include "devserver/ReceivedRequest.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>

class QTcpSocket;

namespace zt::dev {

class DevServer;

// One client connection of a DevServer: reads requests one after another, as keep-alive and
// pipelining send them, and writes each answer in turn.
//
// The head of a request is only peeked at until the whole request has arrived, so an upgrade
// request can be handed over with the socket still holding every byte of it.
class HttpConnection : public QObject
{
    Q_OBJECT

public:
    HttpConnection(QTcpSocket* socket, quint64 id, DevServer* server);

    // Closes at once, without a word to the client.
    void abort();

private:
    void readRequests();
    void deliver(const CannedReply& reply, const QByteArray& method, bool keepAlive);
    void refuse(int status);
    void finish();

    QPointer<QTcpSocket> m_socket;
    quint64 m_id;
    DevServer* m_server;
    // Waiting for a delayed answer, or forever for one that never comes.
    bool m_busy = false;
    bool m_closing = false;
};

} // namespace zt::dev
