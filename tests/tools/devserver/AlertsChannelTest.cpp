#include "devserver/AlertsChannel.h"
#include "TestClient.h"
#include "devserver/DemoService.h"
#include "devserver/DevPki.h"
#include "devserver/DevServer.h"
#include "support/DemoAccounts.h"
#include "support/TestMain.h"

#include <QtNetwork/QSslConfiguration>
#include <QtWebSockets/QWebSocket>

#include <memory>

using namespace zt::dev;
using zt::testing::kOperator;

namespace {

const QByteArray kAlertsSigningKey = "alerts-channel-test-key";

// A websocket client that trusts only the double's authority, as the console's does.
struct AlertsClient
{
    QWebSocket socket;
    QStringList messages;
    bool everConnected = false;
    bool errored = false;

    AlertsClient()
    {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.setCaCertificates({DevPki::forTests().trusted().caCertificate});
        socket.setSslConfiguration(ssl);
        QObject::connect(&socket, &QWebSocket::textMessageReceived,
                         [this](const QString& text) { messages.append(text); });
        QObject::connect(&socket, &QWebSocket::connected, [this] { everConnected = true; });
        QObject::connect(&socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error),
                         [this](QAbstractSocket::SocketError) { errored = true; });
    }
};

} // namespace

class AlertsChannelTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DevServer> m_server;
    std::unique_ptr<DemoService> m_demo;
    std::unique_ptr<TestClient> m_client;

    QString accessTokenOf(const QString& login)
    {
        const auto account = m_demo->account(login);
        QJsonObject body =
            m_client
                ->sendJson(
                    "POST",
                    m_server->url(QStringLiteral("api/v1/account-management/login-employee")),
                    QJsonObject{{QStringLiteral("username"), login},
                                {QStringLiteral("password"), account->password}})
                .json();
        return body[u"accessToken"].toString();
    }

    QUrl alertsUrl(const QString& token) const
    {
        QUrl url = m_server->baseUrl();
        url.setScheme(QStringLiteral("wss"));
        url.setPath(QStringLiteral("/alerts"));
        url.setQuery(QStringLiteral("token=") +
                     QString::fromLatin1(QUrl::toPercentEncoding(token)) +
                     QStringLiteral("&companyId=c-100"));
        return url;
    }

    // Opens a client with the operator's token and waits until both ends see the stream.
    bool openOperator(AlertsClient& client)
    {
        client.socket.open(alertsUrl(accessTokenOf(kOperator)));
        return QTest::qWaitFor([&] {
            return client.socket.state() == QAbstractSocket::ConnectedState &&
                   m_demo->alerts().openCount() == 1;
        });
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY2(DevPki::forTests().isValid(), qPrintable(DevPki::forTests().errorString()));
        m_server = std::make_unique<DevServer>(DevPki::forTests().trusted().serverIdentity());
        m_demo = std::make_unique<DemoService>(kAlertsSigningKey);
        m_demo->withDemoData();
        m_demo->install(*m_server);
        QVERIFY(m_server->listen());
        m_client = std::make_unique<TestClient>(
            QList<QSslCertificate>{DevPki::forTests().trusted().caCertificate});
    }

    void cleanup()
    {
        m_client.reset();
        m_server.reset();
        m_demo.reset();
    }

    void admittedStreamRecordsFramesAndAnswersPing()
    {
        AlertsClient client;
        QVERIFY(openOperator(client));

        client.socket.sendTextMessage(QStringLiteral("{\"type\":\"SUBSCRIBE_OBJECTS_CHANGED\"}"));
        client.socket.sendTextMessage(QStringLiteral("PING"));
        QTRY_COMPARE(client.messages, QStringList{"PONG"});
        QCOMPARE(m_demo->alerts().received(),
                 (QStringList{"{\"type\":\"SUBSCRIBE_OBJECTS_CHANGED\"}", "PING"}));
        QCOMPARE(m_demo->alerts().handshakes().size(), 1);
        QCOMPARE(
            m_demo->alerts().handshakes().first().query.queryItemValue(QStringLiteral("companyId")),
            u"c-100");
        // The upgrade went through the same port as the calls and shows among its requests.
        QCOMPARE(m_server->received().last().path, u"/alerts");
    }

    void handshakeIsRefused_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("scriptedRefusal");
        QTest::newRow("no token") << QString() << false;
        QTest::newRow("token never issued") << QStringLiteral("made.up.token") << false;
        QTest::newRow("scripted refusal of a good token") << QStringLiteral("operator") << true;
    }

    void handshakeIsRefused()
    {
        QFETCH(QString, token);
        QFETCH(bool, scriptedRefusal);
        if (token == u"operator")
            token = accessTokenOf(kOperator);
        m_demo->alerts().setRefusing(scriptedRefusal);

        AlertsClient client;
        client.socket.open(alertsUrl(token));
        QTRY_VERIFY(client.errored);
        QVERIFY(!client.everConnected);
        QCOMPARE(m_demo->alerts().refusedCount(), 1);
        QCOMPARE(m_demo->alerts().openCount(), 0);
        QVERIFY(m_demo->alerts().handshakes().isEmpty());
    }

    void loggedOutTokenIsRefused()
    {
        const QString token = accessTokenOf(kOperator);
        m_client->sendJson("POST",
                           m_server->url(QStringLiteral("api/v1/account-management/logout")),
                           QJsonObject{}, token);

        AlertsClient client;
        client.socket.open(alertsUrl(token));
        QTRY_VERIFY(client.errored);
        QVERIFY(!client.everConnected);
        QCOMPARE(m_demo->alerts().refusedCount(), 1);
    }

    void silentChannelLeavesPingUnanswered()
    {
        m_demo->alerts().setAnswersPing(false);
        AlertsClient client;
        QVERIFY(openOperator(client));

        client.socket.sendTextMessage(QStringLiteral("PING"));
        QTRY_COMPARE(m_demo->alerts().received(), QStringList{"PING"});
        // A pushed frame after it proves the stream still works and overtakes no PONG.
        m_demo->alerts().push(QStringLiteral("after"));
        QTRY_COMPARE(client.messages, QStringList{"after"});
    }

    void pushReachesEveryStreamAndDropEndsThem()
    {
        AlertsClient first;
        QVERIFY(openOperator(first));
        AlertsClient second;
        second.socket.open(alertsUrl(accessTokenOf(kOperator)));
        QTRY_COMPARE(m_demo->alerts().openCount(), 2);

        m_demo->alerts().push(QStringLiteral("{\"type\":\"CONNECTED\"}"));
        QTRY_COMPARE(first.messages, QStringList{"{\"type\":\"CONNECTED\"}"});
        QTRY_COMPARE(second.messages, QStringList{"{\"type\":\"CONNECTED\"}"});

        m_demo->alerts().dropAll();
        QTRY_COMPARE(first.socket.state(), QAbstractSocket::UnconnectedState);
        QTRY_COMPARE(second.socket.state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(m_demo->alerts().openCount(), 0);
    }
};

ZT_TEST_MAIN(AlertsChannelTest)
#include "AlertsChannelTest.moc"
