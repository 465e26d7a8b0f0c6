#include "devserver/DevServer.h"
#include "TestClient.h"
#include "devserver/DevPki.h"
#include "support/TestMain.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QPointer>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpSocket>
#include <QtTest/QSignalSpy>

#include <memory>

using namespace zt::dev;
using namespace std::chrono_literals;

namespace {

const DevPki& pki()
{
    return DevPki::forTests();
}

// Turns the name in a data row into the list of authorities a client trusts. A name other than the
// two known ones gives the system's list.
QList<QSslCertificate> authorities(const QString& name)
{
    if (name == u"dev CA")
        return {pki().trusted().caCertificate};
    if (name == u"rogue CA")
        return {pki().rogue().caCertificate};
    return QSslConfiguration::systemCaCertificates();
}

// What a raw client got back, written byte for byte, for what QNetworkAccessManager never sends.
struct RawExchange
{
    QByteArray answer;
    // Stays false when the connection was never made and also when the server still held it open
    // at the end of the wait.
    bool closedByServer = false;
};

// Sends all the bytes in one go and gathers the answer until the server closes the connection or 3
// seconds pass. A test in which the server keeps the connection open therefore takes the full 3
// seconds, while the others end as soon as it closes. qWaitFor() keeps the event loop running,
// which the readyRead handler needs.
RawExchange exchange(quint16 port, const QByteArray& bytes)
{
    QTcpSocket socket;
    RawExchange out;
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { out.answer += socket.readAll(); });
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }, 3000))
        return out;
    socket.write(bytes);
    out.closedByServer =
        QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, 3000);
    // Picks up what may still be in the buffer when the connection closes.
    out.answer += socket.readAll();
    return out;
}

// Reduces each request to "METHOD /path", without the query, so that what arrived and in which
// order can be compared in one step.
QStringList paths(const QList<ReceivedRequest>& requests)
{
    QStringList out;
    for (const ReceivedRequest& request : requests)
        out.append(QString::fromLatin1(request.method) + u' ' + request.path);
    return out;
}

} // namespace

class DevServerTest : public QObject
{
    Q_OBJECT

private:
    // Declared before the client, so that it is destroyed after it.
    std::unique_ptr<DevServer> m_server;
    std::unique_ptr<TestClient> m_client;

private Q_SLOTS:
    // A failure here makes Qt Test skip all the tests of the class, as none of the TLS ones could
    // work.
    void initTestCase() { QVERIFY2(pki().isValid(), qPrintable(pki().errorString())); }

    // A new server for each test starts with no routes, no queued replies and an empty record,
    // which the counts of received requests rely on.
    void init()
    {
        m_server = std::make_unique<DevServer>(pki().trusted().serverIdentity());
        QVERIFY2(m_server->listen(), qPrintable(m_server->errorString()));
        m_client = std::make_unique<TestClient>(authorities(QStringLiteral("dev CA")));
    }

    void cleanup()
    {
        m_client.reset();
        m_server.reset();
    }

