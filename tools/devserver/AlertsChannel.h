#pragma once

#include "devserver/ReceivedRequest.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>

#include <functional>
#include <memory>

class QTcpSocket;
class QWebSocket;
class QWebSocketServer;

namespace zt::dev {

class DevServer;

// The live alerts websocket of the service, upgraded from a DevServer connection on the same
// port and certificate. It answers "PING" with "PONG", remembers every text frame, and lets a
// test refuse the handshake, drop the streams, stay silent on "PING" and push frames of its own.
//
// Each open stream has a number and belongs to the company its handshake named in "?companyId="
// (the admission decides whether the token may ask for that company), so that one company's
// traffic reaches only its own streams.
class AlertsChannel : public QObject
{
    Q_OBJECT

public:
    // Decides from the upgrade request whether its "?token=" opens a stream of its
    // "?companyId=".
    using Admission = std::function<bool(const ReceivedRequest& request)>;

    // The company a new stream belongs to, read from its handshake's address.
    using StreamCompany = std::function<QString(const QUrl& requestUrl)>;

    explicit AlertsChannel(QObject* parent = nullptr);
    ~AlertsChannel() override;

    // Takes the upgrades of path on the server; the server has to outlive that use.
    void install(DevServer& server, const QString& path = QStringLiteral("/alerts"));
    // Every token is admitted until this is set.
    void setAdmission(Admission admission);
    // "?companyId=" of the handshake until this is set; a channel whose address names no
    // company reads it from the token instead.
    void setStreamCompany(StreamCompany company);

    // Refused handshakes answer 401 and close, whatever the token.
    void setRefusing(bool refusing);
    void setAnswersPing(bool answers);
    // Held upgrades are read and never answered, as by a service that hangs; a test ends them
    // by destroying the channel.
    void setHoldingUpgrades(bool holding);
    int heldCount() const;
    // Aborts every open stream without a closing frame, as a broken network would.
    void dropAll();
    // Sends the text to every open stream.
    void push(const QString& frame);
    // Sends the text to the open streams of that company only.
    void pushToCompany(const QString& companyId, const QString& frame);
    // "OBJECTS_CHANGED" for one device of the company, with what happened to it ("UPDATED",
    // "DELETED", "RESTORED").
    void pushObjectChange(const QString& companyId, const QString& deviceId, const QString& action);
    // Sends the text to one stream; nothing when it has closed.
    void sendTo(int stream, const QString& frame);

    int openCount() const;
    // The company of an open stream; empty when the stream has closed.
    QString companyOf(int stream) const;
    // Text frames from every stream in arrival order, "PING" included.
    const QStringList& received() const;
    void clearReceived();
    // Upgrade requests that were admitted, in order.
    const QList<ReceivedRequest>& handshakes() const;
    int refusedCount() const;

Q_SIGNALS:
    void opened(int stream);
    void frameReceived(int stream, const QString& frame);
    void closed(int stream);

private:
    struct Stream
    {
        int id = 0;
        QString companyId;
        QWebSocket* socket = nullptr;
    };

    void upgrade(QTcpSocket* socket, const ReceivedRequest& request);
    void acceptStreams();
    const Stream* find(int stream) const;

    std::unique_ptr<QWebSocketServer> m_server;
    Admission m_admission;
    StreamCompany m_streamCompany;
    QList<Stream> m_streams;
    QStringList m_received;
    QList<ReceivedRequest> m_handshakes;
    bool m_refusing = false;
    bool m_answersPing = true;
    bool m_holding = false;
    int m_held = 0;
    int m_refused = 0;
    int m_lastStreamId = 0;
};

} // namespace zt::dev
