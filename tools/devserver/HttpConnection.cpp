/*
 * Serves HTTP/1.x on one accepted socket, turning bytes into a ReceivedRequest and the server's
 * CannedReply back into bytes. Arriving data drives readRequests, which peeks at a head, parses
 * it, refuses what it cannot handle, asks the DevServer for a reply and has deliver write it. Two
 * flags steer that loop: m_busy holds back further requests while an answer is pending, and
 * m_closing ends reading for good. Deletion goes through deleteLater, so a method still running on
 * the object can return first.
 */
#include "devserver/HttpConnection.h"

#include "devserver/DevServer.h"

#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtNetwork/QTcpSocket>

#include <algorithm>
#include <optional>

namespace zt::dev {

namespace {

// Generous for any real client, small enough that a runaway one cannot exhaust memory.
constexpr qsizetype kMaxHeadSize = 64 * 1024;
constexpr qint64 kMaxBodySize = 64 * 1024 * 1024;

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 202:
        return "Accepted";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 304:
        return "Not Modified";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 409:
        return "Conflict";
    case 413:
        return "Content Too Large";
    case 422:
        return "Unprocessable Content";
    case 429:
        return "Too Many Requests";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    case 504:
        return "Gateway Timeout";
    }
    // A canned reply may carry a status not listed above; its status line still gets a phrase.
    return "Status";
}