    void tlsHandshake_data()
    {
        QTest::addColumn<QString>("clientTrusts");
        QTest::addColumn<bool>("serverHasRogueCertificate");
        QTest::addColumn<bool>("succeeds");

        QTest::newRow("dev CA, dev certificate") << "dev CA" << false << true;
        // The dev certificate must be refused by a client that does not know the dev CA; otherwise
        // the row above would not show that trust in it matters.
        QTest::newRow("system CAs only") << "system CAs" << false << false;
        QTest::newRow("dev CA, certificate of an unknown authority") << "dev CA" << true << false;
        // Proves the row above fails for the authority, not for a broken certificate.
        QTest::newRow("rogue CA, its own certificate") << "rogue CA" << true << true;
    }
    void tlsHandshake()
    {
        QFETCH(QString, clientTrusts);
        QFETCH(bool, serverHasRogueCertificate);
        QFETCH(bool, succeeds);

        // The row chooses the certificate, so the shared m_server, which has the trusted one,
        // cannot be used.
        const DevPki::Chain& chain = serverHasRogueCertificate ? pki().rogue() : pki().trusted();
        DevServer server(chain.serverIdentity());
        QVERIFY(server.listen());
        // The scheme follows from the identity passed in: a DevServer made without one reports
        // http.
        QCOMPARE(server.baseUrl().scheme(), u"https");
        server.route("GET", QStringLiteral("/ping"),
                     [](const ReceivedRequest&) { return CannedReply::text(200, "pong"); });

        TestClient client(authorities(clientTrusts));
        const ClientReply reply = client.get(server.url(QStringLiteral("ping")));

        QVERIFY(!reply.timedOut);
        if (succeeds) {
            QCOMPARE(reply.error, QNetworkReply::NoError);
            QCOMPARE(reply.body, "pong");
        } else {
            QCOMPARE(reply.error, QNetworkReply::SslHandshakeFailedError);
            QVERIFY(!reply.sslErrors.isEmpty());
            // The client gives up during the handshake, before it sends any HTTP, so there must be
            // nothing on record.
            QVERIFY(server.received().isEmpty());
        }
    }

    void answers_data()
    {
        QTest::addColumn<CannedReply>("reply");
        QTest::addColumn<int>("status");
        // A row that leaves the header name empty has no header checked.
        QTest::addColumn<QByteArray>("headerName");
        QTest::addColumn<QByteArray>("headerValue");
        QTest::addColumn<QByteArray>("body");

        QTest::newRow("envelope") << CannedReply::envelope(
                                         QJsonObject{{QStringLiteral("id"), QStringLiteral("o-1")}})
                                  << 200 << QByteArray("Content-Type")
                                  << QByteArray("application/json")
                                  << QByteArray(R"({"code":0,"message":"","data":{"id":"o-1"}})");
        // Undefined data drops the key from the envelope, whereas null data in the next row stays
        // in it as "data":null.
        QTest::newRow("error envelope leaves out undefined data")
            << CannedReply::envelope(QJsonValue::Undefined, 7, QStringLiteral("Нет доступа"), 403)
            << 403 << QByteArray("Content-Type") << QByteArray("application/json")
            << QByteArray(R"({"code":7,"message":"Нет доступа"})");
        QTest::newRow("envelope with null data")
            << CannedReply::envelope(QJsonValue::Null) << 200 << QByteArray("Content-Type")
            << QByteArray("application/json")
            << QByteArray(R"({"code":0,"message":"","data":null})");
        QTest::newRow("json array")
            << CannedReply::json(201, QJsonArray{1, QStringLiteral("two")}) << 201 << QByteArray()
            << QByteArray() << QByteArray(R"([1,"two"])");
        QTest::newRow("json scalar") << CannedReply::json(200, 42) << 200 << QByteArray()
                                     << QByteArray() << QByteArray("42");
        QTest::newRow("text with a header of its own")
            << CannedReply::text(503, "busy", "text/plain").withHeader("Retry-After", "3") << 503
            << QByteArray("Retry-After") << QByteArray("3") << QByteArray("busy");
        // The body has 5 bytes. Had the 99 been sent, the client would wait for another 94 that
        // never come.
        QTest::newRow("own Content-Length is replaced by the real one")
            << CannedReply::text(200, "12345").withHeader("Content-Length", "99") << 200
            << QByteArray("Content-Length") << QByteArray("5") << QByteArray("12345");
        QTest::newRow("no content") << CannedReply::text(204, {}, {}) << 204 << QByteArray()
                                    << QByteArray() << QByteArray();
    }
    void answers()
    {
        QFETCH(CannedReply, reply);
        QFETCH(int, status);
        QFETCH(QByteArray, headerName);
        QFETCH(QByteArray, headerValue);
        QFETCH(QByteArray, body);

        // One queued reply is enough, as the test sends a single request.
        m_server->enqueue("GET", QStringLiteral("/scripted"), reply);
        const ClientReply got = m_client->get(m_server->url(QStringLiteral("scripted")));

        QVERIFY(!got.timedOut);
        QCOMPARE(got.status, status);
        if (!headerName.isEmpty())
            QCOMPARE(got.header(headerName), headerValue);
        // An expected body that parses as JSON is compared as JSON, so key order and spacing do
        // not matter. One that does not, such as "busy", is compared byte for byte.
        const QJsonDocument expectedJson = QJsonDocument::fromJson(body);
        if (expectedJson.isNull())
            QCOMPARE(got.body, body);
        else
            QCOMPARE(QJsonDocument::fromJson(got.body), expectedJson);
    }

