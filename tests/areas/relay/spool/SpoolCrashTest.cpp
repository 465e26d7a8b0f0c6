#include "areas/relay/support/DedupReceiver.h"
#include "areas/relay/support/TestReceiver.h"
#include "support/TestMain.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <vector>

#include <signal.h>

using namespace zt::testing;

namespace spoolcrashtest {

constexpr int kEvents = 1000;
constexpr quint32 kDefaultSeed = 20240611;
// The child waits this long for an acknowledgement before it reopens the channel.
constexpr int kAckTimeoutMs = 2000;
constexpr int kConfirmTimeoutMs = 10000;
// All events are queued by then; sending what is left takes a second or two.
constexpr int kDrainTimeoutMs = 15000;

// The event index a frame carries as its account: "5000 18" + four digits + the event.
int indexOfFrame(const QByteArray& frame)
{
    const QByteArray prefix("5000 18");
    if (!frame.startsWith(prefix))
        return -1;
    bool ok = false;
    const int index = frame.mid(prefix.size(), 4).toInt(&ok);
    return ok ? index : -1;
}

int recordsIn(const QString& folder)
{
    return int(QDir(folder).entryList({QStringLiteral("*.json")}, QDir::Files).size());
}

// Runs the event loop, so that the receiver keeps answering, for about this many microseconds.
void spinFor(qint64 micros)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.nsecsElapsed() < micros * 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Runs the event loop until the condition holds, looking again after every event and at least
// every millisecond. QTest::qWaitFor sleeps 10 ms between looks, and the receiver answers only
// while the loop runs: a thousand frames would take most of a minute.
bool runUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    QTimer tick;
    tick.start(1);
    QEventLoop loop;
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// The child process with the spool and the session, and the events it confirmed as queued.
class SpoolChild
{
public:
    SpoolChild(QString folder, int port, QString protocol = QStringLiteral("surgard"))
        : m_folder(std::move(folder)), m_port(port), m_protocol(std::move(protocol))
    {
    }
    ~SpoolChild()
    {
        if (m_process && m_process->state() != QProcess::NotRunning) {
            m_process->kill();
            m_process->waitForFinished();
        }
    }

    static QString program()
    {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/relay-spool-child");
    }

    bool start()
    {
        m_process = std::make_unique<QProcess>();
        // The child writes each answer whole, but nothing of a dead one may join the next's.
        m_output.clear();
        m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(m_process.get(), &QProcess::readyReadStandardOutput, m_process.get(),
                         [this] { readAnswers(); });
        m_process->start(program(), {m_folder, QString::number(m_port),
                                     QString::number(kAckTimeoutMs), m_protocol});
        return m_process->waitForStarted();
    }

    void send(int index) { m_process->write(QByteArray::number(index) + '\n'); }

    bool confirmed(int index) const { return m_confirmed.contains(index); }
    bool waitForConfirmation(int index)
    {
        return runUntil([&] { return confirmed(index) || !running(); }, kConfirmTimeoutMs) &&
               confirmed(index);
    }
    bool running() const { return m_process && m_process->state() == QProcess::Running; }

    // SIGKILL: no destructor, no flush, no stop of the session. What the child wrote to its
    // pipe before it died is still read.
    bool kill()
    {
        ::kill(pid_t(m_process->processId()), SIGKILL);
        if (!m_process->waitForFinished())
            return false;
        readAnswers();
        return m_process->exitStatus() == QProcess::CrashExit;
    }

    // Ends standard input, so the child stops its session and exits.
    bool finish()
    {
        m_process->closeWriteChannel();
        return m_process->waitForFinished() && m_process->exitStatus() == QProcess::NormalExit &&
               m_process->exitCode() == 0;
    }

private:
    void readAnswers()
    {
        m_output += m_process->readAllStandardOutput();
        for (qsizetype end = m_output.indexOf('\n'); end >= 0; end = m_output.indexOf('\n')) {
            const QList<QByteArray> words = m_output.left(end).split(' ');
            m_output.remove(0, end + 1);
            if (words.size() == 2 && (words[0] == "queued" || words[0] == "known"))
                m_confirmed.insert(words[1].toInt());
        }
    }