// A method is an HTTP token; letters are all any client here sends.
bool isMethod(const QByteArray& text)
{
    return !text.isEmpty() &&
           std::all_of(text.cbegin(), text.cend(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

struct RequestHead
{
    QByteArray method;
    QByteArray target;
    QByteArray version;
    HttpHeaders headers;
};

// Takes the head without its closing blank line. The request line must split into exactly three
// pieces at single spaces, so a doubled space makes four and the head is refused. A head without
// header lines is accepted.
std::optional<RequestHead> parseHead(const QByteArray& text)
{
    QList<QByteArray> lines = text.split('\n');
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    // Splitting yields at least one element even for empty text, so there is a first line to take.
    const QList<QByteArray> requestLine = lines.takeFirst().split(' ');
    if (requestLine.size() != 3 || !isMethod(requestLine[0]) || requestLine[1].isEmpty())
        return std::nullopt;
    RequestHead head{requestLine[0], requestLine[1], requestLine[2], {}};
    if (head.version != "HTTP/1.1" && head.version != "HTTP/1.0")
        return std::nullopt;
    for (const QByteArray& line : std::as_const(lines)) {
        const qsizetype colon = line.indexOf(':');
        // A line folded onto the previous one (obsolete in HTTP/1.1) is refused, not guessed at.
        if (colon <= 0 || line.startsWith(' ') || line.startsWith('\t'))
            return std::nullopt;
        const QByteArray name = line.left(colon);
        if (name.contains(' ') || name.contains('\t'))
            return std::nullopt;
        head.headers.append({name, line.mid(colon + 1).trimmed()});
    }
    return head;
}

// Compares whole list items, so "keep-alive, Upgrade" holds "upgrade", while "closed" does not
// count as "close".
bool hasToken(const QByteArray& list, QByteArrayView token)
{
    for (const QByteArray& item : list.split(',')) {
        if (item.trimmed().compare(token, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// -1 for a value that is no length, or several that disagree: a request smuggling hazard a real
// server refuses, so the double does too.
qint64 contentLength(const HttpHeaders& headers)
{
    std::optional<qint64> length;
    // Walks all headers because ReceivedRequest::header() would show only the first length. Two
    // lengths of 5 give 5, a 5 and a 6 give -1, and no length at all gives 0, a request without a
    // body.
    for (const auto& [name, value] : headers) {
        if (name.compare("Content-Length", Qt::CaseInsensitive) != 0)
            continue;
        bool ok = false;
        const qint64 parsed = value.toLongLong(&ok);
        if (!ok || parsed < 0 || (length && *length != parsed))
            return -1;
        length = parsed;
    }
    return length.value_or(0);
}

} // namespace

HttpConnection::HttpConnection(QTcpSocket* socket, quint64 id, DevServer* server)
    : QObject(server), m_socket(socket), m_id(id), m_server(server)
{
    // As a child, the socket is destroyed together with this connection, unless an upgrade takes
    // it away first.
    socket->setParent(this);
    connect(socket, &QTcpSocket::readyRead, this, &HttpConnection::readRequests);
    connect(socket, &QTcpSocket::disconnected, this, &HttpConnection::finish);
    // A client may have sent its request together with the end of the TLS handshake, before
    // anyone listened for readyRead; it may even be gone already.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A disconnect that happened before the connect calls above was not heard, so the
            // state is checked here; otherwise this object would wait for a signal that has
            // already gone by.
            if (m_socket && m_socket->state() != QAbstractSocket::ConnectedState)
                finish();
            else
                readRequests();
        },
        Qt::QueuedConnection);
}

void HttpConnection::abort()
{
    // Set before the socket is aborted, so that a readRequests or deliver further up the call
    // stack finds the flag and stops.
    m_closing = true;
    if (m_socket)
        m_socket->abort();
    deleteLater();
}

void HttpConnection::finish()
{
    m_closing = true;
    deleteLater();
}

void HttpConnection::refuse(int status)
{
    if (!m_socket)
        return;
    m_socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) +
                    "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    // Unlike abort, disconnectFromHost lets the written bytes go out first. The flag keeps
    // anything the client still sends from being read as a request.
    m_closing = true;
    m_socket->disconnectFromHost();
}

void HttpConnection::readRequests()
{
    // One round per request, so pipelined requests already in the buffer are answered without
    // another readyRead. Returning early is fine while bytes are missing: nothing was consumed,
    // and the next readyRead starts over from the same head.
    while (m_socket && !m_busy && !m_closing) {
        // The four extra bytes leave room for the blank line behind a head of full size.
        const QByteArray pending =
            m_socket->peek(qMin<qint64>(m_socket->bytesAvailable(), kMaxHeadSize + 4));
        const qsizetype headEnd = pending.indexOf("\r\n\r\n");
        if (headEnd < 0) {
            if (pending.size() > kMaxHeadSize)
                refuse(431);
            return;
        }
        const std::optional<RequestHead> head = parseHead(pending.left(headEnd));
        if (!head) {
            refuse(400);
            return;
        }

        ReceivedRequest request;
        request.connectionId = m_id;
        request.method = head->method;
        request.headers = head->headers;
        // Split before decoding, so an encoded question mark stays in the path: "/a%3Fb?x=1" gives
        // the raw path "/a%3Fb", the path "/a?b" and the query "x=1".
        const qsizetype question = head->target.indexOf('?');
        request.rawPath = question < 0 ? head->target : head->target.left(question);
        request.path = QUrl::fromPercentEncoding(request.rawPath);
        if (question >= 0)
            request.query = QUrlQuery(QString::fromUtf8(head->target.mid(question + 1)));

        // Clients send buffered bodies with a length; chunked uploads are not needed here.
        if (request.hasHeader("Transfer-Encoding")) {
            refuse(501);
            return;
        }
        const qint64 length = contentLength(request.headers);
        if (length < 0) {
            refuse(400);
            return;
        }
        if (length > kMaxBodySize) {
            refuse(413);
            return;
        }

        // Decided before the wait for a body: an upgrade request is passed on with an empty body
        // and its head still unread in the socket.
        const QByteArray connection = request.header("Connection");
        if (request.hasHeader("Upgrade") && hasToken(connection, "upgrade") &&
            m_server->hasUpgrade(request.path)) {
            // The socket has to be cut loose completely before the handover. Without clearing the
            // parent, the deferred deletion of this connection would destroy it, and without
            // disconnecting, its signals would still arrive here.
            QTcpSocket* socket = m_socket;
            socket->disconnect(this);
            socket->setParent(nullptr);
            m_socket = nullptr;
            m_closing = true;
            deleteLater();
            m_server->takeUpgrade(socket, request);
            return;
        }

        const qint64 headSize = headEnd + 4;
        // Compares against head and body together, since the head is still in the buffer. Once
        // this passes, the skip and the read below get all they ask for.
        if (m_socket->bytesAvailable() < headSize + length)
            return;
        m_socket->skip(headSize);
        request.body = m_socket->read(length);

        // HTTP/1.1 stays open unless the client says "close"; HTTP/1.0 closes unless it says
        // "keep-alive".
        const bool keepAlive = head->version == "HTTP/1.1" ? !hasToken(connection, "close")
                                                           : hasToken(connection, "keep-alive");
        const CannedReply reply = m_server->answer(request);
        // Whoever watched the request may have closed the server meanwhile.
        if (m_closing)
            return;
        if (reply.neverAnswer) {
            // Nothing clears the flag on this path, so the connection stays open and silent until
            // one side ends it.
            m_busy = true;
            return;
        }
        if (reply.delayMs > 0) {
            m_busy = true;
            // With this object as context, the timer's call is dropped if the connection is
            // deleted before the delay ends. The reply and method are captured by value because
            // the locals are gone by then.
            QTimer::singleShot(reply.delayMs, this,
                               [this, reply, method = request.method, keepAlive] {
                                   // Cleared before deliver, which may set it again for a stalled
                                   // answer. Reading then resumes with requests that arrived
                                   // during the delay, whose readyRead found the connection busy.
                                   m_busy = false;
                                   deliver(reply, method, keepAlive);
                                   readRequests();
                               });
            return;
        }
        deliver(reply, request.method, keepAlive);
    }
}

void HttpConnection::deliver(const CannedReply& reply, const QByteArray& method, bool keepAlive)
{
    // A delayed reply can come due after the client has left or the connection was aborted.
    if (!m_socket || m_closing)
        return;
    if (reply.dropConnection) {
        abort();
        return;
    }
    if (reply.framing == CannedReply::Framing::garbageStatusLine) {
        m_socket->write("ZORVEL-GARBAGE \x01\x02 not a status line\r\n\r\n");
        m_closing = true;
        m_socket->disconnectFromHost();
        return;
    }

    const bool stalled = reply.framing == CannedReply::Framing::stalledBody;
    const bool truncated = stalled || reply.framing == CannedReply::Framing::truncatedBody;
    // A 204 or 304 has no body by definition and must not state a length.
    const bool bodiless = reply.status == 204 || reply.status == 304;
    // A cut body needs a length it falls short of: ten bytes are announced as 10 and sent as 5,
    // and an empty body is announced as 1 with nothing sent.
    const qsizetype announced =
        truncated ? qMax<qsizetype>(reply.body.size(), 1) : reply.body.size();
    bool close = !keepAlive;

    QByteArray out =
        "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    bool saidConnection = false;
    for (const auto& [name, value] : reply.headers) {
        // The length is worked out here, so one among the canned headers is dropped rather than
        // sent twice.
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
            continue;
        if (name.compare("Connection", Qt::CaseInsensitive) == 0) {
            saidConnection = true;
            close = close || hasToken(value, "close");
        }
        out += name + ": " + value + "\r\n";
    }
    if (!bodiless)
        out += "Content-Length: " + QByteArray::number(announced) + "\r\n";
    if (close && !saidConnection)
        out += "Connection: close\r\n";
    out += "\r\n";
    // HEAD gets the headers of the full answer, length included, but no body bytes.
    if (!bodiless && method != "HEAD")
        out += truncated ? reply.body.left(announced / 2) : reply.body;
    m_socket->write(out);

    // A stalled answer stands for a server that stopped sending and never closes.
    if (stalled) {
        // Keeps the reading loop from answering a later request in the middle of the unfinished
        // body.
        m_busy = true;
        return;
    }
    // A truncated answer says nothing of closing: it stands for a server that died mid-body.
    if (close || truncated) {
        m_closing = true;
        m_socket->disconnectFromHost();
    }
}

} // namespace zt::dev