    void brokenAnswers_data()
    {
        QTest::addColumn<CannedReply>("reply");
        QTest::addColumn<QNetworkReply::NetworkError>("error");

        QTest::newRow("dropped") << CannedReply::drop() << QNetworkReply::RemoteHostClosedError;
        // A delay before the drop must not change the error the client reports.
        QTest::newRow("dropped late")
            << CannedReply::drop().delayed(50) << QNetworkReply::RemoteHostClosedError;
        // The client reads no status line in it and treats the answer as never begun.
        QTest::newRow("garbage status line")
            << CannedReply::text(200, "x").framed(CannedReply::Framing::garbageStatusLine)
            << QNetworkReply::RemoteHostClosedError;
        // The header announces 10 bytes and the connection closes after 5, so the client has a
        // status and still ends with an error. truncatedBodyStopsHalfway() checks the same fault
        // byte for byte.
        QTest::newRow("truncated body")
            << CannedReply::text(200, "0123456789").framed(CannedReply::Framing::truncatedBody)
            << QNetworkReply::RemoteHostClosedError;
    }
    void brokenAnswers()
    {
        QFETCH(CannedReply, reply);
        QFETCH(QNetworkReply::NetworkError, error);

        // A route, not a one-shot reply: the client sends a request again when the connection
        // closes before the answer, and must meet the same fault each time.
        m_server->route("POST", QStringLiteral("/broken"),
                        [reply](const ReceivedRequest&) { return reply; });
        const ClientReply got = m_client->send("POST", m_server->url(QStringLiteral("broken")),
                                               "{}", {{"Content-Type", "application/json"}});

        QVERIFY(!got.timedOut);
        QCOMPARE(got.error, error);
        // The number of requests depends on how often the client tries again, so it is only
        // checked that one arrived.
        QVERIFY(!m_server->received().isEmpty());
    }

    void delayedAnswerIsOnRecordBeforeItComes()
    {
        m_server->enqueue("GET", QStringLiteral("/slow"),
                          CannedReply::text(200, "late").delayed(300));
        // Started before the request, so the measured time includes the whole delay and 300 ms is
        // a firm lower bound.
        QElapsedTimer clock;
        clock.start();
        QNetworkReply* reply = m_client->start("GET", m_server->url(QStringLiteral("slow")));

        // The request must be on record as soon as it is read, while its reply is still being held
        // back. A test can thus act between the two.
        QTRY_COMPARE(m_server->received().size(), 1);
        QVERIFY(!reply->isFinished());
        const ClientReply got = TestClient::wait(reply, 5s);
        QVERIFY(clock.elapsed() >= 300);
        QCOMPARE(got.body, "late");
    }

