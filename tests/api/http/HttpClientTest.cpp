/*
 * Sends requests through the real client to loopback servers and checks both ends: the method,
 * path, headers and body that reach the server, and the status, failure kind, log lines and user
 * text that come back. Except for the cut-off test, which talks to a raw socket server, the tests
 * start a ServiceDouble, prepare a reply or an address, and send through a client read from the
 * scope. An outcome is either an answer or an HttpFailure rethrown by the future, and the text
 * tests bring both down to one string. The current language is global, so it is put back after
 * each test.
 */
#include "api/ApiClients.h"
#include "api/envelope/PagedResult.h"
#include "api/envelope/RequestErrorText.h"
#include "api/envelope/ResponseEnvelope.h"
#include "api/session/AuthNotifier.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace {

// What a caller finally sees of one request: its answer's status, or its failure's text.
struct Seen
{
    // Stays -1 when a failure took the place of the answer. The failure table uses the same -1 for
    // rows in which no status line ever arrives.
    int status = -1;
    std::optional<HttpFailure> failure;
};

// Folds the two ways a future can end into one value. Calling result() on a failed future throws
// the stored exception, and an HttpFailure is kept for the caller to inspect; an exception of
// another type goes on into the test. The helper returns a value, so it cannot use QVERIFY, which
// leaves with a bare return, and stops the process with qFatal instead.
Seen sendAndWait(ProviderScope& scope, HttpRequest request)
{
    QFuture<HttpResponse> future = scope.read(httpClientProvider).send(std::move(request));
    // This wait has to outlast the client's own timeouts. If it ran out first, the rows that
    // expect a timeout failure would stop the whole run instead of receiving that failure.
    if (!await(future, 15000))
        qFatal("request did not finish");
    Seen seen;
    try {
        seen.status = future.result().status;
    } catch (const HttpFailure& failure) {
        seen.failure = failure;
    }
    return seen;
}

// A plain loopback server that answers its first request with a body of no announced length,
// written on until the client goes or `total` bytes are out: what an answer that never ends
// looks like to the client.
class UnendingAnswer
{
public:
    // Listening without a port number lets the system pick a free one, which url() then reports.
    // The lambdas hold this pointer, so the object has to stay where it was built while
    // connections are alive.
    explicit UnendingAnswer(qint64 total) : m_total(total)
    {
        if (!m_server.listen(QHostAddress::LocalHost))
            qFatal("no loopback port to listen on");
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            // readyRead can fire more than once for one client. The blank line marks the end of
            // the request head, and m_answering keeps later data from starting a second answer in
            // the middle of the body.
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
                if (!socket->readAll().contains("\r\n\r\n") || m_answering)
                    return;
                // Has to be set before pump() is called, because pump() adds no body bytes while
                // it is false.
                m_answering = true;
                // There is no Content-Length, so in HTTP/1.1 the closing of the connection is what
                // ends this body. The client learns the size only by counting what it reads.
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                              "Connection: close\r\n\r\n");
                pump(socket);
            });
            // This keeps the body flowing without a timer: when the socket has passed bytes to the
            // system, pump() tops the buffer up again. Once the client stops reading, the signal
            // dries up and so does the writing.
            QObject::connect(socket, &QTcpSocket::bytesWritten, [this, socket] { pump(socket); });
            // Fires for a close from either side, also after pump() has closed the connection at
            // the total. It proves that the client left early only together with written() being
            // well below the total.
            QObject::connect(socket, &QTcpSocket::disconnected, [this] { m_clientLeft = true; });
        });
    }

    QUrl url() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort()));
    }
    qint64 written() const { return m_written; }
    bool clientLeft() const { return m_clientLeft; }

private:
    // Refills the socket's buffer up to a mark of four chunks, 256 KiB, instead of queuing the
    // whole body. A total of 64 MiB queued at once would make written() reach the end however
    // early the client stopped.
    void pump(QTcpSocket* socket)
    {
        static const QByteArray chunk(64 * 1024, 'x');
        // m_written counts bytes handed to the socket, not bytes the client has read, so it runs
        // ahead by what still sits in the buffers on the way.
        while (m_answering && m_written < m_total && socket->bytesToWrite() < 4 * chunk.size())
            m_written += socket->write(chunk);
        // disconnectFromHost() first sends what is still buffered and closes afterwards, so a
        // client that reads to the end gets the full total.
        if (m_written >= m_total)
            socket->disconnectFromHost();
    }

    QTcpServer m_server;
    qint64 m_total;
    qint64 m_written = 0;
    bool m_answering = false;
    bool m_clientLeft = false;
};

} // namespace

