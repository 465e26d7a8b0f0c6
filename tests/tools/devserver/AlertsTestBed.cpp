/*
 * Builds a working development server with demo accounts and gives tests the means to sign in and
 * open alert streams on it. AlertsTestBed prepares the service, installs its routes on the server
 * and then listens; its REST client fetches the tokens that alertsUrl() puts into the websocket
 * address. AlertsClient collects what comes back, and open() joins the two sides by waiting for
 * both the socket and the channel.
 */
#include "AlertsTestBed.h"

#include "devserver/AlertsChannel.h"
#include "devserver/DevPki.h"

#include <QtCore/QJsonDocument>
#include <QtNetwork/QSslConfiguration>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace zt::dev {

const QString AlertsTestBed::secondCompanyOperator = QStringLiteral("steppe@zorvel.test");

AlertsClient::AlertsClient()
{
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    // Replaces the system's authorities, so a server certificate from any other issuer fails the
    // TLS handshake.
    ssl.setCaCertificates({DevPki::forTests().trusted().caCertificate});
    socket.setSslConfiguration(ssl);
    // The handlers capture this, so the client has to stay at one address for as long as its
    // socket lives.
    QObject::connect(&socket, &QWebSocket::textMessageReceived,
                     [this](const QString& text) { messages.append(text); });
    QObject::connect(&socket, &QWebSocket::connected, [this] { everConnected = true; });
    QObject::connect(&socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error),
                     [this](QAbstractSocket::SocketError) { errored = true; });
}

void AlertsClient::sendJson(const QJsonObject& message)
{
    socket.sendTextMessage(
        QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
}

QStringList AlertsClient::types() const
{
    QStringList out;
    for (const QString& text : messages)
        out.append(QJsonDocument::fromJson(text.toUtf8())[u"type"].toString(text));
    return out;
}

QList<QJsonObject> AlertsClient::messagesOfType(const QString& type) const
{
    QList<QJsonObject> found;
    for (const QString& text : messages) {
        const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
        if (message.value(QStringLiteral("type")).toString() == type)
            found.append(message);
    }
    return found;
}

AlertsTestBed::AlertsTestBed()
    : m_demo(std::make_unique<DemoService>("alerts-test-bed-key")),
      m_server(std::make_unique<DevServer>(DevPki::forTests().trusted().serverIdentity())),
      m_client(std::make_unique<TestClient>(
          QList<QSslCertificate>{DevPki::forTests().trusted().caCertificate}))
{
    m_demo->withDemoData();
    DemoService::Account steppe;
    steppe.login = secondCompanyOperator;
    steppe.password = QStringLiteral("steppe");
    steppe.role = QStringLiteral("OPERATOR");
    steppe.companyIds = {QStringLiteral("c-200")};
    m_demo->addAccount(steppe);
    // Accounts and routes are in place before the server listens, so the first request already
    // finds them.
    m_demo->install(*m_server);
    m_server->listen();
}

bool AlertsTestBed::isListening() const
{
    return m_server->isListening();
}

// Signs in through the real login call with the password the service holds. The login must be a
// known account, since its entry is read unchecked. A reply without a token gives an empty text.
QString AlertsTestBed::accessTokenOf(const QString& login)
{
    const auto account = m_demo->account(login);
    return m_client
        ->sendJson("POST",
                   m_server->url(QStringLiteral("api/v1/account-management/login-employee")),
                   QJsonObject{{QStringLiteral("username"), login},
                               {QStringLiteral("password"), account->password}})
        .json()[u"accessToken"]
        .toString();
}

QUrl AlertsTestBed::alertsUrl(const QString& token, const QString& companyId) const
{
    QUrl url = m_server->baseUrl();
    url.setScheme(QStringLiteral("wss"));
    url.setPath(QStringLiteral("/alerts"));
    // Both values are percent-encoded, so a "+", "&" or "=" inside a token cannot split or change
    // the query.
    url.setQuery(QStringLiteral("token=") + QString::fromLatin1(QUrl::toPercentEncoding(token)) +
                 QStringLiteral("&companyId=") +
                 QString::fromLatin1(QUrl::toPercentEncoding(companyId)));
    return url;
}

int AlertsTestBed::open(AlertsClient& client, const QString& login, const QString& companyId)
{
    // Created before the socket opens, so the signal cannot be missed.
    QSignalSpy opened(&m_demo->alerts(), &AlertsChannel::opened);
    client.socket.open(alertsUrl(accessTokenOf(login), companyId));
    if (!QTest::qWaitFor([&] {
            // Either end may be ready first, so both are required. With the client alone
            // connected, a test could push before the channel counts the stream.
            return client.socket.state() == QAbstractSocket::ConnectedState && opened.size() == 1;
        }))
        return 0;
    return opened.first().first().toInt();
}

} // namespace zt::dev
