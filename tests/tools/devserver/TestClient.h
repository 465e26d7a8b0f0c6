#pragma once

#include "devserver/ReceivedRequest.h"

#include <QtCore/QByteArray>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QUrl>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslError>

#include <chrono>

namespace zt::dev {

// What a client saw of one request.
struct ClientReply
{
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    // 0 when no answer came.
    int status = 0;
    HttpHeaders headers;
    QByteArray body;
    QList<QSslError> sslErrors;
    // The client gave up at its own deadline.
    bool timedOut = false;

    QJsonObject json() const;
    QByteArray header(QByteArrayView name) const;
};

// A QNetworkAccessManager client, as the console uses one, waiting for each answer in place.
class TestClient
{
public:
    // Trusts exactly these authorities and not the system's, so that only the double's own can
    // make a handshake pass.
    explicit TestClient(const QList<QSslCertificate>& authorities);

    ClientReply send(const QByteArray& method, const QUrl& url, const QByteArray& body = {},
                     const HttpHeaders& headers = {},
                     std::chrono::milliseconds deadline = std::chrono::seconds(5));
    // A JSON body, and the bearer token when one is given.
    ClientReply sendJson(const QByteArray& method, const QUrl& url, const QJsonValue& json,
                         const QString& bearer = {});
    ClientReply get(const QUrl& url, const QString& bearer = {});

    // Starts a request without waiting for it.
    QNetworkReply* start(const QByteArray& method, const QUrl& url, const QByteArray& body = {},
                         const HttpHeaders& headers = {});
    static ClientReply wait(QNetworkReply* reply, std::chrono::milliseconds deadline);

private:
    QNetworkAccessManager m_manager;
    QSslConfiguration m_ssl;
};

} // namespace zt::dev