// The slots build their own servers and clients, so rows do not see each other's replies or
// requests. What does outlast a slot is the current language.
class HttpClientTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this after each test function and each data row, also when a check failed and
    // left the function early. A row that switched to English or Kazakh therefore cannot change
    // the texts the next one sees.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void requestWithoutSessionLeavesWithoutCredentials()
    {
        ServiceDouble service;
        auto scope = service.start();
        // Created once the scope is up, so the exact comparison of the whole list below concerns
        // this one request. One extra or missing line fails it.
        LogRecorder log;
        service.server().enqueue("GET", "/api/v1/web/things", CannedReply::envelope(QJsonArray{}));
        HttpRequest request = HttpRequest::get("web/things");
        request.query.addQueryItem("page", "0");
        QCOMPARE(sendAndWait(*scope, request).status, 200);

        const auto& sent = service.server().received().last();
        QVERIFY(!sent.hasHeader("Authorization"));
        QCOMPARE(sent.header("X-Client"), QByteArray("desktop"));
        QCOMPARE(sent.header("Accept"), QByteArray("application/json"));
        // The type is sent on a GET too, although this request has no body.
        QCOMPARE(sent.header("Content-Type"), QByteArray("application/json"));
        const QString url = service.server().url("api/v1/web/things?page=0").toString();
        QCOMPARE(log.lines, QStringList({"→ GET " + url + "  [no-auth]", "← 200 GET " + url}));
    }

    void signedInRequestsCarryExactlyOneBearer()
    {
        ServiceDouble service;
        auto scope = service.start();
        // The token answer puts "Bearer " in front; the header must not repeat it.
        service.server().enqueue(
            "POST", "/api/v1/account-management/login-employee",
            CannedReply::json(200, QJsonObject{{"code", 0},
                                               {"accessToken", "Bearer aaa.bbb.ccc"},
                                               {"refreshToken", "Bearer rrr"}}));
        auto& auth = scope->notifier(authProvider);
        QVERIFY(await(auth.signIn("operator@zorvel.test", "operator", false)));
        // The prefix is cut off when the session is stored: "Bearer aaa.bbb.ccc" becomes
        // "aaa.bbb.ccc", and the client adds the word once when it sends. If the session kept it,
        // the header would read "Bearer Bearer aaa.bbb.ccc".
        QCOMPARE(auth.state().session->accessToken, QString("aaa.bbb.ccc"));

        // Recording starts after the sign-in, so the first line belongs to the GET and not to the
        // login request.
        LogRecorder log;
        service.server().enqueue("GET", "/api/v1/web/things", CannedReply::envelope({}));
        sendAndWait(*scope, HttpRequest::get("web/things"));
        QCOMPARE(service.server().received().last().header("Authorization"),
                 QByteArray("Bearer aaa.bbb.ccc"));
        QVERIFY(log.lines.first().endsWith("  [auth]"));
        // The log may say that a request was authorised, but the token itself must not show up in
        // any line, the answer's line included.
        for (const QString& line : log.lines)
            QVERIFY2(!line.contains("aaa.bbb.ccc"), qPrintable(line));
    }

    void failuresBecomeUserTexts_data()
    {
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        // A reply travels through the table inside a QVariant, and the test unpacks it with
        // value<CannedReply>(). A status of -1 means that no answer arrived, and an empty kind
        // means that the answer reached the caller as an answer.
        auto row = [](const char* name, const CannedReply& reply, int status, const char* kind,
                      const char* text) {
            QTest::newRow(name) << QVariant::fromValue(reply) << status << kind << text;
        };
        row("401", CannedReply::envelope({}, 401, "Unauthorized", 401), 401, "",
            "The session has expired — sign in again.");
        row("403", CannedReply::envelope({}, 403, "Forbidden", 403), 403, "",
            "Insufficient rights for this action.");
        // The envelope's own code is 0 here, so the HTTP status of 404 alone has to be enough for
        // the refusal.
        row("404", CannedReply::envelope({}, 0, {}, 404), 404, "",
            "The data was not found on the server.");
        // The server's message "Slow down" does not appear in the expected text: for this status
        // the user reads the client's own wording.
        row("429", CannedReply::envelope({}, 429, "Slow down", 429), 429, "",
            "Too many requests. Please wait a moment.");
        row("503", CannedReply::text(503, "down"), 503, "badResponse",
            "The server is returning an error. Please try again later.");
        // The HTTP status is 200 and only the envelope's code 7 refuses. The text is the fallback
        // given by the caller, not the server's "No".
        row("refused in a 2xx", CannedReply::envelope({}, 7, "No"), 200, "", "Could not load");
        row("no answer in time", CannedReply::hang(), -1, "receiveTimeout",
            "The server is taking too long — the request was aborted. Please try again.");
        // Qt reads a line that is no status line as a connection that broke off.
        row("garbage instead of a status line",
            CannedReply::envelope({}).framed(CannedReply::Framing::garbageStatusLine), -1,
            "connectionError", "No connection to the server. Check your internet connection.");
    }
    // There are two routes to the text. A failure thrown by the client is described directly; an
    // answer first goes through checkResponseEnvelope, whose exception is then described. Both end
    // in the same variable, so one comparison covers the whole table.
    void failuresBecomeUserTexts()
    {
        QFETCH(QVariant, reply);
        QFETCH(int, status);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        setCurrentTexts(AppTextsEn);
        ServiceDouble service;
        auto scope = service.start();
        // The handler owns a copy of the reply and hands it out on each call, so the result does
        // not hang on how many times it is asked.
        service.server().route("GET", "/api/v1/web/things", [reply](const dev::ReceivedRequest&) {
            return reply.value<CannedReply>();
        });
        LogRecorder log;
        const Seen seen = sendAndWait(*scope, HttpRequest::get("web/things"));
        QString described;
        if (seen.failure) {
            QCOMPARE(enumName(seen.failure->kind()), kind);
            // A failure without an answer reports status 0, so the table's -1 is turned into 0
            // here, while the 503 row is compared as it is.
            QCOMPARE(seen.failure->status(), status == -1 ? 0 : status);
            described = describeRequestError(*seen.failure, "Could not load");
            // A failed request is logged as failed exactly once; a second line would mean that two
            // layers report the same failure.
            QCOMPARE(log.matching("✗ ").size(), 1);
        } else {
            QCOMPARE(seen.status, status);
            // Every answer below 500 reaches the caller, which checks the envelope itself.
            HttpResponse answer;
            // Seen keeps no body, so the answer is put together again from the status that arrived
            // and the body of the canned reply. The envelope check needs both.
            answer.status = seen.status;
            answer.body = reply.value<CannedReply>().body;
            try {
                checkResponseEnvelope(answer, "Could not load");
                // Reached only if the check lets the answer pass. QFAIL ends the test there,
                // before an empty text is compared.
                QFAIL("the envelope check must refuse this answer");
            } catch (const HttpFailure& refused) {
                described = describeRequestError(refused, "Could not load");
            }
        }
        QCOMPARE(described, text);
    }

    // A body that cannot be parsed is not an error at this level. json() gives undefined, the
    // envelope check finds no code to object to, and the page parser returns a default page, so a
    // caller sees an empty list.
    void answerThatIsNoJsonReadsAsAnEmptyPage()
    {
        ServiceDouble service;
        auto scope = service.start();
        service.server().enqueue("GET", "/api/v1/web/things",
                                 CannedReply::text(200, "<html>oops</html>", "text/html"));
        QFuture<HttpResponse> sent =
            scope->read(httpClientProvider).send(HttpRequest::get("web/things"));
        QVERIFY(await(sent));
        const HttpResponse answer = sent.result();
        QVERIFY(answer.json().isUndefined());
        checkResponseEnvelope(answer, "Could not load"); // no code: nothing refused
        QCOMPARE(parsePagedResult(answer.json()), JsonPage{});
    }

    void failuresWithoutAnAnswer_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("refused port")
            << "closed"
            << "connectionError"
            << "No connection to the server. Check your internet connection.";
        QTest::newRow("unknown authority")
            << "rogue"
            << "badCertificate"
            << "Could not establish a secure connection to the server.";
        // The system completes the TCP connection for a listening socket even though nobody takes
        // it. What never comes is the TLS reply, and the client counts that as a connection
        // timeout rather than a receive timeout.
        QTest::newRow("never completes the handshake")
            << "silent"
            << "connectionTimeout"
            << "The server is not responding. Check your internet connection.";
    }
    void failuresWithoutAnAnswer()
    {
        QFETCH(QString, where);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        setCurrentTexts(AppTextsEn);
        ServiceDouble service;
        // The servers are built for each row, but only the one the row names starts to listen.
        dev::DevServer rogue(dev::DevPki::forTests().rogue().serverIdentity());
        QTcpServer silent;
        QUrl url;
        if (where == "closed") {
            url = ServiceDouble::refusedAddress();
        } else if (where == "rogue") {
            QVERIFY(rogue.listen());
            url = rogue.baseUrl();
        } else {
            QVERIFY(silent.listen(QHostAddress::LocalHost));
            // The https scheme matters here: it makes the client wait for a handshake before it
            // sends the request.
            url = QUrl(QStringLiteral("https://127.0.0.1:%1/").arg(silent.serverPort()));
        }
        // The scope comes last because the client needs the row's address, and the port is known
        // only after listen().
        auto scope = service.startAgainst(url);
        LogRecorder log;
        const Seen seen = sendAndWait(*scope, HttpRequest::get("web/things"));
        QVERIFY(seen.failure);
        QCOMPARE(enumName(seen.failure->kind()), kind);
        QCOMPARE(describeRequestError(*seen.failure, "fallback"), text);
        // With no status to show, the failure line carries a dash in front of the method. There
        // must be one such line, and it names the failure kind after the double colon.
        const QStringList failed = log.matching("✗ — GET ");
        QCOMPARE(failed.size(), 1);
        QVERIFY(failed.first().contains(" :: " + kind));
    }

    void answersPastTheLimitFailInTheUsersLanguage_data()
    {
        QTest::addColumn<qint64>("bodyBytes");
        // The request's own limit; none takes the client's.
        QTest::addColumn<std::optional<qint64>>("limit");
        QTest::addColumn<bool>("refused");
        // The limit is inclusive: 4096 bytes against a limit of 4096 pass, and 4097 are refused.
        QTest::newRow("at the request's limit")
            << qint64(4096) << std::optional<qint64>(4096) << false;
        QTest::newRow("one byte past the request's limit")
            << qint64(4097) << std::optional<qint64>(4096) << true;
        // A request's own limit replaces the client's instead of being capped by it, so one byte
        // more than the default arrives when the request asks for it.
        QTest::newRow("a request that needs more than the client's limit")
            << HttpClientOptions::defaultMaxBodyBytes + 1
            << std::optional<qint64>(HttpClientOptions::defaultMaxBodyBytes + 1) << false;
        QTest::newRow("one byte past the client's limit")
            << HttpClientOptions::defaultMaxBodyBytes + 1 << std::optional<qint64>() << true;
    }
    void answersPastTheLimitFailInTheUsersLanguage()
    {
        QFETCH(qint64, bodyBytes);
        QFETCH(std::optional<qint64>, limit);
        QFETCH(bool, refused);
        setCurrentTexts(AppTextsKk);
        ServiceDouble service;
        auto scope = service.start();
        service.server().enqueue("GET", "/api/v1/web/things",
                                 CannedReply::text(200, QByteArray(bodyBytes, 'x')));
        HttpRequest request = HttpRequest::get("web/things");
        request.maxBodyBytes = limit;
        QFuture<HttpResponse> sent = scope->read(httpClientProvider).send(request);
        QVERIFY(await(sent, 20000));
        const auto failure = failureOf<HttpFailure>(sent);
        QCOMPARE(bool(failure), refused);
        if (!refused) {
            // An accepted answer must arrive whole, which rules out a body silently cut at the
            // limit.
            QCOMPARE(sent.result().body.size(), bodyBytes);
            return;
        }
        QCOMPARE(failure->kind(), HttpFailureKind::answerTooLarge);
        const QString text = "Сервер жауабы тым үлкен — сұраныс үзілді.";
        // The failure already carries its finished text in the current language, and
        // describeRequestError passes it on instead of the fallback.
        QCOMPARE(failure->message(), text);
        QCOMPARE(describeRequestError(*failure, "fallback"), text);
    }

    // Without an announced length the client cannot refuse the answer up front: it stops
    // reading once the limit is passed and closes the connection, long before the end.
    void anAnswerWithoutALengthIsCutOffAtTheLimit()
    {
        // The limit is 1 MiB and the whole answer 64 MiB. The gap is wide so that bytes waiting in
        // socket buffers cannot be mistaken for a client that kept reading.
        constexpr qint64 limit = 1024 * 1024;
        constexpr qint64 total = 64 * limit;
        UnendingAnswer server(total);
        HttpClientOptions options;
        options.baseUrl = server.url();
        // Shorter than the 20 second wait below, so a stalled transfer ends as a failure of
        // another kind and shows up in the comparison instead of using up the wait.
        options.receiveTimeoutMs = 5000;
        HttpClient client(options);
        HttpRequest request = HttpRequest::get("web/things");
        request.maxBodyBytes = limit;
        QFuture<HttpResponse> sent = client.send(request);
        QVERIFY(await(sent, 20000));
        const auto failure = failureOf<HttpFailure>(sent);
        QVERIFY(failure);
        QCOMPARE(failure->kind(), HttpFailureKind::answerTooLarge);
        // The close reaches the server through the event loop, possibly after the future has
        // finished, so the check is repeated until it holds.
        QTRY_VERIFY(server.clientLeft());
        // Half of the total is 32 MiB. That leaves room for what was queued beyond the 1 MiB
        // limit, yet a client that read on to the end would exceed it.
        QVERIFY2(server.written() < total / 2, qPrintable(QString::number(server.written())));
    }

    // Every method leaves with its query and its body as given, a DELETE's JSON body included;
    // a request without a body says so with no length or a length of 0.
    void everyMethodCarriesItsQueryAndBody_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QJsonValue>("json");
        // The Cyrillic letters, the ampersand and the hash would come out changed if the body were
        // ever treated as part of an address or in a narrower encoding.
        const QJsonObject choice{{"hard", true}, {"wipeDevice", false}, {"reason", "Закрыт & #2"}};
        QTest::newRow("a DELETE with a JSON body") << QByteArray("DELETE") << QJsonValue(choice);
        // Undefined stands for no body at all, unlike a JSON null, which would be sent as four
        // bytes.
        QTest::newRow("a DELETE without a body")
            << QByteArray("DELETE") << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("a POST with a JSON body") << QByteArray("POST") << QJsonValue(choice);
        QTest::newRow("a POST without a body")
            << QByteArray("POST") << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("a PUT with a list") << QByteArray("PUT") << QJsonValue(QJsonArray{1, "a"});
    }
    void everyMethodCarriesItsQueryAndBody()
    {
        QFETCH(QByteArray, method);
        QFETCH(QJsonValue, json);
        ServiceDouble service;
        auto scope = service.start();
        service.server().enqueue(method, "/api/v1/web/things/7",
                                 CannedReply::envelope(QJsonValue::Null));
        // POST is the branch for whatever is neither DELETE nor PUT, so a row with a new method
        // needs its own branch here.
        HttpRequest request = method == "DELETE" ? HttpRequest::del("web/things/7", json)
                              : method == "PUT"  ? HttpRequest::put("web/things/7", json)
                                                 : HttpRequest::post("web/things/7", json);
        request.query.addQueryItem("hard", "true");
        QCOMPARE(sendAndWait(*scope, request).status, 200);
        const dev::ReceivedRequest& sent = service.server().received().last();
        QCOMPARE(sent.method, method);
        QCOMPARE(sent.query.queryItemValue("hard"), "true");
        // For the rows without a body both sides must be undefined, so an empty body may not turn
        // into null or an empty object on the way.
        QCOMPARE(sent.json(), json);
        // toInt() yields 0 for a missing header as well as for "0", which lets both forms of an
        // empty body pass. With a body, the length must match in bytes, not characters.
        QCOMPARE(sent.header("Content-Length").toInt(), sent.body.size());
        QCOMPARE(sent.header("Content-Type"), QByteArray("application/json"));
    }

    // The request names its path from api/v1 on, and this client puts only its own prefix in
    // front. The other client adds /api/v1/ itself, as "web/things" arriving at /api/v1/web/things
    // shows, so paths cannot be moved between the two unchanged.
    void commandClientUsesItsOwnBasePath()
    {
        ServiceDouble service;
        auto scope = service.start();
        service.server().enqueue("POST", "/embrix-backend/api/v1/devices/d-1/reboot",
                                 CannedReply::json(200, QJsonObject{}));
        QFuture<HttpResponse> sent = scope->read(commandHttpClientProvider)
                                         .send(HttpRequest::post("api/v1/devices/d-1/reboot"));
        QVERIFY(await(sent));
        QCOMPARE(sent.result().status, 200);
    }
};

ZT_TEST_MAIN(HttpClientTest)
#include "HttpClientTest.moc"
