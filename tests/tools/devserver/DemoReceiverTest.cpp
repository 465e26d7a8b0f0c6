#include "devserver/DemoReceiver.h"
#include "areas/relay/protocols/FrameSettings.h"
#include "areas/relay/protocols/ProtocolRegistry.h"
#include "support/FakeTime.h"
#include "support/TestMain.h"

#include <QtNetwork/QTcpSocket>
#include <QtTest/QSignalSpy>

using namespace zt;
using namespace zt::dev;

namespace demoreceivertest {

CmsEvent burglary()
{
    CmsEvent e;
    e.id = QStringLiteral("entry-1");
    e.objectNumber = QStringLiteral("1234");
    e.code = 130;
    e.partition = 1;
    e.zone = 5;
    return e;
}

} // namespace demoreceivertest

using namespace demoreceivertest;

class DemoReceiverTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The console's own codecs are the judges: what the demo receiver answers must read as the
    // acknowledgement of the frame it answers.
    void acknowledgesEachFrameTheWayItsProtocolDoes_data()
    {
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<bool>("keepalive");
        QTest::newRow("SIA DC-09 event") << QStringLiteral("sia-dc09") << false;
        QTest::newRow("SIA DC-09 keepalive") << QStringLiteral("sia-dc09") << true;
        QTest::newRow("Sur-Gard event") << QStringLiteral("surgard") << false;
        QTest::newRow("Sur-Gard keepalive") << QStringLiteral("surgard") << true;
    }
    void acknowledgesEachFrameTheWayItsProtocolDoes()
    {
        QFETCH(QString, protocol);
        QFETCH(bool, keepalive);
        testing::FakeTime time;
        FrameSettings settings;
        settings.receiverNumber = QStringLiteral("12");
        const auto codec = protocolFor(protocol)->createCodec(settings, time);
        const QByteArray frame = keepalive ? *codec->keepaliveFrame() : codec->encode(burglary());

        DemoReceiver receiver;
        QVERIFY(receiver.listen(0));
        QSignalSpy frames(&receiver, &DemoReceiver::frameReceived);
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, receiver.port());
        QVERIFY(socket.waitForConnected(5000));
        // Two frames in one write, the second cut in two: each is answered once.
        const qsizetype cut = frame.size() / 2;
        socket.write(frame + frame.left(cut));
        socket.flush();
        QVERIFY(QTest::qWaitFor([&] { return frames.size() == 1; }, 5000));
        socket.write(frame.mid(cut));
        QVERIFY(QTest::qWaitFor([&] { return frames.size() == 2; }, 5000));

        QByteArray replies;
        QVERIFY(QTest::qWaitFor(
            [&] {
                replies += socket.readAll();
                return codec->parseReplies({}).isEmpty() &&
                       replies.count('\x06') + replies.count('\r') >= 2;
            },
            5000));
        const QList<ReplyKind> parsed = codec->parseReplies(replies);
        QCOMPARE(parsed, QList<ReplyKind>({ReplyKind::ack, ReplyKind::ack}));
        if (protocol == QStringLiteral("sia-dc09"))
            QVERIFY(replies.contains(keepalive ? "\"ACK\"0000R12L0#" : "\"ACK\"0001R12L0#1234[]"));
    }
};

ZT_TEST_MAIN(DemoReceiverTest)
#include "DemoReceiverTest.moc"
