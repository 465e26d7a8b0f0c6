/*
 * Drives an AlertsSocket through real TLS WebSocket connections to a service double, while its
 * timers run on a fake clock. The fixture builds the double, the clock, the factory, the hooks and
 * the socket anew for a test, and the hooks turn what the socket asks of the console into counters
 * and lists. Results are read from three sides: the double's channel (handshakes and frames
 * received), the clock's pending timers, and the dispatched messages, events and banners. Network
 * steps need the event loop and are awaited with QTRY or waitOpen; back-off, keepalive and banner
 * expiry move when a test calls advanceMs.
 */
#include "api/live/AlertsSocket.h"
#include "TestClient.h"
#include "api/config/ServiceConfig.h"
#include "api/live/AlertsAddress.h"
#include "api/live/AlertsBackoff.h"
#include "api/live/AlertsProviders.h"
#include "api/live/AlertsSocketFactory.h"
#include "app/banners/BannerNotifier.h"
#include "support/DemoAccounts.h"
#include "support/FakeTime.h"
#include "support/LogRecorder.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QUrlQuery>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <QtTest/QSignalSpy>

#include <memory>

using zt::AlertsSocket;
using zt::AlertsSocketFactory;
using zt::testing::FakeTime;
using zt::testing::ServiceDouble;

namespace {

// Compared as exact text with what the double received, so key order and spacing count.
const QString kSubscribeObjects = QStringLiteral("{\"type\":\"SUBSCRIBE_OBJECTS_CHANGED\"}");
// Pushed after a frame that should be dropped: its arrival ends the wait without a guess at a
// delay. It has a single key, so it comes out of the dispatch hook's QJsonObject round trip
// unchanged.
const QString kMarker = QStringLiteral("{\"type\":\"MARK\"}");

// The four frames expected for one device, in sending order; the first two share a request id. The
// id goes in unescaped, so pass ids without quotes or backslashes.
QStringList snapshotFrames(const QString& id)
{
    // Closes the type's string and leaves the requestId's open. With "d-1" the third frame becomes
    // {"type":"GET_ZONES","deviceId":"d-1","requestId":"req-zones-d-1"}.
    const QString tail = QStringLiteral("\",\"deviceId\":\"%1\",\"requestId\":\"").arg(id);
    return {"{\"type\":\"SUBSCRIBE_NODA_DEVICE" + tail + "req-state-" + id + "\"}",
            "{\"type\":\"GET_DEVICE_STATE" + tail + "req-state-" + id + "\"}",
            "{\"type\":\"GET_ZONES" + tail + "req-zones-" + id + "\"}",
            "{\"type\":\"GET_PARTITIONS" + tail + "req-parts-" + id + "\"}"};
}

// Logs in over HTTPS as the double's operator account, which must exist, and returns the token of
// the reply. A reply without a string accessToken gives an empty string, which init() turns into a
// failure.
QString operatorToken(ServiceDouble& service)
{
    zt::dev::TestClient client({zt::dev::DevPki::forTests().trusted().caCertificate});
    const auto account = service.service().account(zt::testing::kOperator);
    return client
        .sendJson("POST",
                  service.server().url(QStringLiteral("api/v1/account-management/login-employee")),
                  QJsonObject{{QStringLiteral("username"), account->login},
                              {QStringLiteral("password"), account->password}})
        .json()[u"accessToken"]
        .toString();
}

} // namespace

// Qt Test runs init() and cleanup() around each row of a data-driven test, but calls the _data
// function before init(). The tables may therefore use constants and must not touch the fixture's
// members.
class AlertsSocketTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ServiceDouble> m_double;
    std::unique_ptr<FakeTime> m_time;
    std::unique_ptr<zt::ProviderScope> m_scope;
    std::unique_ptr<AlertsSocketFactory> m_factory;
    std::unique_ptr<AlertsSocket> m_socket;
    // A copy of the hooks, for a test that builds a second AlertsSocket on another factory.
    AlertsSocket::Hooks m_hooks;
    // The session hook returns this afresh at each call, so a test changes the login by editing
    // it. No value means signed out; an empty companyId means the company is not known yet.
    std::optional<AlertsSocket::Session> m_session;
    // Messages as compact JSON written back from a QJsonObject, so their keys are in sorted order,
    // not in the order sent.
    QStringList m_dispatched;
    QStringList m_keys;
    // What the channel told the rest of the console on its disconnects, in order.
    QStringList m_events;
    // Opens of m_socket since init(); a socket that a test builds itself is not counted.
    int m_opened = 0;
    int m_refreshes = 0;
    int m_companyLoads = 0;
    // Ends the company load that the channel waits for.
    std::function<void()> m_companyLoaded;
    bool m_mayMonitor = true;

    QStringList bannerIds() const
    {
        QStringList out;
        for (const zt::AppBanner& banner : m_scope->read(zt::bannerProvider).items)
            out.append(banner.id);
        return out;
    }

    zt::dev::AlertsChannel& channel() { return m_double->service().alerts(); }

    // The count is the total since init(), not the number of further opens: after one reopen pass
    // 2. The double must also hold exactly one connection, so a reopen passes once the old stream
    // is gone there too.
    bool waitOpen(int times = 1)
    {
        return QTest::qWaitFor([&] { return m_opened == times && channel().openCount() == 1; });
    }

    bool showsLost() const { return bannerIds().contains(u"alerts-lost"); }

    // Opens the channel, then breaks it and refuses the reopens until the lost banner shows.
    void loseTheChannel()
    {
        m_socket->connectAlertsSocket();
        QVERIFY(waitOpen());
        // Set before the back-off timer fires, or the first reopen would succeed and no banner
        // would show.
        channel().setRefusing(true);
        channel().dropAll();
        QTRY_VERIFY(!m_socket->isOpen());
        // The successful open had set the attempts back to zero, so the first wait is 3000 ms.
        m_time->advanceMs(3000);
        QTRY_COMPARE(channel().refusedCount(), 1);
        QVERIFY(showsLost());
    }