    void unansweredRequestHoldsOnlyItsOwnConnection()
    {
        m_server->enqueue("GET", QStringLiteral("/hang"), CannedReply::hang());
        m_server->route("GET", QStringLiteral("/alive"),
                        [](const ReceivedRequest&) { return CannedReply::text(200, "yes"); });
        QNetworkReply* hanging = m_client->start("GET", m_server->url(QStringLiteral("hang")));
        QTRY_COMPARE(m_server->received().size(), 1);

        // A second client brings a connection of its own, while the one m_client uses is held up
        // by /hang.
        TestClient other(authorities(QStringLiteral("dev CA")));
        QCOMPARE(other.get(m_server->url(QStringLiteral("alive"))).body, "yes");

        // The wait runs out after 300 ms and the request is cancelled. No status line was ever
        // read, so the status stays 0.
        const ClientReply got = TestClient::wait(hanging, 300ms);
        QVERIFY(got.timedOut);
        QCOMPARE(got.error, QNetworkReply::OperationCanceledError);
        QCOMPARE(got.status, 0);
    }

    void closeDropsOpenConnections()
    {
        m_server->enqueue("GET", QStringLiteral("/hang"), CannedReply::hang());
        // Taken while the server listens, because the same address, port included, is tried again
        // after close().
        const QUrl url = m_server->url(QStringLiteral("hang"));
        QNetworkReply* hanging = m_client->start("GET", url);
        QTRY_COMPARE(m_server->received().size(), 1);

        m_server->close();
        // The pending request has to end by itself, well before the 3 seconds are up. Which error
        // it gets is left open; that it is not a timeout is what counts.
        const ClientReply got = TestClient::wait(hanging, 3s);
        QVERIFY(!got.timedOut);
        QVERIFY(got.error != QNetworkReply::NoError);
        QVERIFY(!m_server->isListening());
        // A new client cannot reuse an old connection, so the refusal shows that the port itself
        // is no longer open.
        QCOMPARE(TestClient(authorities(QStringLiteral("dev CA"))).get(url).error,
                 QNetworkReply::ConnectionRefusedError);
    }

    void oneShotRepliesComeFirstInOrder()
    {
        const QString path = QStringLiteral("/api/v1/queue");
        // url() takes the path without its leading slash, while enqueue() and route() take it with
        // one.
        const QUrl url = m_server->url(path.mid(1));
        // Set before the queued replies, and used only once they have run out.
        m_server->route("GET", path,
                        [](const ReceivedRequest&) { return CannedReply::text(200, "route"); });
        m_server->enqueue("GET", path, CannedReply::text(200, "first"));
        m_server->enqueue("GET", path, CannedReply::text(200, "second"));
        // Replies are queued per method as well as per path: the four GET requests below must
        // leave this one for the POST.
        m_server->enqueue("POST", path, CannedReply::text(200, "for POST"));

        QCOMPARE(m_client->get(url).body, "first");
        QCOMPARE(m_client->get(url).body, "second");
        QCOMPARE(m_client->get(url).body, "route");
        // A second route for the same method and path replaces the first.
        m_server->route("GET", path,
                        [](const ReceivedRequest&) { return CannedReply::text(200, "new route"); });
        QCOMPARE(m_client->get(url).body, "new route");
        QCOMPARE(m_client->send("POST", url).body, "for POST");

        // Without a queued reply or a route the server answers 404 in the envelope's form, with
        // the status repeated as code and no data.
        const ClientReply unrouted = m_client->get(m_server->url(QStringLiteral("nowhere")));
        QCOMPARE(unrouted.status, 404);
        QCOMPARE(unrouted.json(),
                 (QJsonObject{{QStringLiteral("code"), 404},
                              {QStringLiteral("message"), QStringLiteral("Not found")}}));

        // Requests are recorded in order of arrival, whether a queued reply, a route or nothing at
        // all was there for them.
        QCOMPARE(paths(m_server->received()),
                 (QStringList{"GET /api/v1/queue", "GET /api/v1/queue", "GET /api/v1/queue",
                              "GET /api/v1/queue", "POST /api/v1/queue", "GET /nowhere"}));
        m_server->clearReceived();
        QVERIFY(m_server->received().isEmpty());
    }