    QString m_folder;
    int m_port;
    QString m_protocol;
    std::unique_ptr<QProcess> m_process;
    QByteArray m_output;
    QSet<int> m_confirmed;
};

quint32 seedOfThisRun()
{
    const quint32 seed = qEnvironmentVariableIsSet("ZT_SPOOL_CRASH_SEED")
                             ? qEnvironmentVariable("ZT_SPOOL_CRASH_SEED").toUInt()
                             : kDefaultSeed;
    qInfo("seed %u (ZT_SPOOL_CRASH_SEED=%u replays this run)", seed, seed);
    return seed;
}

} // namespace spoolcrashtest

using namespace spoolcrashtest;

class SpoolCrashTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The console killed at any moment loses no event it had queued and repeats at most the one
    // it was sending: the record leaves the spool only after the receiver's acknowledgement, and
    // the events queued before the kill go out after the restart.
    void killedAndRestartedTheSessionLosesNoEventAndRepeatsAtMostOnePerKill()
    {
        QVERIFY2(QFileInfo(SpoolChild::program()).isExecutable(),
                 qPrintable(SpoolChild::program()));
        const quint32 seed = seedOfThisRun();
        std::mt19937 random(seed);
        const int killCount = std::uniform_int_distribution<int>(5, 8)(random);
        std::set<int> killPoints;
        while (int(killPoints.size()) < killCount)
            killPoints.insert(std::uniform_int_distribution<int>(1, kEvents - 2)(random));
        // How long after handing over the event the kill comes: within its write, within the
        // sending of an older one, or between them.
        std::uniform_int_distribution<int> killDelayMicros(0, 1500);

        TestReceiver receiver(TestReceiver::Framing::surgard);
        receiver.reply = [&](const QByteArray& f) { return receiver.acknowledge(f); };
        QTemporaryDir base;
        const QString folder = base.filePath(QStringLiteral("cms_queue/crash"));
        SpoolChild child(folder, receiver.port());
        QVERIFY(child.start());

        int kills = 0;
        for (int index = 0; index < kEvents;) {
            child.send(index);
            if (killPoints.erase(index) != 0) {
                spinFor(killDelayMicros(random));
                QVERIFY2(child.kill(), "the child did not die of SIGKILL");
                ++kills;
                QVERIFY(child.start());
                // Unconfirmed, it goes again: the restarted queue takes it or knows it.
                if (!child.confirmed(index))
                    continue;
            } else {
                QVERIFY2(child.waitForConfirmation(index),
                         qPrintable(QStringLiteral("event %1 was not confirmed").arg(index)));
            }
            ++index;
        }

        // Every event reaches the receiver, and every record leaves the spool once acknowledged.
        QList<int> arrivals(kEvents, 0);
        const auto countArrivals = [&] {
            arrivals.fill(0);
            for (const TestReceiver::Frame& frame : receiver.frames()) {
                const int index = indexOfFrame(frame.bytes);
                if (index >= 0 && index < kEvents)
                    ++arrivals[index];
            }
            return !arrivals.contains(0);
        };
        runUntil([&] { return countArrivals() && recordsIn(folder) == 0; }, kDrainTimeoutMs);
        QStringList missing;
        for (int index = 0; index < kEvents; ++index) {
            if (arrivals[index] == 0)
                missing.append(QString::number(index));
        }
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("never arrived: ") + missing.join(u' ') +
                            QStringLiteral(", seed %1").arg(seed)));
        QCOMPARE(recordsIn(folder), 0);
        QVERIFY(child.finish());
        for (const TestReceiver::Frame& frame : receiver.frames())
            QVERIFY2(indexOfFrame(frame.bytes) >= 0, frame.bytes.constData());

        int duplicates = 0;
        for (int n : arrivals)
            duplicates += n - 1;
        qInfo("%d events, %d kills, %d duplicates, %d connections", kEvents, kills, duplicates,
              receiver.connections());
        QVERIFY2(duplicates <= kills,
                 qPrintable(QStringLiteral("%1 duplicates after %2 kills, seed %3")
                                .arg(duplicates)
                                .arg(kills)
                                .arg(seed)));
    }

    // One object's alarm raised again and again over SIA DC-09, to a receiver that drops a
    // frame whose account, sequence and payload it saw within five minutes. Through kills and
    // ordinary quits the console takes each number once: every new alarm is taken, and what it
    // resends after a restart goes under its first number and is known for a repeat.
    void killsAndQuitsNeitherReuseNorRenumberASiaDc09Sequence()
    {
        QVERIFY2(QFileInfo(SpoolChild::program()).isExecutable(),
                 qPrintable(SpoolChild::program()));
        constexpr int events = 90;
        const quint32 seed = seedOfThisRun();
        std::mt19937 random(seed);
        // Five kills and three quits, in a random order at distinct events.
        std::set<int> points;
        while (points.size() < 8)
            points.insert(std::uniform_int_distribution<int>(1, events - 2)(random));
        std::vector<bool> kills{true, true, true, true, true, false, false, false};
        std::shuffle(kills.begin(), kills.end(), random);
        std::map<int, bool> stopPoints;
        for (int point : points)
            stopPoints.emplace(point, kills[stopPoints.size()]);
        std::uniform_int_distribution<int> stopDelayMicros(0, 1500);

        DedupReceiver receiver;
        QTemporaryDir base;
        const QString folder = base.filePath(QStringLiteral("cms_queue/crash"));
        SpoolChild child(folder, receiver.port(), QStringLiteral("sia-dc09"));
        QVERIFY(child.start());
        int restarts = 0;
        for (int index = 0; index < events;) {
            child.send(index);
            if (const auto stop = stopPoints.find(index); stop != stopPoints.end()) {
                const bool kill = stop->second;
                stopPoints.erase(stop);
                spinFor(stopDelayMicros(random));
                if (kill)
                    QVERIFY2(child.kill(), "the child did not die of SIGKILL");
                else
                    QVERIFY2(child.finish(), "the child did not quit on its own");
                ++restarts;
                QVERIFY(child.start());
                if (!child.confirmed(index))
                    continue;
            } else {
                QVERIFY2(child.waitForConfirmation(index),
                         qPrintable(QStringLiteral("event %1 was not confirmed").arg(index)));
            }
            ++index;
        }
        runUntil([&] { return receiver.taken().size() >= events && recordsIn(folder) == 0; },
                 kDrainTimeoutMs);
        QCOMPARE(recordsIn(folder), 0);
        QVERIFY(child.finish());

        // The numbers first seen come in the order the alarms were queued (a kill may skip one,
        // never repeat one), and each alarm was taken once.
        const QList<DedupReceiver::Arrival> taken = receiver.taken();
        QByteArrayList sequences;
        for (const DedupReceiver::Arrival& arrival : taken)
            sequences.append(arrival.sequence);
        QVERIFY2(taken.size() == events,
                 qPrintable(QStringLiteral("%1 of %2 alarms taken (%3), seed %4")
                                .arg(taken.size())
                                .arg(events)
                                .arg(QString::fromLatin1(sequences.join(' ')))
                                .arg(seed)));
        for (qsizetype i = 1; i < sequences.size(); ++i)
            QVERIFY2(sequences[i - 1].toInt() < sequences[i].toInt(),
                     qPrintable(QStringLiteral("%1 after %2, seed %3")
                                    .arg(QString::fromLatin1(sequences[i]),
                                         QString::fromLatin1(sequences[i - 1]))
                                    .arg(seed)));
        // Only what was in flight at a restart came again.
        qInfo("%d alarms, %d restarts, %d repeats dropped", events, restarts, receiver.dropped());
        QVERIFY(receiver.dropped() <= restarts);
    }
};

ZT_TEST_MAIN(SpoolCrashTest)
#include "SpoolCrashTest.moc"
