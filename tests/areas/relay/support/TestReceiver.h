#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <QtTest/QTest>

#include <functional>

namespace zt::testing {

// An alarm receiver on loopback, written for the tests: it cuts what arrives into frames (SIA
// DC-09 ends a frame with CR, Sur-Gard with the DC4 terminator) and answers each with what the
// test's reply function says. One connection at a time, as a receiver's port takes it.
class TestReceiver
{
public:
    enum class Framing
    {
        surgard,
        dc09,
    };
    struct Frame
    {
        QByteArray bytes;
        // Which connection it came on, from 1.
        int connection = 0;
    };
    // The answer to one frame: bytes to send back (none: stay silent), and whether to close the
    // connection after them.
    struct Answer
    {
        QByteArray bytes;
        bool close = false;
    };
    using Reply = std::function<Answer(const QByteArray& frame)>;

    explicit TestReceiver(Framing framing) : m_framing(framing)
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { accept(); });
    }

    int port() const { return m_server.serverPort(); }
    QString label() const { return QStringLiteral("127.0.0.1:%1").arg(port()); }

    Reply reply;
    // Every byte is sent straight back, as a link wired to itself would.
    bool echo = false;

    const QList<Frame>& frames() const { return m_frames; }
    // Each frame's bytes without its terminator, in arrival order.
    QList<QByteArray> frameTexts() const
    {
        QList<QByteArray> texts;
        for (const Frame& frame : m_frames)
            texts.append(frame.bytes.chopped(1));
        return texts;
    }
    // Answers every Sur-Gard frame with this one byte (0: stays silent).
    void replyWithByte(char byte)
    {
        if (byte == 0)
            reply = nullptr;
        else
            reply = [byte](const QByteArray&) { return Answer{QByteArray(1, byte)}; };
    }
    int connections() const { return m_connections; }
    bool connected() const { return m_peer && m_peer->state() == QAbstractSocket::ConnectedState; }

    bool waitForFrames(int count, int timeoutMs = 5000)
    {
        return QTest::qWaitFor([&] { return m_frames.size() >= count; }, timeoutMs);
    }
    bool waitForConnections(int count, int timeoutMs = 5000)
    {
        return QTest::qWaitFor([&] { return m_connections >= count; }, timeoutMs);
    }

    void send(const QByteArray& bytes)
    {
        if (m_peer)
            m_peer->write(bytes);
    }
    void closePeer()
    {
        if (m_peer)
            m_peer->disconnectFromHost();
    }
    // Refuses every later connection, as a receiver that is switched off.
    void shutDown()
    {
        m_server.close();
        closePeer();
    }

    // The SIA DC-09 token and sequence of a frame: "ADM-CID" and "0001".
    static QByteArray tokenOf(const QByteArray& frame)
    {
        const qsizetype open = frame.indexOf('"');
        const qsizetype close = frame.indexOf('"', open + 1);
        return open < 0 || close < 0 ? QByteArray() : frame.mid(open + 1, close - open - 1);
    }
    static QByteArray sequenceOf(const QByteArray& frame)
    {
        const qsizetype close = frame.indexOf('"', frame.indexOf('"') + 1);
        return close < 0 ? QByteArray() : frame.mid(close + 1, 4);
    }
    // A DC-09 reply with the token and sequence; the codec under test reads only those, and the
    // time in a NAK.
    static QByteArray dc09Reply(const QByteArray& token, const QByteArray& sequence,
                                const QByteArray& tail = "R0L0#0[]")
    {
        return "\n00000000\"" + token + '"' + sequence + tail + '\r';
    }
    // Acknowledges every frame: ACK with its sequence, or the Sur-Gard ACK byte.
    Answer acknowledge(const QByteArray& frame) const
    {
        if (m_framing == Framing::surgard)
            return {QByteArray(1, '\x06')};
        return {dc09Reply("ACK", sequenceOf(frame))};
    }
    Answer refuse(const QByteArray& /*frame*/) const
    {
        if (m_framing == Framing::surgard)
            return {QByteArray(1, '\x15')};
        return {dc09Reply("NAK", "0000")};
    }

private:
    void accept()
    {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            if (m_peer)
                m_peer->abort();
            m_peer = socket;
            ++m_connections;
            m_buffer.clear();
            QObject::connect(socket, &QTcpSocket::readyRead, socket,
                             [this, socket] { read(socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void read(QTcpSocket* socket)
    {
        const QByteArray bytes = socket->readAll();
        if (echo)
            socket->write(bytes);
        m_buffer += bytes;
        const char end = m_framing == Framing::dc09 ? '\r' : '\x14';
        for (qsizetype at = m_buffer.indexOf(end); at >= 0; at = m_buffer.indexOf(end)) {
            const QByteArray frame = m_buffer.left(at + 1);
            m_buffer.remove(0, at + 1);
            m_frames.append({frame, m_connections});
            const Answer answer = reply ? reply(frame) : Answer{};
            if (!answer.bytes.isEmpty())
                socket->write(answer.bytes);
            if (answer.close) {
                socket->flush();
                socket->disconnectFromHost();
                return;
            }
        }
    }

    Framing m_framing;
    QTcpServer m_server;
    QPointer<QTcpSocket> m_peer;
    QByteArray m_buffer;
    QList<Frame> m_frames;
    int m_connections = 0;
};

} // namespace zt::testing
