/*
 * Checks the alerts websocket of the development server from the client's side: who is admitted,
 * what is recorded and answered, whom a push reaches and how streams end. Every test function gets
 * a new test bed, which init() builds and cleanup() destroys, so counters and recorded handshakes
 * start afresh. Tests then steer the channel through m_demo and watch it through one or two
 * AlertsClient objects. Most effects cross a socket, so they are awaited with the QTRY macros,
 * which keep the event loop running.
 */
#include "devserver/AlertsChannel.h"
#include "AlertsTestBed.h"
#include "devserver/DevPki.h"
#include "support/DemoAccounts.h"
#include "support/TestMain.h"

#include <memory>

using namespace zt::dev;
using zt::testing::kOperator;

class AlertsChannelTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AlertsTestBed> m_bed;
    // Borrowed from m_bed, as is m_demo: both are valid from init() until the bed is reset, and
    // neither may be used after that.
    DevServer* m_server = nullptr;
    DemoService* m_demo = nullptr;

    QString accessTokenOf(const QString& login) { return m_bed->accessTokenOf(login); }

    QUrl alertsUrl(const QString& token, const QString& companyId = QStringLiteral("c-100")) const
    {
        return m_bed->alertsUrl(token, companyId);
    }

    // Opens a client with the operator's token and waits until both ends see the stream.
    bool openOperator(AlertsClient& client)
    {
        // The bed returns the number of the new stream, and 0 stands for a stream that did not
        // open.
        return m_bed->open(client, kOperator, QStringLiteral("c-100")) != 0;
    }

