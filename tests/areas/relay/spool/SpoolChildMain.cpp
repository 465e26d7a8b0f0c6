// The process that SpoolCrashTest kills: it owns one receiver's spool and the channel session
// that empties it into a receiver on loopback, as the console does.
//   relay-spool-child <spool folder> <receiver port> <acknowledgement time-out in ms> [protocol]
// Standard input carries one event index per line. The lines of one read are queued in one turn
// of the event loop, as the console routes the entries it reads together: each record is written
// and renamed, the turn's one commit makes them durable, and only then does it answer "queued
// <index>"; "known <index>" when the queue refused it as a duplicate. With Sur-Gard (the default)
// the index is the event's account number, so the receiver can tell events apart. With "sia-dc09"
// every event is the same alarm of one object, as one zone raised again and again: only the
// sequence number tells them apart. The end of standard input stops the session and the process.

#include "app/time/SystemTimeSource.h"
#include "areas/relay/channel/ChannelSession.h"
#include "areas/relay/protocols/FrameCodec.h"
#include "areas/relay/protocols/FrameSettings.h"
#include "areas/relay/protocols/ProtocolRegistry.h"
#include "areas/relay/spool/EventSpoolQueue.h"
#include "areas/relay/spool/SpoolException.h"
#include "areas/relay/spool/SpoolTurn.h"
#include "areas/relay/transport/TcpTransport.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLoggingCategory>
#include <QtCore/QSocketNotifier>

#include <cstdio>
#include <memory>

#include <unistd.h>

using namespace zt;

namespace {

CmsEvent childEvent(int index, const QDateTime& at, bool sameAlarm)
{
    CmsEvent e;
    e.id = QStringLiteral("crash-%1").arg(index);
    e.createdAt = at;
    e.objectNumber =
        sameAlarm ? QStringLiteral("0042") : QStringLiteral("%1").arg(index, 4, 10, QChar(u'0'));
    e.code = 130;
    e.partition = 1;
    e.zone = 1;
    e.sourceCode = QStringLiteral("ALARM_INTRUSION");
    return e;
}

// Straight to the pipe, unbuffered: once written, the answer outlives a kill of this process.
void answer(const QByteArray& line)
{
    qsizetype done = 0;
    while (done < line.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, line.constData() + done, line.size() - done);
        if (n <= 0)
            std::_Exit(4);
        done += n;
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool portOk = false;
    bool timeoutOk = false;
    const int port = args.value(2).toInt(&portOk);
    const int ackTimeoutMs = args.value(3).toInt(&timeoutOk);
    const QString protocolId = args.value(4, QStringLiteral("surgard"));
    const ForwardingProtocol* protocol = protocolFor(protocolId);
    if (args.size() < 4 || args.size() > 5 || !portOk || !timeoutOk || !protocol) {
        std::fprintf(stderr, "usage: relay-spool-child <spool folder> <port> <ack timeout ms> "
                             "[surgard|sia-dc09]\n");
        return 2;
    }
    const bool sameAlarm = protocolId != QStringLiteral("surgard");
    // Every frame is an info line; the test reads warnings only.
    QLoggingCategory::setFilterRules(QStringLiteral("zt.app.debug=false\nzt.app.info=false"));

    TimeSource& time = systemTimeSource();
    auto queue = std::make_shared<EventSpoolQueue>(args.at(1), time);
    try {
        queue->prepare();
    } catch (const SpoolException& failure) {
        std::fprintf(stderr, "prepare: %s\n", qPrintable(failure.toString()));
        return 3;
    }
    ChannelSessionSetup setup;
    setup.name = QStringLiteral("crash");
    setup.ackTimeout = std::chrono::milliseconds(ackTimeoutMs);
    const ChannelSession::TransportFactory factory = [&time, port] {
        return std::make_unique<TcpTransport>(QStringLiteral("127.0.0.1"), port, time);
    };
    ChannelSession session(setup, ChannelSessionHooks{}, queue,
                           protocol->createCodec(FrameSettings{}, time), {factory}, time);
    session.start();

    SpoolTurn turn(&app);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[4096];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            input.setEnabled(false);
            session.stop().then(&app, [] { QCoreApplication::quit(); });
            return;
        }
        pending.append(buffer, n);
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QByteArray line = pending.left(end).trimmed();
            pending.remove(0, end + 1);
            const int index = line.toInt();
            try {
                const bool queued =
                    session.stage(childEvent(index, time.now(), sameAlarm), turn.commit());
                turn.whenSettled([index, queued, line](const std::exception_ptr& failure) {
                    if (failure) {
                        std::fprintf(stderr, "commit %d failed\n", index);
                        std::_Exit(3);
                    }
                    answer((queued ? "queued " : "known ") + line + '\n');
                });
            } catch (const SpoolException& failure) {
                std::fprintf(stderr, "enqueue %d: %s\n", index, qPrintable(failure.toString()));
                std::_Exit(3);
            }
        }
    });
    return app.exec();
}