    void recordsTheRequestAsSent()
    {
        // The signal carries the request itself, so a listener need not look it up in received().
        QSignalSpy spy(m_server.get(), &DevServer::requestReceived);
        // The Cyrillic password takes more bytes than characters, so a length counted in
        // characters would cut the body short.
        const QByteArray body = R"({"username":"operator@zorvel.test","password":"пароль"})";
        m_client->send(
            "PUT", m_server->url(QStringLiteral("api/v1/login")), body,
            {{"Content-Type", "application/json"}, {"X-First", "1"}, {"x-second", "two words"}});

        QCOMPARE(spy.size(), 1);
        const auto request = spy.first().first().value<ReceivedRequest>();
        QCOMPARE(request.method, "PUT");
        QCOMPARE(request.path, u"/api/v1/login");
        QCOMPARE(request.body, body);
        QCOMPARE(request.json()[u"password"].toString(), u"пароль");
        // Lookup by name ignores case: the header was sent as X-First and is asked for as x-FIRST.
        QCOMPARE(request.header("x-FIRST"), "1");
        QCOMPARE(request.header("X-Second"), "two words");
        QVERIFY(!request.hasHeader("X-Third"));
        // The list itself keeps the order and spelling of the headers as sent, which is why it is
        // searched here with exact names.
        const auto first = std::find_if(request.headers.cbegin(), request.headers.cend(),
                                        [](const auto& h) { return h.first == "X-First"; });
        const auto second = std::find_if(request.headers.cbegin(), request.headers.cend(),
                                         [](const auto& h) { return h.first == "x-second"; });
        // One comparison covers two cases: if X-First were missing, first would be cend() and
        // could not come before second.
        QVERIFY(first < second && second != request.headers.cend());
        QCOMPARE(m_server->received().size(), 1);
        QCOMPARE(m_server->received().first().body, body);
    }

    void keepAliveCarriesSeveralRequestsOnOneConnection()
    {
        // A short body, none at all and one of 20000 bytes, which may arrive in several pieces. If
        // the server took too few or too many bytes for one, the next request on the connection
        // would start in the wrong place.
        const QList<QByteArray> bodies{"{\"n\":1}", QByteArray(), QByteArray(20000, 'x')};
        for (qsizetype i = 0; i < bodies.size(); ++i) {
            const QUrl url = m_server->url(QStringLiteral("k%1").arg(i));
            // No route is set, as the fallback 404 does just as well here: it must leave the
            // connection open too.
            QCOMPARE(m_client->send("POST", url, bodies[i]).status, 404);
        }

        const QList<ReceivedRequest> received = m_server->received();
        QCOMPARE(paths(received), (QStringList{"POST /k0", "POST /k1", "POST /k2"}));
        for (qsizetype i = 0; i < received.size(); ++i) {
            QCOMPARE(received[i].body, bodies[i]);
            // Equal ids show that the client never had to open a second connection.
            QCOMPARE(received[i].connectionId, received.first().connectionId);
        }
    }

