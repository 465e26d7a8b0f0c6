/*
 * Sends HTTP requests through a QNetworkAccessManager and gathers what came back into a plain
 * ClientReply. The blocking calls pass through start, which issues the request, and wait, which
 * runs a nested event loop until the reply finishes or the deadline aborts it. Other events of the
 * thread are handled meanwhile, so a server living there can answer.
 */
#include "TestClient.h"

#include "devserver/CannedReply.h"

#include <QtCore/QEventLoop>
#include <QtCore/QJsonDocument>
#include <QtCore/QTimer>
#include <QtNetwork/QNetworkProxy>

#include <memory>

namespace zt::dev {

// A body that is not valid JSON, or whose top level is an array, gives an empty object.
QJsonObject ClientReply::json() const
{
    return QJsonDocument::fromJson(body).object();
}

QByteArray ClientReply::header(QByteArrayView name) const
{
    // The first match wins, and a missing header looks the same as an empty one.
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

TestClient::TestClient(const QList<QSslCertificate>& authorities)
    : m_ssl(QSslConfiguration::defaultConfiguration())
{
    m_ssl.setCaCertificates(authorities);
    // A proxy from the environment would carry the requests off loopback.
    m_manager.setProxy(QNetworkProxy::NoProxy);
}

QNetworkReply* TestClient::start(const QByteArray& method, const QUrl& url, const QByteArray& body,
                                 const HttpHeaders& headers)
{
    QNetworkRequest request(url);
    request.setSslConfiguration(m_ssl);
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    return m_manager.sendCustomRequest(request, method, body);
}

ClientReply TestClient::wait(QNetworkReply* reply, std::chrono::milliseconds deadline)
{
    // The reply is taken over here, so the caller must not use it afterwards.
    const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> owned(
        reply, [](QNetworkReply* r) { r->deleteLater(); });
    ClientReply out;
    // The errors are recorded but not ignored, so the handshake still fails.
    QObject::connect(reply, &QNetworkReply::sslErrors, reply,
                     [&out](const QList<QSslError>& errors) { out.sslErrors += errors; });
    // A finished reply does not emit finished again, so the loop would have nothing to end it.
    if (!reply->isFinished()) {
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // The timer does not quit the loop itself: abort emits finished, and that does.
        QObject::connect(&timer, &QTimer::timeout, reply, [&out, reply] {
            out.timedOut = true;
            reply->abort();
        });
        timer.start(deadline);
        loop.exec();
    }
    out.error = reply->error();
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    for (const auto& header : reply->rawHeaderPairs())
        out.headers.append(header);
    // abort closes the reply, so a timed-out request keeps an empty body.
    if (reply->isOpen())
        out.body = reply->readAll();
    return out;
}

ClientReply TestClient::send(const QByteArray& method, const QUrl& url, const QByteArray& body,
                             const HttpHeaders& headers, std::chrono::milliseconds deadline)
{
    return wait(start(method, url, body, headers), deadline);
}

ClientReply TestClient::sendJson(const QByteArray& method, const QUrl& url, const QJsonValue& json,
                                 const QString& bearer)
{
    HttpHeaders headers{{"Content-Type", "application/json"}};
    if (!bearer.isEmpty())
        headers.append({"Authorization", "Bearer " + bearer.toLatin1()});
    return send(method, url, jsonBytes(json), headers);
}

ClientReply TestClient::get(const QUrl& url, const QString& bearer)
{
    HttpHeaders headers;
    if (!bearer.isEmpty())
        headers.append({"Authorization", "Bearer " + bearer.toLatin1()});
    return send("GET", url, {}, headers);
}

} // namespace zt::dev