private Q_SLOTS:
    void init()
    {
        // Checked first, because the bed takes its server identity and its client's authority from
        // these certificates.
        QVERIFY2(DevPki::forTests().isValid(), qPrintable(DevPki::forTests().errorString()));
        m_bed = std::make_unique<AlertsTestBed>();
        QVERIFY(m_bed->isListening());
        m_server = &m_bed->server();
        m_demo = &m_bed->demo();
    }

    void cleanup() { m_bed.reset(); }

    void admittedStreamRecordsFramesAndAnswersPing()
    {
        AlertsClient client;
        QVERIFY(openOperator(client));

        client.socket.sendTextMessage(QStringLiteral("{\"type\":\"SUBSCRIBE_OBJECTS_CHANGED\"}"));
        client.socket.sendTextMessage(QStringLiteral("PING"));
        // One PONG for two frames: the subscription is recorded but gets no answer. Frames keep
        // their order on a stream, so once the PONG is here both have arrived and the next check
        // need not wait.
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

    // Qt Test builds this table before init() runs, when there is no bed to sign in with. The rows
    // therefore carry placeholder words, which the test function swaps for real tokens.
    void handshakeIsRefused_data()
    {
        // "operator" and "steppe" stand for a fresh token of the first and the second company.
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("companyId");
        QTest::addColumn<bool>("scriptedRefusal");
        QTest::newRow("no token") << QString() << "c-100" << false;
        QTest::newRow("token never issued") << QStringLiteral("made.up.token") << "c-100" << false;
        QTest::newRow("scripted refusal of a good token") << "operator"
                                                          << "c-100" << true;
        QTest::newRow("token asking for another company") << "operator"
                                                          << "c-200" << false;
        QTest::newRow("second company's token asking for the first") << "steppe"
                                                                     << "c-100" << false;
        // The token itself is good here, so this row shows that a missing company is not filled in
        // from the account.
        QTest::newRow("token asking for no company") << "operator" << QString() << false;
    }

    void handshakeIsRefused()
    {
        QFETCH(QString, token);
        QFETCH(QString, companyId);
        QFETCH(bool, scriptedRefusal);
        if (token == u"operator")
            token = accessTokenOf(kOperator);
        else if (token == u"steppe")
            token = accessTokenOf(AlertsTestBed::secondCompanyOperator);
        // Set in every row, but true in just one: there the token and company would otherwise be
        // admitted, so the refusal can come from the script alone.
        m_demo->alerts().setRefusing(scriptedRefusal);

        AlertsClient client;
        client.socket.open(alertsUrl(token, companyId));
        // The error arrives through the event loop and has to be awaited; the channel's counters
        // are settled by then and are compared directly.
        QTRY_VERIFY(client.errored);
        QVERIFY(!client.everConnected);
        QCOMPARE(m_demo->alerts().refusedCount(), 1);
        QCOMPARE(m_demo->alerts().openCount(), 0);
        // A refused upgrade is counted but not recorded as a handshake.
        QVERIFY(m_demo->alerts().handshakes().isEmpty());
    }

    // The token is valid when issued and is spent by the logout, so the refusal shows that the
    // channel looks at the current sign-in state and not just at the token's form.
    void loggedOutTokenIsRefused()
    {
        const QString token = accessTokenOf(kOperator);
        m_bed->client().sendJson("POST",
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
        // Waits for the PING to reach the channel before pushing. Otherwise "after" could be sent
        // first, and a PONG sent later would go unnoticed.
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
        // The second client is opened directly, so the count of 2 is what tells that the channel
        // has both streams before the push.
        QTRY_COMPARE(m_demo->alerts().openCount(), 2);

        m_demo->alerts().push(QStringLiteral("{\"type\":\"CONNECTED\"}"));
        QTRY_COMPARE(first.messages, QStringList{"{\"type\":\"CONNECTED\"}"});
        QTRY_COMPARE(second.messages, QStringList{"{\"type\":\"CONNECTED\"}"});

        m_demo->alerts().dropAll();
        QTRY_COMPARE(first.socket.state(), QAbstractSocket::UnconnectedState);
        QTRY_COMPARE(second.socket.state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(m_demo->alerts().openCount(), 0);
    }

    // Uses one stream per company, each opened by an operator of that company, and sends three
    // frames: one by company, one by stream number and one to everybody.
    void companyPushReachesOnlyThatCompanysStreams()
    {
        AlertsClient first;
        const int firstStream = m_bed->open(first, kOperator, QStringLiteral("c-100"));
        QVERIFY(firstStream != 0);
        AlertsClient second;
        const int secondStream =
            m_bed->open(second, AlertsTestBed::secondCompanyOperator, QStringLiteral("c-200"));
        QVERIFY(secondStream != 0);
        QCOMPARE(m_demo->alerts().companyOf(firstStream), u"c-100");
        QCOMPARE(m_demo->alerts().companyOf(secondStream), u"c-200");

        m_demo->alerts().pushToCompany(QStringLiteral("c-100"), QStringLiteral("first only"));
        m_demo->alerts().sendTo(secondStream, QStringLiteral("second only"));
        // A frame to every stream after them shows that neither reached the other stream.
        m_demo->alerts().push(QStringLiteral("everyone"));
        // Each list is compared whole. Had "first only" leaked to the second stream, it would
        // stand there before "everyone" and the comparison would fail.
        QTRY_COMPARE(first.messages, (QStringList{"first only", "everyone"}));
        QTRY_COMPARE(second.messages, (QStringList{"second only", "everyone"}));

        first.socket.close();
        QTRY_COMPARE(m_demo->alerts().openCount(), 1);
        // The number of a closed stream no longer maps to a company; the lookup gives an empty
        // text.
        QVERIFY(m_demo->alerts().companyOf(firstStream).isEmpty());
    }

    void stoppingMidHandshakeEndsTheClientsOpening_data()
    {
        QTest::addColumn<bool>("holding");
        QTest::newRow("before the channel answered") << false;
        QTest::newRow("while the channel holds the upgrade") << true;
    }
    // Destroys the whole bed from inside the running test. After that m_server and m_demo dangle,
    // so the remaining checks use the client alone, and the reset in cleanup() finds nothing left
    // to destroy.
    void stoppingMidHandshakeEndsTheClientsOpening()
    {
        QFETCH(bool, holding);
        m_demo->alerts().setHoldingUpgrades(holding);
        // The double stops once the channel has the upgrade and before it answers: as a test
        // that ends while the console is still opening its stream.
        QObject context;
        connect(m_server, &DevServer::requestReceived, &context,
                [this, &context](const ReceivedRequest& request) {
                    // The sign-in for the token also raises requestReceived, so the path is
                    // checked; without that the bed would go during the login call.
                    if (request.path == u"/alerts")
                        QMetaObject::invokeMethod(
                            &context, [this] { m_bed.reset(); }, Qt::QueuedConnection);
                });
        AlertsClient client;
        client.socket.open(alertsUrl(accessTokenOf(kOperator)));
        QTRY_VERIFY(!m_bed);

        // The server's end of the connection went with the double, so the client is told.
        QTRY_VERIFY(client.errored);
        QVERIFY(!client.everConnected);
    }
};

ZT_TEST_MAIN(AlertsChannelTest)
#include "AlertsChannelTest.moc"