    void pathsDecode_data()
    {
        // The target goes out as written. path is what the server must make of it, decoded and
        // without the query; rawPath is the same part still encoded; queryValue is the decoded
        // value of q.
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("rawPath");
        QTest::addColumn<QString>("queryValue");

        QTest::newRow("plain") << QByteArray("/api/v1/hub/x") << QStringLiteral("/api/v1/hub/x")
                               << QByteArray("/api/v1/hub/x") << QString();
        QTest::newRow("cyrillic id")
            << QByteArray("/api/v1/objects/%D0%BE%D0%B1%D1%8A%D0%B5%D0%BA%D1%82")
            << QStringLiteral("/api/v1/objects/объект")
            << QByteArray("/api/v1/objects/%D0%BE%D0%B1%D1%8A%D0%B5%D0%BA%D1%82") << QString();
        // Once decoded, the slash inside the id looks like a separator. Only rawPath still tells
        // a%2Fb from a/b.
        QTest::newRow("encoded slash")
            << QByteArray("/api/v1/objects/a%2Fb") << QStringLiteral("/api/v1/objects/a/b")
            << QByteArray("/api/v1/objects/a%2Fb") << QString();
        QTest::newRow("encoded space")
            << QByteArray("/api/v1/objects/a%20b") << QStringLiteral("/api/v1/objects/a b")
            << QByteArray("/api/v1/objects/a%20b") << QString();
        QTest::newRow("query is not part of the path")
            << QByteArray("/api/v1/search?q=%D0%B0%20b&page=2") << QStringLiteral("/api/v1/search")
            << QByteArray("/api/v1/search") << QStringLiteral("а b");
    }
    void pathsDecode()
    {
        QFETCH(QByteArray, target);
        QFETCH(QString, path);
        QFETCH(QByteArray, rawPath);
        QFETCH(QString, queryValue);

        // Routes are matched against the decoded path, so an encoded target must reach a route set
        // with plain text.
        m_server->route("GET", path,
                        [](const ReceivedRequest&) { return CannedReply::text(200, "routed"); });
        // The base URL already ends in a slash, so the target's own is dropped. StrictMode takes
        // the target as it stands and does not try to correct it.
        const QUrl url(m_server->baseUrl().toString() + QString::fromLatin1(target.mid(1)),
                       QUrl::StrictMode);
        QCOMPARE(m_client->get(url).body, "routed");

        const ReceivedRequest request = m_server->received().last();
        QCOMPARE(request.path, path);
        QCOMPARE(request.rawPath, rawPath);
        QCOMPARE(request.query.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded), queryValue);
    }

    void pipelinedRequestsAreAnsweredInOrder()
    {
        // Without an identity the server speaks plain HTTP, so a test can write and read the bytes
        // itself.
        DevServer server;
        QVERIFY(server.listen());
        QCOMPARE(server.baseUrl().scheme(), u"http");
        server.route("POST", QStringLiteral("/echo"), [](const ReceivedRequest& request) {
            return CannedReply::text(200, "echo:" + request.body);
        });
        server.route("GET", QStringLiteral("/last"),
                     [](const ReceivedRequest&) { return CannedReply::text(200, "last"); });

        // All three requests go out in one write, and only Content-Length tells where a body ends:
        // after the 5 bytes of "hello" the next POST follows at once, and after the 3 of "abc" the
        // GET.
        const RawExchange got = exchange(server.port(), "POST /echo HTTP/1.1\r\n"
                                                        "Host: 127.0.0.1\r\n"
                                                        "Content-Length: 5\r\n\r\n"
                                                        "helloPOST /echo HTTP/1.1\r\n"
                                                        "Content-Length: 3\r\n\r\n"
                                                        "abc"
                                                        "GET /last HTTP/1.1\r\n"
                                                        "Connection: close\r\n\r\n");

        QVERIFY(got.closedByServer);
        // The lengths are those of the real bodies: "echo:" plus "hello" makes 10, "echo:" plus
        // "abc" makes 8. Only the last answer says Connection: close, because only the last
        // request asked for it.
        QCOMPARE(got.answer, "HTTP/1.1 200 OK\r\n"
                             "Content-Type: text/plain; charset=utf-8\r\n"
                             "Content-Length: 10\r\n\r\n"
                             "echo:hello"
                             "HTTP/1.1 200 OK\r\n"
                             "Content-Type: text/plain; charset=utf-8\r\n"
                             "Content-Length: 8\r\n\r\n"
                             "echo:abc"
                             "HTTP/1.1 200 OK\r\n"
                             "Content-Type: text/plain; charset=utf-8\r\n"
                             "Content-Length: 4\r\n"
                             "Connection: close\r\n\r\n"
                             "last");
        QCOMPARE(paths(server.received()), (QStringList{"POST /echo", "POST /echo", "GET /last"}));
    }

    void garbageStatusLineIsNoHttp()
    {
        DevServer server;
        QVERIFY(server.listen());
        server.enqueue("GET", QStringLiteral("/x"),
                       CannedReply::text(200, "x").framed(CannedReply::Framing::garbageStatusLine));
        const RawExchange got = exchange(server.port(), "GET /x HTTP/1.1\r\n\r\n");

        QVERIFY(got.closedByServer);
        QVERIFY(!got.answer.isEmpty());
        // The exact garbage is left open. It is enough that something came and that it cannot be
        // taken for a status line.
        QVERIFY(!got.answer.startsWith("HTTP/"));
    }

    void truncatedBodyStopsHalfway()
    {
        DevServer server;
        QVERIFY(server.listen());
        server.enqueue(
            "GET", QStringLiteral("/x"),
            CannedReply::text(200, "0123456789", {}).framed(CannedReply::Framing::truncatedBody));
        // The request does not ask for the connection to close, so it is the framing that ends it.
        const RawExchange got = exchange(server.port(), "GET /x HTTP/1.1\r\n\r\n");

        QVERIFY(got.closedByServer);
        // The header still promises all 10 bytes although only the first 5 are sent. The reply was
        // made with no content type, so there is no such header either.
        QCOMPARE(got.answer, "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n01234");
    }

    // A server that stopped sending: half the body, then silence, nor an answer to what follows.
    void stalledBodyStopsHalfwayAndStaysOpen()
    {
        DevServer server;
        QVERIFY(server.listen());
        server.enqueue(
            "GET", QStringLiteral("/x"),
            CannedReply::text(200, "0123456789", {}).framed(CannedReply::Framing::stalledBody));
        // /y has a route, so its missing answer is due to the stalled reply before it and not to
        // an unknown path.
        server.route("GET", QStringLiteral("/y"),
                     [](const ReceivedRequest&) { return CannedReply::text(200, "y", {}); });
        const RawExchange got =
            exchange(server.port(), "GET /x HTTP/1.1\r\n\r\nGET /y HTTP/1.1\r\n\r\n");

        // The connection is still open when exchange() gives up after 3 seconds.
        QVERIFY(!got.closedByServer);
        QCOMPARE(got.answer, "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n01234");
    }

    void malformedRequestsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("statusLine");

        QTest::newRow("no request line")
            << QByteArray("hello\r\n\r\n") << QByteArray("HTTP/1.1 400 Bad Request");
        // A quotation mark is not allowed in an HTTP token, and a method has to be one.
        QTest::newRow("method is no token")
            << QByteArray("G\"ET / HTTP/1.1\r\n\r\n") << QByteArray("HTTP/1.1 400 Bad Request");
        QTest::newRow("unknown version")
            << QByteArray("GET / HTTP/2.0\r\n\r\n") << QByteArray("HTTP/1.1 400 Bad Request");
        // The second header line starts with a space, which in the old folded form would continue
        // the value of X-A.
        QTest::newRow("folded header") << QByteArray("GET / HTTP/1.1\r\nX-A: 1\r\n 2\r\n\r\n")
                                       << QByteArray("HTTP/1.1 400 Bad Request");
        QTest::newRow("length is no number")
            << QByteArray("POST / HTTP/1.1\r\nContent-Length: five\r\n\r\nhello")
            << QByteArray("HTTP/1.1 400 Bad Request");
        // The body does match the first length, yet two different values leave open where the
        // request ends, so neither may be chosen.
        QTest::newRow("lengths disagree")
            << QByteArray("POST / HTTP/1.1\r\nContent-Length: 5\r\nContent-Length: 6\r\n\r\nhello")
            << QByteArray("HTTP/1.1 400 Bad Request");
        // A chunked body is proper HTTP that the server does not support, hence 501 and not 400.
        QTest::newRow("chunked body")
            << QByteArray(
                   "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n")
            << QByteArray("HTTP/1.1 501 Not Implemented");
    }
    void malformedRequestsAreRefused()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, statusLine);

        DevServer server;
        QVERIFY(server.listen());
        const RawExchange got = exchange(server.port(), request);

        // A request that cannot be read properly leaves it unclear where the next one would start,
        // so the server has to close after refusing it.
        QVERIFY(got.closedByServer);
        // Only the text up to the first line break is compared, so the headers and body of the
        // refusal are free.
        QCOMPARE(got.answer.left(got.answer.indexOf("\r\n")), statusLine);
        // A refused request stays off the record, so received() holds only requests that were read
        // in full.
        QVERIFY(server.received().isEmpty());
    }

    void upgradeRequestHandsOverTheSocketUnread()
    {
        DevServer server;
        QVERIFY(server.listen());
        // Becomes null if the socket is deleted, so the test would notice if the server destroyed
        // it after the handover.
        QPointer<QTcpSocket> handedOver;
        ReceivedRequest upgrade;
        server.routeUpgrade(QStringLiteral("/alerts"),
                            [&](QTcpSocket* socket, const ReceivedRequest& request) {
                                handedOver = socket;
                                upgrade = request;
                            });
        // Connection lists two options here, so the server has to look for Upgrade among them and
        // not compare the whole value.
        const QByteArray handshake = "GET /alerts?token=t HTTP/1.1\r\n"
                                     "Host: 127.0.0.1\r\n"
                                     "Upgrade: websocket\r\n"
                                     "Connection: keep-alive, Upgrade\r\n"
                                     "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                                     "Sec-WebSocket-Version: 13\r\n\r\n";

        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, server.port());
        QTRY_COMPARE(client.state(), QAbstractSocket::ConnectedState);
        client.write(handshake);
        QTRY_VERIFY(handedOver);

        // The handler's side now owns the socket: it comes without a parent, so nothing else
        // deletes it and the test has to.
        const std::unique_ptr<QTcpSocket> socket(handedOver.data());
        QCOMPARE(socket->parent(), nullptr);
        // The server has read the request to find the handler, yet the bytes must still be in the
        // socket, because whoever takes it over has to read the handshake itself.
        QCOMPARE(socket->readAll(), handshake);
        QCOMPARE(upgrade.path, u"/alerts");
        QCOMPARE(upgrade.query.queryItemValue(QStringLiteral("token")), u"t");
        // An upgrade is recorded like other requests, again without its query.
        QCOMPARE(paths(server.received()), QStringList{"GET /alerts"});

        // The double answers nothing more on a socket it gave away.
        socket->write("HTTP/1.1 101 Switching Protocols\r\n\r\n");
        QTRY_VERIFY(client.bytesAvailable() > 0);
        // Exactly the bytes written by the test arrive, with no reply from the server before or
        // after them.
        QCOMPARE(client.readAll(), "HTTP/1.1 101 Switching Protocols\r\n\r\n");
    }

    void upgradeRequestWithoutHandlerIsAnsweredAsAnyOther()
    {
        DevServer server;
        QVERIFY(server.listen());
        // Asking for close next to Upgrade lets the exchange end with the answer. Without it the
        // connection would stay open until the 3 seconds ran out.
        const RawExchange got = exchange(server.port(), "GET /ws/unknown HTTP/1.1\r\n"
                                                        "Upgrade: websocket\r\n"
                                                        "Connection: Upgrade, close\r\n\r\n");
        // With no upgrade handler for the path, the request takes the usual way through routes and
        // queued replies and ends in the fallback 404.
        QVERIFY(got.answer.startsWith("HTTP/1.1 404 Not Found\r\n"));
        QCOMPARE(paths(server.received()), QStringList{"GET /ws/unknown"});
    }
};

ZT_TEST_MAIN(DevServerTest)
#include "DevServerTest.moc"
