#pragma once

#include "devserver/ReceivedRequest.h"

#include <QtCore/QByteArray>
#include <QtCore/QJsonValue>
#include <QtCore/QMetaType>
#include <QtCore/QString>

namespace zt::dev {

// What the double answers to one request, including answers no healthy server would give.
//
// QNetworkAccessManager sends a request again, POSTs too, when its connection closes before any
// byte of an answer (Qt 6.4 sends it four times in all): a one-shot dropConnection or garbled
// reply is therefore followed by the same request arriving again, which the route then answers.
// Use a route that fails every time to make the client give up.
struct CannedReply
{
    enum class Framing
    {
        wellFormed,
        // A line that is no HTTP status line, then the connection closes.
        garbageStatusLine,
        // The head announces the whole body, half of it follows, then the connection closes.
        truncatedBody,
        // The head announces the whole body, half of it follows, and then nothing more, nor an
        // answer to anything that follows on the connection, which stays open.
        stalledBody,
    };

    int status = 200;
    // Content-Length is always the server's own count; one given here is left out.
    HttpHeaders headers;
    QByteArray body;
    // Waits this long before answering (or dropping); the connection answers nothing else
    // meanwhile, as HTTP/1.1 answers in order.
    int delayMs = 0;
    // Closes the connection without answering.
    bool dropConnection = false;
    // Keeps the connection open and never answers, nor anything that follows on it.
    bool neverAnswer = false;
    Framing framing = Framing::wellFormed;

    static CannedReply json(int status, const QJsonValue& value);
    // {"code", "message", "data"}: the service's answer shape. An undefined data is left out,
    // as the service does for errors; a null one is sent as null.
    static CannedReply envelope(const QJsonValue& data, int code = 0, const QString& message = {},
                                int status = 200);
    static CannedReply text(int status, const QByteArray& body,
                            const QByteArray& contentType = "text/plain; charset=utf-8");
    static CannedReply drop();
    static CannedReply hang();

    CannedReply withHeader(const QByteArray& name, const QByteArray& value) const;
    CannedReply delayed(int ms) const;
    CannedReply framed(Framing framing) const;
};

// JSON text of any value, scalars included (QJsonDocument holds only objects and arrays).
QByteArray jsonBytes(const QJsonValue& value);

} // namespace zt::dev

Q_DECLARE_METATYPE(zt::dev::CannedReply)
