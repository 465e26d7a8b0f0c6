// What the durable spool costs beside the disk's own limit. A burst of events goes through one
// channel session, from ChannelSession::enqueue (its record written and flushed to disk) to the
// receiver's acknowledgement and the record's removal, over loopback TCP to an acknowledging
// Sur-Gard receiver in this process. Beside it, on the same disk, the same number of bare
// cycles of what every record needs at least: write a temporary file, fsync it, rename it, fsync
// the folder. The rounds alternate so that both see the same disk; the medians are compared:
//   build/bench/relay-spool-bench [events per round] [rounds] [folder]
// A ratio of 1 means the spool is as fast as the disk allows; 0.5, that it costs twice that.

#include "Median.h"
#include "app/time/SystemTimeSource.h"
#include "areas/relay/channel/ChannelSession.h"
#include "areas/relay/protocols/FrameCodec.h"
#include "areas/relay/protocols/FrameSettings.h"
#include "areas/relay/protocols/ProtocolRegistry.h"
#include "areas/relay/spool/EventSpoolQueue.h"
#include "areas/relay/transport/TcpTransport.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QLoggingCategory>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

using namespace zt;

namespace {

CmsEvent benchEvent(int round, int i, const QDateTime& at)
{
    CmsEvent e;
    e.id = QStringLiteral("H7|ALARM_INTRUSION|%1|%2|2024-05-01T10:14:58Z").arg(round).arg(i);
    e.createdAt = at;
    e.objectNumber = QStringLiteral("%1").arg(i % 10000, 4, 10, QChar(u'0'));
    e.code = 130;
    e.partition = 1;
    e.zone = i % 1000;
    e.hubId = QStringLiteral("H7");
    e.sourceCode = QStringLiteral("ALARM_INTRUSION");
    return e;
}

// Answers every Sur-Gard frame (ended by DC4) with ACK, at once.
class AckingReceiver
{
public:
    AckingReceiver()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    const QByteArray bytes = socket->readAll();
                    const qsizetype frames = bytes.count('\x14');
                    if (frames > 0)
                        socket->write(QByteArray(frames, '\x06'));
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    int port() const { return m_server.serverPort(); }

private:
    QTcpServer m_server;
};

void fail(const char* what, const QString& path)
{
    std::fprintf(stderr, "%s %s failed\n", what, qPrintable(path));
    std::exit(1);
}

// The bare cycles: nothing but the file system calls the spool's writeRecord makes.
double diskSeconds(const QString& folder, int count, const QByteArray& content)
{
    QDir().mkpath(folder);
    const QByteArray dirPath = QFile::encodeName(folder);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < count; ++i) {
        const QByteArray path = dirPath + "/" + QByteArray::number(i).rightJustified(8, '0');
        const QByteArray temporary = path + ".json.tmp";
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::write(fd, content.constData(), size_t(content.size())) != content.size() ||
            ::fsync(fd) != 0 || ::close(fd) != 0)
            fail("write", folder);
        if (::rename(temporary.constData(), (path + ".json").constData()) != 0)
            fail("rename", folder);
        const int dirFd = ::open(dirPath.constData(), O_RDONLY | O_DIRECTORY);
        if (dirFd < 0 || ::fsync(dirFd) != 0 || ::close(dirFd) != 0)
            fail("fsync", folder);
    }
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    QDir(folder).removeRecursively();
    return seconds;
}

struct SpoolTimes
{
    double total = 0;
    double enqueue = 0;
};

