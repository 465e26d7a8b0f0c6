/*
 * Runs TcpTransport against a real QTcpServer on loopback, while its connect time-out runs on a
 * FakeTime. Network events therefore need the event loop to turn, through await or qWaitFor, and
 * the time-out moves only through advanceMs. Where bytes or a far-end close are tested, the
 * transport opens first, the receiver then accepts, and the accepted socket plays the far end. The
 * other tests cover writes without a link, a refused connection and an open that outlasts its
 * time-out.
 */
#include "areas/relay/transport/TcpTransport.h"
#include "TransportFailure.h"
#include "areas/relay/transport/RelayTransportException.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/FakeTime.h"
#include "support/TestMain.h"

#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <QtTest/QSignalSpy>

#include <memory>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

using namespace zt;
using namespace zt::testing;

namespace tcptransporttest {

// A numeric address needs no name lookup, and it is also the first half of the transport's label.
const QString loopbackHost = QStringLiteral("127.0.0.1");

// A receiver on loopback that takes one connection.
struct LoopbackReceiver
{
    QTcpServer server;
    // Owned by the server, as QTcpServer makes pending sockets its children, so it must not be
    // deleted here or used after the server is gone.
    QTcpSocket* peer = nullptr;

    // No port is given, so the system picks a free one and port() reads it back. Tests can then
    // run side by side without clashing.
    LoopbackReceiver() { server.listen(QHostAddress::LocalHost); }
    int port() const { return server.serverPort(); }
    bool accept()
    {
        // Turns the event loop for up to 5 s, since the server learns of a connection only through
        // events.
        if (!QTest::qWaitFor([this] { return server.hasPendingConnections(); }, 5000))
            return false;
        peer = server.nextPendingConnection();
        return peer != nullptr;
    }
};

} // namespace tcptransporttest

using namespace tcptransporttest;

class TcpTransportTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { setCurrentTexts(AppTextsEn); }

    void movesBytesBothWaysWithoutNagleDelay()
    {
        FakeTime time;
        LoopbackReceiver receiver;
        TcpTransport transport(loopbackHost, receiver.port(), time);
        QCOMPARE(transport.label(), QStringLiteral("127.0.0.1:%1").arg(receiver.port()));
        QSignalSpy chunks(&transport, &RelayTransport::received);

        const QFuture<void> opened = transport.open();
        QVERIFY(await(opened));
        // await tells only that the future finished; a failure it carries has to be looked for
        // separately.
        QVERIFY(!transportFailureOf(opened));
        QVERIFY(receiver.accept());
        // The connect time-out is disarmed once connected.
        QCOMPARE(time.pendingCount(), 0);

        // The transport does not hand out its socket, so it is found as a QObject child. This
        // relies on the transport being an ancestor of the socket.
        const auto* socket = transport.findChild<QTcpSocket*>();
        QVERIFY(socket != nullptr);
        int noDelay = 0;
        socklen_t size = sizeof(noDelay);
        // Asks the kernel through the descriptor, so the option is checked where it takes effect.
        QCOMPARE(::getsockopt(int(socket->socketDescriptor()), IPPROTO_TCP, TCP_NODELAY, &noDelay,
                              &size),
                 0);
        // An enabled option may be reported as any non-zero value, so the test does not compare
        // with 1.
        QVERIFY(noDelay != 0);

        // Control bytes and text, cut apart so that "\x02" is not read on into "f".
        const QByteArray frame = QByteArray("\n\x01\x02") + "frame\r";
        const QFuture<void> written = transport.write(frame);
        QVERIFY(await(written));
        QVERIFY(!transportFailureOf(written));
        QByteArray got;
        // TCP keeps no message borders, so the frame may arrive in pieces and is gathered until
        // its full size is reached.
        QVERIFY(QTest::qWaitFor([&] {
            got += receiver.peer->readAll();
            return got.size() >= frame.size();
        }));
        QCOMPARE(got, frame);

        receiver.peer->write("\x06");
        QVERIFY(QTest::qWaitFor([&] { return !chunks.isEmpty(); }));
        // A single byte cannot be split, so the first chunk must hold it whole.
        QCOMPARE(chunks.first().first().toByteArray(), QByteArray("\x06"));
    }

    void theFarEndClosingEndsTheStreamOnce()
    {
        FakeTime time;
        LoopbackReceiver receiver;
        TcpTransport transport(loopbackHost, receiver.port(), time);
        QSignalSpy ended(&transport, &RelayTransport::receiveEnded);
        QVERIFY(await(transport.open()));
        QVERIFY(receiver.accept());

        receiver.peer->close();
        QVERIFY(QTest::qWaitFor([&] { return !ended.isEmpty(); }));
        QVERIFY(transport.receiveHasEnded());
        // The stream has already ended by itself, so this close must not signal the end again.
        QVERIFY(await(transport.close()));
        QCOMPARE(ended.size(), 1);
    }

    void writesWithoutALinkAreRefused_data()
    {
        QTest::addColumn<bool>("openFirst");
        QTest::addColumn<AppLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("never opened, en") << false << AppLocale::en << "Channel closed";
        QTest::newRow("closed, en") << true << AppLocale::en << "Channel closed";
        QTest::newRow("closed, ru") << true << AppLocale::ru << "Канал закрыт";
        QTest::newRow("closed, kk") << true << AppLocale::kk << "Арна жабылды";
    }
    void writesWithoutALinkAreRefused()
    {
        QFETCH(bool, openFirst);
        QFETCH(AppLocale, locale);
        QFETCH(QString, text);
        setCurrentTexts(appTextsFor(locale));
        FakeTime time;
        LoopbackReceiver receiver;
        TcpTransport transport(loopbackHost, receiver.port(), time);
        if (openFirst) {
            QVERIFY(await(transport.open()));
            QVERIFY(await(transport.close()));
            // Closing from this side ends the stream too, not just a close by the far end.
            QVERIFY(transport.receiveHasEnded());
        }
        const auto failure = transportFailureOf(transport.write("x"));
        QVERIFY(failure);
        QCOMPARE(failure->kind(), RelayTransportFailure::notOpen);
        QCOMPARE(failure->message(), text);
    }

    void aRefusedConnectionFailsOpen()
    {
        FakeTime time;
        int port = 0;
        {
            // The server lives only in this block. Its port was free a moment ago and nobody
            // listens on it now, so the connection is refused at once and no time-out is needed.
            LoopbackReceiver gone;
            port = gone.port();
        }
        TcpTransport transport(loopbackHost, port, time);
        const auto failure = transportFailureOf(transport.open());
        QVERIFY(failure);
        QCOMPARE(failure->kind(), RelayTransportFailure::openFailed);
        // Only one word is looked for, in either case, so the test does not depend on the rest of
        // the wording.
        QVERIFY2(failure->message().contains(QStringLiteral("refused"), Qt::CaseInsensitive),
                 qPrintable(failure->message()));
        // The time-out must be disarmed on failure as well as on success.
        QCOMPARE(time.pendingCount(), 0);
    }

    void anOpenThatOutlastsTheTimeOutFails()
    {
        FakeTime time;
        LoopbackReceiver receiver;
        TcpTransport transport(loopbackHost, receiver.port(), time);
        // The loop has not turned yet, so the connection is still pending when time moves.
        const QFuture<void> opened = transport.open();
        // One millisecond short of the limit the open must still be pending; the next millisecond
        // reaches the limit and fails it.
        time.advanceMs(TcpTransport::connectTimeoutMs - 1);
        QVERIFY(!opened.isFinished());
        time.advanceMs(1);
        const auto failure = transportFailureOf(opened);
        QVERIFY(failure);
        QCOMPARE(failure->kind(), RelayTransportFailure::openFailed);
        QCOMPARE(failure->message(),
                 QStringLiteral("127.0.0.1:%1 did not answer within 10 s").arg(receiver.port()));
        // The half-open socket is gone: a late connection neither completes the open nor
        // lets writes through.
        QTest::qWait(0);
        QVERIFY(transportFailureOf(transport.write("x")));
    }
};

ZT_TEST_MAIN(TcpTransportTest)
#include "TcpTransportTest.moc"
