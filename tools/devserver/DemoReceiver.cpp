#include "devserver/DemoReceiver.h"

#include <QtNetwork/QTcpSocket>

#include <memory>

namespace zt::dev {

namespace {

constexpr char kLf = '\n';
constexpr char kCr = '\r';
constexpr char kDc4 = '\x14';
constexpr char kAck = '\x06';
// A peer that never ends a frame must not grow the buffer without bound.
constexpr qsizetype kMaxPending = 4096;

// Where the frame that starts the buffer ends (the index of its terminator), or -1.
qsizetype frameEnd(const QByteArray& buffer)
{
    if (buffer.startsWith(kLf))
        return buffer.indexOf(kCr);
    for (qsizetype i = 0; i < buffer.size(); ++i) {
        const char c = buffer[i];
        if (c == kDc4 || c == kCr || c == kLf)
            return i;
    }
    return -1;
}

} // namespace

DemoReceiver::DemoReceiver(QObject* parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &DemoReceiver::accept);
}

bool DemoReceiver::listen(quint16 port)
{
    return m_server.listen(QHostAddress::LocalHost, port);
}

QByteArray DemoReceiver::acknowledgementOf(const QByteArray& frame)
{
    if (!frame.startsWith(kLf)) {
        // A Sur-Gard keepalive is the ACK byte itself; it is acknowledged like any frame.
        return QByteArray(1, kAck);
    }
    const qsizetype open = frame.indexOf('"');
    const qsizetype close = open < 0 ? -1 : frame.indexOf('"', open + 1);
    if (close < 0 || frame.size() < close + 5)
        return {};
    const QByteArray sequence = frame.mid(close + 1, 4);
    // "ACK", the message's sequence, its receiver and line fields, its account and "[]"; the CRC
    // and the length cover the body, as in every DC-09 message.
    const qsizetype account = frame.indexOf('#', close);
    const qsizetype data = frame.indexOf('[', close);
    QByteArray body = "\"ACK\"" + sequence;
    if (account > 0 && data > account) {
        body += frame.mid(close + 5, account - close - 5);
        body += frame.mid(account, data - account);
    }
    body += "[]";
    quint16 crc = 0;
    for (char c : body) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    }
    const QByteArray crcText = QByteArray::number(crc, 16).toUpper().rightJustified(4, '0');
    const QByteArray length = QByteArray::number(body.size(), 16).toUpper().rightJustified(4, '0');
    return kLf + crcText + length + body + kCr;
}

void DemoReceiver::accept()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            *buffer += socket->readAll();
            for (qsizetype end = frameEnd(*buffer); end >= 0; end = frameEnd(*buffer)) {
                const QByteArray frame = buffer->left(end);
                buffer->remove(0, end + 1);
                if (frame.isEmpty())
                    continue;
                Q_EMIT frameReceived(frame);
                const QByteArray reply = acknowledgementOf(frame);
                if (!reply.isEmpty())
                    socket->write(reply);
            }
            if (buffer->size() > kMaxPending)
                buffer->clear();
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

} // namespace zt::dev