private Q_SLOTS:
    // Order matters: the endpoint and the token come from the running double, the factory needs
    // the endpoint, the hooks need the provider scope, and the socket needs them all.
    void init()
    {
        m_double = std::make_unique<ServiceDouble>();
        m_time = std::make_unique<FakeTime>();
        // Keeps the double's host and port, and swaps the scheme and path for those of the alerts
        // channel.
        QUrl endpoint = m_double->address();
        endpoint.setScheme(QStringLiteral("wss"));
        endpoint.setPath(QStringLiteral("/alerts"));
        AlertsSocketFactory::Options options;
        options.endpoint = endpoint;
        // The double's certificate comes from a test authority, which the client has to be told to
        // accept or the TLS handshake fails.
        options.extraCaCertificates = {zt::dev::DevPki::forTests().trusted().caCertificate};
        m_factory = std::make_unique<AlertsSocketFactory>(options);
        m_session = AlertsSocket::Session{operatorToken(*m_double), QStringLiteral("c-100")};
        QVERIFY(!m_session->accessToken.isEmpty());
        // One fixture object serves all the tests, so whatever a former test counted or changed
        // has to be reset here.
        m_dispatched.clear();
        m_keys.clear();
        m_events.clear();
        m_opened = 0;
        m_refreshes = 0;
        m_companyLoads = 0;
        m_companyLoaded = nullptr;
        m_mayMonitor = true;
        AlertsSocket::Hooks hooks;
        hooks.session = [this] { return m_session; };
        // Answers at once with success, so a reopen goes on within the same advanceMs call, and
        // m_refreshes shows how many refreshes were asked for.
        hooks.refreshSession = [this](std::function<void(bool)> done) {
            ++m_refreshes;
            done(true);
        };
        hooks.dispatch = [this](const QJsonObject& message, const QString& key) {
            m_dispatched.append(
                QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
            m_keys.append(key);
        };
        // Keeps the completion instead of calling it, so a test can act while the load is under
        // way. m_companyLoaded is empty until the first load, and calling it then would throw.
        hooks.loadCompany = [this](std::function<void()> done) {
            ++m_companyLoads;
            m_companyLoaded = std::move(done);
        };
        hooks.mayMonitor = [this] { return m_mayMonitor; };
        hooks.objectsSubscriptionLost = [this] { m_events.append(QStringLiteral("objects lost")); };
        hooks.stopAlarm = [this] { m_events.append(QStringLiteral("alarm stopped")); };
        m_scope = std::make_unique<zt::ProviderScope>();
        // A plain pointer into m_scope: the scope has to outlive the socket.
        hooks.banners = &m_scope->notifier(zt::bannerProvider);
        m_hooks = hooks;
        m_socket = std::make_unique<AlertsSocket>(*m_time, *m_factory, hooks);
        connect(m_socket.get(), &AlertsSocket::opened, this, [this] { ++m_opened; });
    }

    // The socket goes first, because it was built on the clock, the factory and the scope's
    // notifier.
    void cleanup()
    {
        m_socket.reset();
        m_factory.reset();
        m_double.reset();
        m_scope.reset();
        m_time.reset();
    }

    void addressEncodesEachComponent_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("companyId");
        QTest::addColumn<QByteArray>("address");
        // The URL names no port, yet the address carries wss's default 443.
        QTest::newRow("plain, port written out")
            << "wss://alerts.zorvel.test/alerts"
            << "a.b-c_d"
            << "c-100"
            << QByteArray("wss://alerts.zorvel.test:443/alerts?token=a.b-c_d&companyId=c-100");
        // A space becomes %20 rather than a plus, a real plus becomes %2B, and é its two UTF-8
        // bytes. The encoded ? = & cannot end the token or start another parameter.
        QTest::newRow("reserved and non-ASCII encoded, marks kept")
            << "wss://127.0.0.1:8443/alerts"
            << "a b+/?=&é"
            << "!~*'()"
            << QByteArray("wss://127.0.0.1:8443/alerts?token=a%20b%2B%2F%3F%3D%26%C3%A9"
                          "&companyId=!~*'()");
    }

    // Compares the encoded bytes, since other text forms of a QUrl may decode some of the escapes.
    void addressEncodesEachComponent()
    {
        QFETCH(QString, endpoint);
        QFETCH(QString, token);
        QFETCH(QString, companyId);
        QFETCH(QByteArray, address);
        QCOMPARE(zt::alertsAddress(QUrl(endpoint), token, companyId).toEncoded(), address);
    }

    // The scheme maps https to wss and http to ws, host and port stay, and the path and query are
    // replaced: "/base/?x=1" becomes "/alerts".
    void endpointFollowsTheServiceAddress_data()
    {
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("endpoint");
        QTest::newRow("https") << "https://api.example/"
                               << "wss://api.example/alerts";
        QTest::newRow("with a port and path") << "https://api.example:8443/base/?x=1"
                                              << "wss://api.example:8443/alerts";
        QTest::newRow("plain loopback double") << "http://127.0.0.1:9000/"
                                               << "ws://127.0.0.1:9000/alerts";
    }

    void endpointFollowsTheServiceAddress()
    {
        QFETCH(QString, service);
        QFETCH(QString, endpoint);
        zt::ServiceConfig config;
        config.serviceUrl = QUrl(service);
        QCOMPARE(zt::alertsEndpoint(config).toString(), endpoint);
    }

    // A refusal in the options is final, unlike a failed open: no socket is made and no back-off
    // timer is left. The session is signed in, so it is the refusal that stops the connect.
    void aRefusedAddressOpensNothingAndTriesNoMore()
    {
        AlertsSocketFactory::Options options;
        options.endpoint = QUrl(QStringLiteral("ws://api.example/alerts"));
        options.refusal = QStringLiteral("plain channel to a remote host");
        const AlertsSocketFactory refused(options);
        AlertsSocket::Hooks hooks;
        hooks.session = [this] { return m_session; };
        AlertsSocket socket(*m_time, refused, hooks);
        socket.connectAlertsSocket();
        QVERIFY(!socket.hasSocket());
        QCOMPARE(m_time->pendingCount(), 0);
    }

    void reconnectDelayGrowsAndIsBounded_data()
    {
        QTest::addColumn<int>("attempt");
        QTest::addColumn<int>("delayMs");
        // Each delay is 3000 ms times 1.5 to the power n, cut to whole milliseconds and held at
        // 30000. For n=4 that is 15187.5, so 15187; for n=6 it is 34171.875, so 30000.
        const QList<int> delays{3000, 4500, 6750, 10125, 15187, 22781, 30000, 30000};
        for (int n = 0; n < delays.size(); ++n)
            QTest::addRow("n=%d", n) << n << delays[n];
        // 1.5 to the power 1000 fits no integer type, so the bound has to apply before the value
        // is made an int.
        QTest::newRow("far on") << 1000 << 30000;
    }

    void reconnectDelayGrowsAndIsBounded()
    {
        QFETCH(int, attempt);
        QFETCH(int, delayMs);
        QCOMPARE(zt::alertsReconnectDelayMs(attempt), delayMs);
    }

    void openSendsTheObjectsSubscriptionFirst()
    {
        m_socket->connectAlertsSocket();
        QVERIFY(waitOpen());
        // Awaited, because the frame still has to cross the real connection after the socket
        // reports itself open.
        QTRY_COMPARE(channel().received(), QStringList{kSubscribeObjects});
        const QUrlQuery query = channel().handshakes().first().query;
        QCOMPARE(query.queryItemValue(QStringLiteral("token")), m_session->accessToken);
        QCOMPARE(query.queryItemValue(QStringLiteral("companyId")), u"c-100");
        // Exact equality holds because nothing has advanced the fake clock since init().
        QCOMPARE(m_socket->connectedAtMs(), m_time->nowMs());
        // The keepalive and the hourly refresh run, and the Connected banner's expiry.
        QCOMPARE(m_time->repeatingCount(), 2);
        QCOMPARE(m_time->pendingCount(), 3);
    }

    // The second call joins the open under way instead of starting its own. Both futures finish,
    // while the double sees one handshake and the opened signal comes once.
    void twoConnectsShareOneOpen()
    {
        const QFuture<void> first = m_socket->connectAlertsSocket();
        const QFuture<void> second = m_socket->connectAlertsSocket();
        QVERIFY(!first.isFinished());
        QTRY_VERIFY(first.isFinished() && second.isFinished());
        QVERIFY(waitOpen());
        QCOMPARE(channel().handshakes().size(), 1);
        QCOMPARE(m_opened, 1);
    }

    void noSessionOpensNothing_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::newRow("signed out") << false;
        // Signed in, but the token is cleared: this must behave just like having no session.
        QTest::newRow("empty token") << true;
    }

    void noSessionOpensNothing()
    {
        QFETCH(bool, signedIn);
        if (signedIn)
            m_session->accessToken.clear();
        else
            m_session.reset();
        // The future finishes although nothing opens. QTRY_VERIFY evaluates its expression again
        // at each poll, so connect may run several times here, and none of the calls may open
        // anything.
        QTRY_VERIFY(m_socket->connectAlertsSocket().isFinished());
        QTest::qWait(50);
        QVERIFY(channel().handshakes().isEmpty());
        // A missing session is not a failed open: no back-off timer waits for a login.
        QCOMPARE(m_time->pendingCount(), 0);
    }

    // A company still empty after its load counts as a failed attempt and goes through the
    // back-off. The first load comes without a refresh, and each timer then brings one refresh and
    // one more load, so the loads stay one ahead: 1 and 0, 2 and 1, 3 and 2.
    void emptyCompanyKeepsRetryingWithRefreshes()
    {
        m_session->companyId.clear();
        m_socket->connectAlertsSocket();
        for (int delay : {3000, 4500, 6750}) {
            QCOMPARE(m_companyLoads, m_refreshes + 1);
            m_companyLoaded();
            QCOMPARE(m_time->msUntilNextTimer(), std::optional<qint64>(delay));
            m_time->advanceMs(delay);
        }
        QCOMPARE(m_refreshes, 3);
        QVERIFY(channel().handshakes().isEmpty());
    }

    void theCompanyIsLoadedWhenTheSessionNamesNone()
    {
        m_session->companyId.clear();
        m_socket->connectAlertsSocket();
        QCOMPARE(m_companyLoads, 1);
        // Set before the completion runs, since the socket reads the session again once the load
        // is done.
        m_session->companyId = QStringLiteral("c-100");
        m_companyLoaded();
        QVERIFY(waitOpen());
        QCOMPARE(channel().handshakes().first().query.queryItemValue(QStringLiteral("companyId")),
                 u"c-100");
    }

    void aDisconnectWhileTheCompanyLoadsWins()
    {
        m_session->companyId.clear();
        m_socket->connectAlertsSocket();
        m_socket->disconnectAlertsSocket();
        // Gives the late completion a usable company, so that the disconnect alone can be what
        // keeps the channel shut.
        m_session->companyId = QStringLiteral("c-100");
        m_companyLoaded();
        QTest::qWait(50);
        QVERIFY(channel().handshakes().isEmpty());
        QCOMPARE(m_time->pendingCount(), 0);
    }

    void connectsOnlyWhenAllowedAndClosed_data()
    {
        QTest::addColumn<bool>("mayMonitor");
        QTest::addColumn<bool>("alreadyOpen");
        // Handshakes in total, so the "already open" row counts the one made by the test's own
        // connect.
        QTest::addColumn<int>("handshakes");
        QTest::newRow("may monitor") << true << false << 1;
        QTest::newRow("may not monitor") << false << false << 0;
        QTest::newRow("already open") << true << true << 1;
    }

    void connectsOnlyWhenAllowedAndClosed()
    {
        QFETCH(bool, mayMonitor);
        QFETCH(bool, alreadyOpen);
        QFETCH(int, handshakes);
        if (alreadyOpen) {
            m_socket->connectAlertsSocket();
            QVERIFY(waitOpen());
        }
        m_mayMonitor = mayMonitor;
        m_socket->connectAlertsIfAllowed();
        // Gives an expected handshake time to arrive and an unwanted second one time to show up.
        QTest::qWait(100);
        QCOMPARE(channel().handshakes().size(), handshakes);
    }

    // A reconnect ends the objects subscription but leaves the alarm alone, while a disconnect
    // also stops the alarm. The events are compared right after the calls, so the hooks must run
    // inside them and not later from the event loop.
    void disconnectsEndTheObjectsSubscriptionAndOnlyOutsideOnesTheAlarm()
    {
        m_socket->connectAlertsSocket();
        QVERIFY(waitOpen());
        m_socket->reconnectAlertsSocket();
        QCOMPARE(m_events, QStringList{"objects lost"});
        // The clock has not moved: a reconnect asked for by the caller reopens without a back-off
        // wait.
        QVERIFY(waitOpen(2));
        m_socket->disconnectAlertsSocket();
        QCOMPARE(m_events, (QStringList{"objects lost", "objects lost", "alarm stopped"}));
        m_events.clear();
        // At the end of the scope the objects flag goes with everything else.
        m_socket->dispose();
        QCOMPARE(m_events, QStringList{"alarm stopped"});
    }

    // An empty second column means the frame is dropped. A JSON object passes whether or not its
    // type is known or even present; text that does not parse, lists and bare strings do not.
    void framesReachTheDispatcherAsObjects_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("dispatched");
        QTest::newRow("an object") << "{\"type\":\"CONNECTED\"}"
                                   << "{\"type\":\"CONNECTED\"}";
        QTest::newRow("an unknown type") << "{\"type\":\"NEW_THING\",\"n\":1}"
                                         << "{\"n\":1,\"type\":\"NEW_THING\"}";
        QTest::newRow("no type, padded") << "  {\"n\":2}\n"
                                         << "{\"n\":2}";
        QTest::newRow("padded PONG") << " PONG " << QString();
        QTest::newRow("lower-case pong") << "pong" << QString();
        QTest::newRow("not JSON") << "{\"type\":" << QString();
        QTest::newRow("a list") << "[{\"type\":\"CONNECTED\"}]" << QString();
        QTest::newRow("a JSON string") << "\"CONNECTED\"" << QString();
        QTest::newRow("blank") << "   " << QString();
    }

    void framesReachTheDispatcherAsObjects()
    {
        QFETCH(QString, frame);
        QFETCH(QString, dispatched);
        m_socket->connectAlertsSocket();
        QVERIFY(waitOpen());
        channel().push(frame);
        channel().push(kMarker);
        const QStringList expected =
            dispatched.isEmpty() ? QStringList{kMarker} : QStringList{dispatched, kMarker};
        QTRY_COMPARE(m_dispatched, expected);
        // The key counts decoded messages only.
        const QString now = QString::number(m_time->nowMs());
        // The key is the clock's time, a dash and an index from zero. If the frame under test was
        // dropped, the marker gets 0, otherwise 1, so a dropped frame uses up no number.
        QCOMPARE(m_keys.last(), now + u'-' + QString::number(expected.size() - 1));
    }

    void disconnectWhileOpeningWins()
    {
        // Set up before the connect, so the close cannot slip by unseen.
        QSignalSpy closed(&channel(), &zt::dev::AlertsChannel::closed);
        const QFuture<void> opening = m_socket->connectAlertsSocket();
        m_socket->disconnectAlertsSocket();
        QTRY_VERIFY(opening.isFinished());
        // The handshake completed at the double, and the console closed what it got.
        QTRY_COMPARE(closed.count(), 1);
        QCOMPARE(channel().handshakes().size(), 1);
        QCOMPARE(m_opened, 0);
        QVERIFY(!m_socket->isOpen());
        QVERIFY(channel().received().isEmpty());
        QCOMPARE(m_time->pendingCount(), 0);
    }

    // The first connect and four reopens are refused, and the sixth open succeeds. Each reopen
    // asks for a session refresh first and the first connect does not, which makes five refreshes.
    void refusedOpensBackOff()
    {
        channel().setRefusing(true);
        m_socket->connectAlertsSocket();
        int refused = 0;
        for (int delay : {3000, 4500, 6750, 10125, 15187}) {
            ++refused;
            QTRY_COMPARE(channel().refusedCount(), refused);
            // Awaited apart from the count above: the double knows of its refusal before the
            // console does.
            QTRY_COMPARE(m_time->msUntilNextTimer(), std::optional<qint64>(delay));
            QCOMPARE(m_time->pendingCount(), 1);
            m_time->advanceMs(delay);
        }
        // The last advance has just started the sixth open. The refusal is lifted before the event
        // loop turns, or that open would be refused as well and wait on a timer nobody advances.
        channel().setRefusing(false);
        QVERIFY(waitOpen());
        QCOMPARE(m_socket->reconnectAttempts(), 0);
        QCOMPARE(m_refreshes, 5);
    }

    void droppedStreamReopensAfterBackOff()
    {
        m_socket->connectAlertsSocket();
        QVERIFY(waitOpen());
        QTRY_COMPARE(channel().received(), QStringList{kSubscribeObjects});
        channel().dropAll();
        QTRY_VERIFY(!m_socket->isOpen());
        QCOMPARE(m_time->msUntilNextTimer(), std::optional<qint64>(3000));
        // The keepalive and the hourly refresh belong to the stream and stop with it; left
        // running, they would act on a closed channel.
        QCOMPARE(m_time->repeatingCount(), 0);
        m_time->advanceMs(3000);
        QVERIFY(waitOpen(2));
        // The double's list runs on across connections, so the second subscription follows the
        // first.
        QTRY_COMPARE(channel().received(), (QStringList{kSubscribeObjects, kSubscribeObjects}));
    }

    // The match ignores spaces around the word and accepts it as a JSON string, but is
    // case-sensitive. Other traffic does not count as an answer, even though it shows that the
    // stream is alive.
    void pingDeadline_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("staysOpen");
        QTest::newRow("bare PONG") << "PONG" << true;
        QTest::newRow("PONG as a JSON string") << "\"PONG\"" << true;
        QTest::newRow("PONG with spaces around") << "  PONG\n" << true;
        QTest::newRow("pong in lower case") << "pong" << false;
        QTest::newRow("another message") << "{\"type\":\"CONNECTED\"}" << false;
        QTest::newRow("nothing") << QString() << false;
    }

    void pingDeadline()
    {
        QFETCH(QString, reply);
        QFETCH(bool, staysOpen);
        // Keeps the double from answering by itself, so the row's reply is the only candidate.
        channel().setAnswersPing(false);
        m_socket->connectAlertsSocket();
        QVERIFY(waitOpen());

        m_time->advanceMs(AlertsSocket::pingIntervalMs);
        QTRY_COMPARE(channel().received(), (QStringList{kSubscribeObjects, "PING"}));
        if (!reply.isEmpty())
            channel().push(reply);
        // Frames arrive in order: once the marker is here, the reply has been handled.
        channel().push(kMarker);
        // A reply that is a JSON object is dispatched too, and so adds one to the marker.
        QTRY_COMPARE(m_dispatched.size(), reply.startsWith(u'{') ? 2 : 1);
        // The fake clock stood still while the reply travelled, so the deadline runs from the
        // moment of the ping: open one millisecond before it, decided exactly on it.
        m_time->advanceMs(AlertsSocket::pongDeadlineMs - 1);
        QVERIFY(m_socket->isOpen());
        m_time->advanceMs(1);
        QCOMPARE(m_socket->isOpen(), staysOpen);
        if (!staysOpen) {
            // The open had reset the attempts, so the first wait is the shortest.
            QCOMPARE(m_time->msUntilNextTimer(), std::optional<qint64>(3000));
            // The console counts itself closed at once, while the double learns of it over the
            // network.
            QTRY_COMPARE(channel().openCount(), 0);
        }
    }

    // Takes the fields as an ordered list because a QJsonObject would sort them to deviceId, n,
    // type. Quotes inside a value are escaped and numbers stay unquoted.
    void messageKeepsKeyOrderAndEscapes()
    {
        QCOMPARE(zt::alertsMessageText({{QStringLiteral("type"), QStringLiteral("X")},
                                        {QStringLiteral("deviceId"), QStringLiteral("a\"b")},
                                        {QStringLiteral("n"), 7}}),
                 u"{\"type\":\"X\",\"deviceId\":\"a\\\"b\",\"n\":7}");
    }

    // Ids are trimmed and blank ones ignored, on unsubscribing as well: "gone " removes "gone".
    // The order of subscribing is kept, so d-2 is asked for before d-1.
    void devicesSubscribedWhileClosedAreAskedForAfterTheOpen()
    {
        m_socket->subscribeDevice(QStringLiteral(" d-2 "));
        m_socket->subscribeDevice(QStringLiteral("d-1"));
        m_socket->subscribeDevice(QStringLiteral("   "));
        m_socket->subscribeDevice(QStringLiteral("gone"));
        // Forgotten while closed: nothing of it is sent, now or later.
        m_socket->unsubscribeDevice(QStringLiteral("gone "));
        QCOMPARE(m_socket->subscribedDevices(), (QStringList{"d-2", "d-1"}));

        m_socket->connectAlertsSocket();
        QVERIFY(waitOpen());
        const QStringList expected =
            QStringList{kSubscribeObjects} + snapshotFrames("d-2") + snapshotFrames("d-1");
        QTRY_COMPARE(channel().received(), expected);
    }

    // With the stream open, an unsubscribe sends a frame of its own and also forgets the device,
    // so the reopen asks for d-7 again but not for d-8.
    void devicesWhileOpenAreAskedForAtOnceAndAgainAfterAReopen()
    {
        m_socket->connectAlertsSocket();
        QVERIFY(waitOpen());
        m_socket->subscribeDevice(QStringLiteral("d-7"));
        m_socket->subscribeDevice(QStringLiteral("d-8"));
        m_socket->unsubscribeDevice(QStringLiteral("d-8"));
        const QStringList first = QStringList{kSubscribeObjects} + snapshotFrames("d-7") +
                                  snapshotFrames("d-8") +
                                  QStringList{"{\"type\":\"UNSUBSCRIBE_NODA_DEVICE\",\"deviceId\":"
                                              "\"d-8\",\"requestId\":\"req-unsub-d-8\"}"};
        QTRY_COMPARE(channel().received(), first);

        channel().dropAll();
        QTRY_VERIFY(!m_socket->isOpen());
        m_time->advanceMs(3000);
        QVERIFY(waitOpen(2));
        QTRY_COMPARE(channel().received(),
                     first + QStringList{kSubscribeObjects} + snapshotFrames("d-7"));
    }

    void everyOpenPostsTheConnectedBannerForSixSeconds()
    {
        m_socket->connectAlertsSocket();
        QVERIFY(waitOpen());
        const auto items = m_scope->read(zt::bannerProvider).items;
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.first(), AlertsSocket::connectedBanner());
        QCOMPARE(items.first().color, std::optional<quint32>(0xFF002FA7));

        m_time->advanceMs(AlertsSocket::connectedBannerMs - 1);
        QCOMPARE(bannerIds(), QStringList{"alerts-connected"});
        // Posted again, it lives six seconds from now.
        m_socket->showBannerFor(AlertsSocket::connectedBanner(), AlertsSocket::connectedBannerMs);
        m_time->advanceMs(AlertsSocket::connectedBannerMs - 1);
        QCOMPARE(bannerIds(), QStringList{"alerts-connected"});
        m_time->advanceMs(1);
        QVERIFY(bannerIds().isEmpty());
    }

    // A reconnect cancels the expiry timers of earlier banners but not the banners, so one posted
    // before it no longer goes away by itself.
    void aBannerPostedBeforeAReconnectStaysShown()
    {
        m_socket->connectAlertsSocket();
        QVERIFY(waitOpen());
        zt::AppBanner deviceError;
        deviceError.id = QStringLiteral("device-error");
        m_socket->showBannerFor(deviceError, 8000);
        m_socket->reconnectAlertsSocket();
        QVERIFY(waitOpen(2));
        m_time->advanceMs(AlertsSocket::connectedBannerMs);
        // The reopen's own banner went after its six seconds; the earlier one's timer is gone.
        QCOMPARE(bannerIds(), QStringList{"device-error"});
        // Past its own eight seconds, still before the first keepalive.
        m_time->advanceMs(8000);
        QCOMPARE(bannerIds(), QStringList{"device-error"});
    }

    void aHungOpenFailsAtItsDeadlineAndBacksOff_data()
    {
        QTest::addColumn<bool>("upgradeHeld");
        QTest::newRow("TLS handshake never answered") << false;
        QTest::newRow("upgrade never answered") << true;
    }

    void aHungOpenFailsAtItsDeadlineAndBacksOff()
    {
        QFETCH(bool, upgradeHeld);
        // A service that takes the connection and says nothing.
        QTcpServer silent;
        // The server is the parent of these sockets, so an early return from a failed check still
        // frees them; the normal way out deletes them at the end.
        QList<QTcpSocket*> taken;
        connect(&silent, &QTcpServer::newConnection, this, [&] {
            while (QTcpSocket* socket = silent.nextPendingConnection())
                taken.append(socket);
        });
        // Starts from the fixture's options, so the certificates and the open timeout stay the
        // same and at most the port differs.
        AlertsSocketFactory::Options options = m_factory->options();
        if (upgradeHeld) {
            channel().setHoldingUpgrades(true);
        } else {
            QVERIFY(silent.listen(QHostAddress::LocalHost));
            options.endpoint.setPort(silent.serverPort());
        }
        const AlertsSocketFactory factory(options);
        AlertsSocket socket(*m_time, factory, m_hooks);
        // One count for both rows: upgrades held by the double, or plain TCP connections taken by
        // the silent server.
        const auto attempts = [&] { return upgradeHeld ? channel().heldCount() : taken.size(); };

        const QFuture<void> opening = socket.connectAlertsSocket();
        QTRY_COMPARE(attempts(), 1);
        m_time->advanceMs(options.openTimeoutMs - 1);
        // Lets the event loop deliver a failure that came too early, before the check that none
        // did.
        QTest::qWait(20);
        QVERIFY(!opening.isFinished());
        // Still the one open: a caller meanwhile starts no second one.
        socket.connectAlertsSocket();
        QCOMPARE(attempts(), 1);
        m_time->advanceMs(1);
        QTRY_VERIFY(opening.isFinished());
        QVERIFY(!socket.hasSocket());
        // A failed open like any other: the back-off's first wait, then a new attempt.
        QCOMPARE(m_time->msUntilNextTimer(), std::optional<qint64>(3000));
        QCOMPARE(m_time->pendingCount(), 1);
        m_time->advanceMs(3000);
        QTRY_COMPARE(attempts(), 2);
        m_time->advanceMs(options.openTimeoutMs);
        // The second failure in a row waits one and a half times as long: 3000 becomes 4500.
        QTRY_COMPARE(m_time->msUntilNextTimer(), std::optional<qint64>(4500));
        socket.dispose();
        qDeleteAll(taken);
    }

    // The disconnect does not abort the held open, which runs on to its deadline. Its failure must
    // then not be taken for an ordinary one, which would leave a back-off timer behind.
    void aDisconnectOutrunsAHungOpenForGood()
    {
        channel().setHoldingUpgrades(true);
        m_socket->connectAlertsSocket();
        QTRY_COMPARE(channel().heldCount(), 1);
        m_socket->disconnectAlertsSocket();
        // The outrun open still ends at its deadline, and brings nothing back.
        m_time->advanceMs(m_factory->options().openTimeoutMs);
        QTest::qWait(20);
        QCOMPARE(m_time->pendingCount(), 0);
        QVERIFY(!m_socket->hasSocket());
    }

    void theLostBannerShowsOnceTheFirstReopenFails_data()
    {
        QTest::addColumn<bool>("openedFirst");
        QTest::addColumn<bool>("reopenFails");
        QTest::addColumn<bool>("lostShown");
        QTest::newRow("first reopen after a break refused") << true << true << true;
        QTest::newRow("first reopen after a break works") << true << false << false;
        // A channel that never opened has not been lost, so repeated failures at the start show no
        // such banner.
        QTest::newRow("never open in this session") << false << true << false;
    }

    void theLostBannerShowsOnceTheFirstReopenFails()
    {
        QFETCH(bool, openedFirst);
        QFETCH(bool, reopenFails);
        QFETCH(bool, lostShown);
        // In the "never open" row the very first open is refused as well, which is why that row
        // expects two refusals further down and the row with a break expects one.
        channel().setRefusing(!openedFirst);
        m_socket->connectAlertsSocket();
        if (openedFirst) {
            QVERIFY(waitOpen());
            channel().setRefusing(reopenFails);
            channel().dropAll();
        }
        // Both ways lead to the same state: one failure behind, the first wait ahead.
        QTRY_COMPARE(m_time->msUntilNextTimer(), std::optional<qint64>(3000));
        // One break is routine: the banner waits for the first reopen.
        QVERIFY(!showsLost());
        m_time->advanceMs(3000);
        if (reopenFails)
            QTRY_COMPARE(channel().refusedCount(), openedFirst ? 1 : 2);
        else
            QVERIFY(waitOpen(2));
        QCOMPARE(showsLost(), lostShown);
    }

    void theLostBannerStaysUntilTheChannelIsBack()
    {
        loseTheChannel();
        const zt::AppBanner lost = m_scope->read(zt::bannerProvider).items.last();
        QCOMPARE(lost, AlertsSocket::connectionLostBanner());
        QCOMPARE(lost.title.text(), u"Нет связи с сервером: новые тревоги не поступают.");
        QCOMPARE(lost.variant, zt::WsToastVariant::modal);
        // Modal without actions: no button closes it.
        QVERIFY(lost.actions.isEmpty());
        // Carries on from the refusal in loseTheChannel(), so the waits go on at 4500 and not at
        // 3000.
        int refused = 1;
        for (int delay : {4500, 6750, 10125}) {
            QTRY_COMPARE(m_time->msUntilNextTimer(), std::optional<qint64>(delay));
            m_time->advanceMs(delay);
            ++refused;
            QTRY_COMPARE(channel().refusedCount(), refused);
        }
        // Alone: the Connected banner of the lost stream would say the opposite.
        QCOMPARE(bannerIds(), QStringList{"alerts-lost"});
        channel().setRefusing(false);
        m_time->advanceMs(*m_time->msUntilNextTimer());
        QVERIFY(waitOpen(2));
        // The reopen both removes the lost banner and posts its own.
        QCOMPARE(bannerIds(), QStringList{"alerts-connected"});
    }

    // Also cancels the reopen that was waiting, since otherwise the channel would come back after
    // a disconnect on purpose.
    void aDisconnectOnPurposeTakesTheLostBannerAway()
    {
        loseTheChannel();
        m_socket->disconnectAlertsSocket();
        QVERIFY(!showsLost());
        QCOMPARE(m_time->pendingCount(), 0);
    }

    // A frame is judged when it arrives, by the session of that moment against the one the stream
    // was opened for. A new token makes no difference and an empty company counts as unknown
    // rather than as another; only a different company or no session drops the frame.
    void framesCountOnlyWhileTheirSessionAndCompanyHold_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("dispatched");
        QTest::newRow("token refreshed") << "token" << true;
        QTest::newRow("company not known for a moment") << "no company" << true;
        QTest::newRow("another company") << "company" << false;
        QTest::newRow("signed out") << "signed out" << false;
    }

    void framesCountOnlyWhileTheirSessionAndCompanyHold()
    {
        QFETCH(QString, change);
        QFETCH(bool, dispatched);
        m_socket->connectAlertsSocket();
        QVERIFY(waitOpen());
        if (change == u"token")
            m_session->accessToken = QStringLiteral("fresh");
        else if (change == u"no company")
            m_session->companyId.clear();
        else if (change == u"company")
            m_session->companyId = QStringLiteral("c-200");
        else
            m_session.reset();
        channel().push(kMarker);
        if (dispatched) {
            QTRY_COMPARE(m_dispatched, QStringList{kMarker});
        } else {
            // The marker cannot end the wait here, being itself the frame to be dropped, so real
            // time has to pass instead.
            QTest::qWait(200);
            QVERIFY(m_dispatched.isEmpty());
        }
    }

    void aSessionChangeEndsTheStreamOfTheOldOne_data()
    {
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("ends");
        QTest::newRow("signed out") << QString() << true;
        QTest::newRow("another company") << "c-200" << true;
        // A session without a company. As an announced change this ends the stream, unlike a
        // company that is merely empty for a moment when a frame arrives.
        QTest::newRow("a personal session") << "personal" << true;
        QTest::newRow("the token refreshed") << "c-100" << false;
    }

    void aSessionChangeEndsTheStreamOfTheOldOne()
    {
        QFETCH(QString, after);
        QFETCH(bool, ends);
        m_socket->connectAlertsSocket();
        QVERIFY(waitOpen());
        m_events.clear();
        std::optional<AlertsSocket::Session> next;
        if (!after.isEmpty())
            next = AlertsSocket::Session{QStringLiteral("fresh"),
                                         after == u"personal" ? QString() : after};
        // The change is told through the arguments; m_session keeps the old login.
        m_socket->sessionChanged(m_session, next);
        QCOMPARE(m_socket->hasSocket(), !ends);
        QCOMPARE(m_events.contains(u"alarm stopped"), ends);
        if (ends)
            QTRY_COMPARE(channel().openCount(), 0);
    }

    // A message far beyond any the service sends is refused by the socket, which in Qt 6.4
    // cannot skip one message and read on: it closes the stream (reporting 1002 for a message
    // of several frames, not 1009). The log says how much of the message had come against the
    // bound, the channel reopens through the back-off, and the next message arrives.
    void aMessagePastTheBoundIsRefusedAndTheChannelComesBack_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("refused");
        // Exactly at the bound, which is still allowed.
        QTest::newRow("just inside the bound") << AlertsSocketFactory::maxMessageBytes << false;
        QTest::newRow("5 MiB") << qint64(5 * 1024 * 1024) << true;
    }
    void aMessagePastTheBoundIsRefusedAndTheChannelComesBack()
    {
        QFETCH(qint64, bytes);
        QFETCH(bool, refused);
        zt::testing::LogRecorder log;
        m_socket->connectAlertsSocket();
        QVERIFY(waitOpen());
        const QString head = QStringLiteral("{\"type\":\"BIG\",\"pad\":\"");
        // The 2 stands for the closing quote and brace. All characters are ASCII, so the string's
        // length is also its size in UTF-8 bytes.
        const QString big = head + QString(bytes - head.size() - 2, u'x') + QStringLiteral("\"}");
        QCOMPARE(big.toUtf8().size(), bytes);
        channel().push(big);
        if (refused) {
            QTRY_VERIFY(!m_socket->isOpen());
            const QStringList broken = log.matching("Канал тревог прервался");
            QCOMPARE(broken.size(), 1);
            QVERIFY2(broken.first().contains(QStringLiteral("при пределе %1 байт")
                                                 .arg(AlertsSocketFactory::maxMessageBytes)),
                     qPrintable(broken.first()));
            QCOMPARE(m_time->msUntilNextTimer(), std::optional<qint64>(3000));
            m_time->advanceMs(3000);
            QVERIFY(waitOpen(2));
        }
        channel().push(kMarker);
        // The refused message is never dispatched, leaving the marker alone; one within the bound
        // comes before it.
        QTRY_COMPARE(m_dispatched.size(), refused ? 1 : 2);
        QCOMPARE(m_dispatched.last(), kMarker);
        QCOMPARE(m_opened, refused ? 2 : 1);
    }

    void answeredPingsKeepTheChannelUntilTheHourlyReopen()
    {
        m_socket->connectAlertsSocket();
        QVERIFY(waitOpen());
        const int pings = AlertsSocket::refreshIntervalMs / AlertsSocket::pingIntervalMs;
        // Stops one ping short of the hour, so the advance after the loop is the one that sets off
        // the hourly refresh. Each answer has to arrive before the next advance, or the ping's
        // deadline would close the channel.
        for (int i = 1; i < pings; ++i) {
            m_time->advanceMs(AlertsSocket::pingIntervalMs);
            // The answered ping leaves only the keepalive and the hourly timers.
            QTRY_COMPARE(m_time->pendingCount(), 2);
        }
        QCOMPARE(m_refreshes, 0);
        QCOMPARE(m_opened, 1);
        m_time->advanceMs(AlertsSocket::pingIntervalMs);
        // The hourly timer asks for this refresh and closes the stream; the reopen after the
        // back-off asks for a second one.
        QCOMPARE(m_refreshes, 1);
        QVERIFY(!m_socket->isOpen());
        QCOMPARE(m_time->msUntilNextTimer(), std::optional<qint64>(3000));
        m_time->advanceMs(3000);
        QVERIFY(waitOpen(2));
        QCOMPARE(m_refreshes, 2);
    }
};

// The class is declared in a .cpp, so the output of moc has to be included after it; without that
// the code behind Q_OBJECT would be missing at link time.
ZT_TEST_MAIN(AlertsSocketTest)
#include "AlertsSocketTest.moc"