// The burst: every event enqueued as it comes, then the loop runs until the last is delivered.
SpoolTimes spoolSeconds(const QString& folder, int count, int round, int port)
{
    TimeSource& time = systemTimeSource();
    auto queue = std::make_shared<EventSpoolQueue>(folder, time);
    queue->prepare();
    int delivered = 0;
    QEventLoop loop;
    ChannelSessionHooks hooks;
    hooks.onDelivered = [&](const CmsEvent&, int, std::optional<QDateTime>,
                            std::function<void()> removeRecord) {
        removeRecord();
        if (++delivered == count)
            loop.quit();
    };
    ChannelSessionSetup setup;
    setup.name = QStringLiteral("bench");
    const ChannelSession::TransportFactory factory = [&time, port] {
        return std::make_unique<TcpTransport>(QStringLiteral("127.0.0.1"), port, time);
    };
    ChannelSession session(
        setup, hooks, queue,
        protocolFor(QStringLiteral("surgard"))->createCodec(FrameSettings{}, time), {factory},
        time);
    // Connected before the clock starts: the handshake is not the spool's cost.
    session.start();
    QEventLoop connected;
    QObject::connect(&session, &ChannelSession::statusChanged, &connected,
                     [&](const ChannelStatus& s) {
                         if (s.connected)
                             connected.quit();
                     });
    QTimer::singleShot(10'000, &connected, [] {
        std::fprintf(stderr, "no connection to the receiver in 10 s\n");
        std::exit(1);
    });
    connected.exec();

    std::vector<CmsEvent> events;
    events.reserve(size_t(count));
    const QDateTime at = time.now();
    for (int i = 0; i < count; ++i)
        events.push_back(benchEvent(round, i, at));

    QElapsedTimer clock;
    clock.start();
    for (const CmsEvent& e : events)
        session.enqueue(e);
    const qint64 enqueuedNs = clock.nsecsElapsed();
    QTimer::singleShot(120'000, &loop, [&] {
        std::fprintf(stderr, "only %d of %d delivered in 120 s\n", delivered, count);
        std::exit(1);
    });
    if (delivered < count)
        loop.exec();
    const qint64 totalNs = clock.nsecsElapsed();
    session.stop();
    QDir(folder).removeRecursively();
    return {double(totalNs) / 1e9, double(enqueuedNs) / 1e9};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The session writes an info line per frame; the terminal is not what is measured.
    QLoggingCategory::setFilterRules(QStringLiteral("zt.app.debug=false\nzt.app.info=false"));
    const QStringList args = app.arguments();
    const int count = args.size() > 1 ? args.at(1).toInt() : 1000;
    const int rounds = args.size() > 2 ? args.at(2).toInt() : 3;
    const QString where = args.size() > 3 ? args.at(3) : QDir::currentPath();
    if (count <= 0 || rounds <= 0) {
        std::fprintf(stderr, "usage: relay-spool-bench [events per round] [rounds] [folder]\n");
        return 2;
    }
    QTemporaryDir base(where + QStringLiteral("/relay-spool-bench-XXXXXX"));
    if (!base.isValid()) {
        std::fprintf(stderr, "cannot make a folder in %s\n", qPrintable(where));
        return 1;
    }
    std::printf("%d events per round, %d rounds, in %s\n", count, rounds, qPrintable(base.path()));

    AckingReceiver receiver;
    const QByteArray content =
        QJsonDocument(benchEvent(0, 0, QDateTime::currentDateTime()).toJson())
            .toJson(QJsonDocument::Compact);
    std::vector<double> disk;
    std::vector<double> spool;
    std::vector<double> enqueue;
    for (int round = 0; round < rounds; ++round) {
        const double d = diskSeconds(base.filePath(QStringLiteral("disk")), count, content);
        const SpoolTimes s = spoolSeconds(base.filePath(QStringLiteral("cms_queue/bench")), count,
                                          round, receiver.port());
        std::printf("round %d: disk %8.0f cycles/s   spool %8.0f events/s (enqueue %.3f s, "
                    "delivery %.3f s)\n",
                    round + 1, count / d, count / s.total, s.enqueue, s.total - s.enqueue);
        std::fflush(stdout);
        disk.push_back(count / d);
        spool.push_back(count / s.total);
        enqueue.push_back(s.enqueue);
    }
    const double diskRate = zt::bench::median(disk);
    const double spoolRate = zt::bench::median(spool);
    std::printf("disk  (write + fsync + rename + fsync folder): %8.0f cycles/s\n", diskRate);
    std::printf("spool (enqueue to acknowledgement, loopback):  %8.0f events/s\n", spoolRate);
    std::printf("ratio spool/disk: %.2f\n", spoolRate / diskRate);
    return 0;
}
