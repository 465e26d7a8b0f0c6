// What routing journal entries costs for 1, 4 and 16 running receivers, as the alerts channel
// hands them over: RelayController::routeEvent translates each for each receiver, writes and
// renames its record in each receiver's spool, the records are made durable with one sync and
// the feed line goes into the state; the code's count goes to the preferences a moment later,
// not per entry. The entries reach the engine as the channel reads them: whatever arrived since
// the loop was last free is routed in one turn, and the turn lasts until the work it posted (the
// spool's commit, the channels' wakes) is done. Each turn's time is how long the console's loop
// is blocked; an entry's share is the turn's time over the entries it routed. A row either
// offers the next entry as soon as the loop is free, one a turn, or offers entries at a steady
// rate, so that those arriving while the loop is busy share the next turn.
//
// Beside it, on the same disk and in the same run, the plain fsync rate (a small write and its
// fsync) and the spool's bare cycles for 16 receivers, so that the figures read against what the
// disk allows: each record synced on its own (write, fsync, rename, fsync of the folder), each
// record and folder fsynced after all are written and renamed, one syncfs for all, the same for
// a turn of several entries, the writes without any sync, and a segment file per receiver for
// such a burst, synced with fdatasync:
//   build/bench/relay-routing-bench [entries per round] [rounds] [folder]
// Every receiver's channel runs against a loopback receiver that never answers, so that only
// one frame per channel goes out and no delivery competes for the disk.

#include "Median.h"
#include "app/platform/AppSupportFolder.h"
#include "app/prefs/PreferenceFile.h"
#include "app/prefs/PreferenceStore.h"
#include "app/prefs/PreferenceStoreProvider.h"
#include "areas/relay/RelayController.h"
#include "areas/relay/store/ReceiverStore.h"
#include "areas/relay/store/RegisteredObjectsStore.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QJsonObject>
#include <QtCore/QLoggingCategory>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QTcpServer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

using namespace zt;

namespace {

void fail(const char* what, const QString& path)
{
    std::fprintf(stderr, "%s %s failed\n", what, qPrintable(path));
    std::exit(1);
}

const QByteArray kRecord(220, 'x');

// A small write and its fsync, on a new file each time: the disk's own limit for anything that
// must be on disk before it answers.
double plainFsyncsPerSecond(const QString& folder, int count)
{
    QDir().mkpath(folder);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < count; ++i) {
        const QByteArray path = QFile::encodeName(folder) + "/" + QByteArray::number(i);
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::write(fd, kRecord.constData(), size_t(kRecord.size())) != kRecord.size() ||
            ::fsync(fd) != 0 || ::close(fd) != 0)
            fail("fsync", folder);
    }
    const double rate = count / (double(clock.nsecsElapsed()) / 1e9);
    QDir(folder).removeRecursively();
    return rate;
}

// The ways to make a burst of entries' records durable for this many receivers, each in a folder
// of its own as the spool keeps them.
enum class Cycle
{
    // Write a temporary file, fsync it, rename it, fsync the folder; receiver after receiver.
    eachRecord,
    // Write and rename every receiver's records, then fsync each record and each folder.
    fsyncAfterAll,
    // Write and rename every receiver's records, then one syncfs for the file system.
    syncfsAfterAll,
    // Write and rename every receiver's records, and no sync: what would be left on the loop
    // were the sync made elsewhere.
    unsynced,
    // For each receiver one new segment file that holds the burst's records, fdatasynced, then
    // each folder fsynced for the new names.
    segmentPerReceiver,
    // For each receiver one segment file kept open, the burst's records appended to it, then one
    // fdatasync of each: no name to sync, but the records are no longer files of their own.
    appendPerReceiver,
};

void writeAll(int fd, const QByteArray& bytes, const QString& folder)
{
    if (fd < 0 || ::write(fd, bytes.constData(), size_t(bytes.size())) != bytes.size())
        fail("write", folder);
}

void writeFile(const QByteArray& path, bool sync, const QString& folder)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    writeAll(fd, kRecord, folder);
    if ((sync && ::fsync(fd) != 0) || ::close(fd) != 0)
        fail("write", folder);
}

void fsyncPath(const QByteArray& path, int flags, const QString& folder)
{
    const int fd = ::open(path.constData(), flags);
    if (fd < 0 || ::fsync(fd) != 0 || ::close(fd) != 0)
        fail("fsync", folder);
}

// Entries per second, each one record for every receiver, burst entries made durable together.
double spoolCyclesPerSecond(const QString& folder, int receivers, int entries, Cycle cycle,
                            int burst = 1)
{
    std::vector<QByteArray> dirs;
    std::vector<int> segments;
    for (int r = 0; r < receivers; ++r) {
        const QString dir = folder + QStringLiteral("/r%1").arg(r);
        QDir().mkpath(dir);
        dirs.push_back(QFile::encodeName(dir));
        if (cycle == Cycle::appendPerReceiver)
            segments.push_back(::open((dirs.back() + "/segment").constData(),
                                      O_WRONLY | O_CREAT | O_APPEND, 0644));
    }
    QElapsedTimer clock;
    clock.start();
    std::vector<QByteArray> written;
    for (int first = 0; first < entries; first += burst) {
        const int last = std::min(entries, first + burst);
        written.clear();
        for (size_t r = 0; r < dirs.size(); ++r) {
            const QByteArray& dirPath = dirs[r];
            if (cycle == Cycle::segmentPerReceiver || cycle == Cycle::appendPerReceiver) {
                QByteArray records;
                for (int i = first; i < last; ++i)
                    records += kRecord;
                const int fd = cycle == Cycle::appendPerReceiver
                                   ? segments[r]
                                   : ::open((dirPath + "/" + QByteArray::number(first)).constData(),
                                            O_WRONLY | O_CREAT | O_TRUNC, 0644);
                writeAll(fd, records, folder);
                if (::fdatasync(fd) != 0)
                    fail("fdatasync", folder);
                if (cycle == Cycle::segmentPerReceiver && ::close(fd) != 0)
                    fail("close", folder);
                continue;
            }
            for (int i = first; i < last; ++i) {
                const QByteArray path = dirPath + "/" + QByteArray::number(i);
                const QByteArray temporary = path + ".tmp";
                writeFile(temporary, cycle == Cycle::eachRecord, folder);
                if (::rename(temporary.constData(), path.constData()) != 0)
                    fail("rename", folder);
                if (cycle == Cycle::eachRecord)
                    fsyncPath(dirPath, O_RDONLY | O_DIRECTORY, folder);
                written.push_back(path);
            }
        }
        if (cycle == Cycle::fsyncAfterAll) {
            for (const QByteArray& path : written)
                fsyncPath(path, O_RDONLY, folder);
        }
        if (cycle == Cycle::fsyncAfterAll || cycle == Cycle::segmentPerReceiver) {
            for (const QByteArray& dirPath : dirs)
                fsyncPath(dirPath, O_RDONLY | O_DIRECTORY, folder);
        } else if (cycle == Cycle::syncfsAfterAll) {
            const int fd = ::open(dirs.front().constData(), O_RDONLY | O_DIRECTORY);
            if (fd < 0 || ::syncfs(fd) != 0 || ::close(fd) != 0)
                fail("syncfs", folder);
        }
    }
    const double rate = entries / (double(clock.nsecsElapsed()) / 1e9);
    for (const int fd : segments)
        ::close(fd);
    QDir(folder).removeRecursively();
    return rate;
}

// The p-th fraction of the values, in milliseconds.
double percentileMs(std::vector<qint64> ns, double p)
{
    if (ns.empty())
        return 0;
    std::sort(ns.begin(), ns.end());
    const size_t at = std::min(ns.size() - 1, size_t(p * double(ns.size())));
    return double(ns[at]) / 1e6;
}

QJsonObject journalEntry(int round, int i)
{
    return QJsonObject{{"id", QStringLiteral("j-%1-%2").arg(round).arg(i)},
                       {"eventCode", "ALARM_INTRUSION"},
                       {"hubId", "H7"},
                       {"objectNumber", "1234"},
                       {"partitionNum", 1},
                       {"zoneNum", i % 64},
                       {"eventDate", "2024-05-01T10:14:58Z"},
                       {"event", "Тревога: Коридор"}};
}

struct Routed
{
    double perSecond = 0;
    // Each entry's share of the turn that routed it, and each turn's time.
    std::vector<qint64> entryNs;
    std::vector<qint64> turnNs;
};

// Entries per second through routeEvent for this many receivers, in a fresh engine whose
// support folder and preference file are below folder. offered: entries per second arriving,
// those that arrived while the loop was busy routed together in its next turn; 0: one a turn,
// the next as soon as the loop is free.
Routed routedPerSecond(const QString& folder, int receivers, int count, int round,
                       bool preferencesOnDisk, double offered)
{
    std::vector<std::unique_ptr<QTcpServer>> silent;
    QList<ReceiverConfig> list;
    for (int r = 0; r < receivers; ++r) {
        silent.push_back(std::make_unique<QTcpServer>());
        silent.back()->listen(QHostAddress::LocalHost);
        ReceiverConfig receiver;
        receiver.id = QStringLiteral("r%1").arg(r);
        receiver.name = QStringLiteral("Пульт %1").arg(r);
        receiver.port = silent.back()->serverPort();
        receiver.testEnabled = false;
        receiver.keepaliveEnabled = false;
        list.append(receiver);
    }
    std::shared_ptr<PreferenceStore> prefs =
        preferencesOnDisk
            ? std::make_shared<PreferenceStore>(
                  std::make_shared<PreferenceFile>(folder + QStringLiteral("/preferences.json")),
                  PreferenceFileContent{})
            : PreferenceStore::inMemory();
    ReceiverStore(*prefs).saveReceivers(list);
    for (const ReceiverConfig& receiver : list)
        RegisteredObjectsStore(*prefs, receiver.id)
            .save(RegisteredObjects({RegisteredObject{{QStringLiteral("h7")}, "Склад", "1234"}}));

    Routed routed;
    {
        ProviderScope scope({preferenceStoreProvider.overrideWithValue(prefs),
                             appSupportFolderProvider.overrideWithValue(
                                 std::make_shared<QString>(folder + QStringLiteral("/support")))});
        RelayController& relay = scope.notifier(relayControllerProvider);
        QElapsedTimer wait;
        wait.start();
        const auto allRunning = [&] {
            return std::all_of(list.begin(), list.end(), [&](const ReceiverConfig& r) {
                return relay.hasRunningChannel(r.id);
            });
        };
        while (!allRunning()) {
            if (wait.elapsed() > 10'000) {
                std::fprintf(stderr, "the receivers' channels did not start in 10 s\n");
                std::exit(1);
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        // The channels' first frames, so that the rounds start with the loop at rest.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        std::vector<QJsonObject> entries;
        entries.reserve(size_t(count));
        for (int i = 0; i < count; ++i)
            entries.push_back(journalEntry(round, i));
        const auto arrivalNs = [offered](int i) { return qint64(double(i) * 1e9 / offered); };

        routed.entryNs.reserve(size_t(count));
        QElapsedTimer clock;
        clock.start();
        int next = 0;
        while (next < count) {
            if (offered > 0) {
                const qint64 idle = arrivalNs(next) - clock.nsecsElapsed();
                if (idle > 0)
                    std::this_thread::sleep_for(std::chrono::nanoseconds(idle));
            }
            const qint64 start = clock.nsecsElapsed();
            int last = next + 1;
            while (offered > 0 && last < count && arrivalNs(last) <= start)
                ++last;
            const int taken = last - next;
            for (; next < last; ++next)
                relay.routeEvent(entries[size_t(next)]);
            // What the turn posted, and what that posts in turn, before the loop is free.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            const qint64 turn = clock.nsecsElapsed() - start;
            routed.turnNs.push_back(turn);
            routed.entryNs.insert(routed.entryNs.end(), size_t(taken), turn / taken);
        }
        routed.perSecond = count / (double(clock.nsecsElapsed()) / 1e9);

        const RelayFeedEntry& newest = relay.state().feed.first();
        if (newest.routings.size() != receivers || newest.routings.first().note ||
            relay.queuedEventCount(list.first().id) != count) {
            std::fprintf(stderr, "an entry was not queued for every receiver\n");
            std::exit(1);
        }
        QFuture<void> stopped = relay.stopAllReceivers();
        while (!stopped.isFinished())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QDir(folder).removeRecursively();
    return routed;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The engine writes a line per start and frame, and warns as the never-answered queues grow;
    // the terminal is not what is measured.
    QLoggingCategory::setFilterRules(
        QStringLiteral("zt.app.debug=false\nzt.app.info=false\nzt.app.warning=false"));
    const QStringList args = app.arguments();
    const int count = args.size() > 1 ? args.at(1).toInt() : 200;
    const int rounds = args.size() > 2 ? args.at(2).toInt() : 3;
    const QString where = args.size() > 3 ? args.at(3) : QDir::currentPath();
    if (count <= 0 || rounds <= 0) {
        std::fprintf(stderr, "usage: relay-routing-bench [entries per round] [rounds] [folder]\n");
        return 2;
    }
    QTemporaryDir base(where + QStringLiteral("/relay-routing-bench-XXXXXX"));
    if (!base.isValid()) {
        std::fprintf(stderr, "cannot make a folder in %s\n", qPrintable(where));
        return 1;
    }
    std::printf("%d journal entries per round, %d rounds, in %s\n", count, rounds,
                qPrintable(base.path()));

    struct Row
    {
        int receivers;
        bool preferencesOnDisk;
        // Entries per second offered; 0: one a turn, as fast as the loop takes them.
        double offered;
        std::vector<double> rates;
        std::vector<qint64> entryNs;
        std::vector<qint64> turnNs;
    };
    std::vector<Row> rows{{1, true, 0, {}, {}, {}},    {4, true, 0, {}, {}, {}},
                          {16, true, 0, {}, {}, {}},   {1, false, 0, {}, {}, {}},
                          {16, true, 250, {}, {}, {}}, {16, true, 500, {}, {}, {}}};
    constexpr int kCycleReceivers = 16;
    constexpr int kBurst = 4;
    struct CycleLine
    {
        const char* name;
        Cycle cycle;
        int burst;
        std::vector<double> rates;
    };
    std::vector<CycleLine> cycles{
        {"each record: write, fsync, rename, fsync folder", Cycle::eachRecord, 1, {}},
        {"all written and renamed, then fsync each record + folder", Cycle::fsyncAfterAll, 1, {}},
        {"all written and renamed, then one syncfs", Cycle::syncfsAfterAll, 1, {}},
        {"a turn of 4 entries written and renamed, one syncfs", Cycle::syncfsAfterAll, kBurst, {}},
        {"a turn of 4 entries, then fsync each record + folder", Cycle::fsyncAfterAll, kBurst, {}},
        {"all written and renamed, not synced", Cycle::unsynced, 1, {}},
        {"a segment per receiver per entry, fdatasync + folder", Cycle::segmentPerReceiver, 1, {}},
        {"a segment per receiver per 4 entries, fdatasync + folder",
         Cycle::segmentPerReceiver,
         kBurst,
         {}},
        {"appended to a segment per receiver, fdatasync per entry",
         Cycle::appendPerReceiver,
         1,
         {}},
        {"appended to a segment per receiver, fdatasync per 4",
         Cycle::appendPerReceiver,
         kBurst,
         {}},
    };
    std::vector<double> fsyncs;
    const QString cycleFolder = base.filePath(QStringLiteral("cycle"));
    // Alternating, so that the disk's own figures and the engine's see the same disk.
    for (int round = 0; round < rounds; ++round) {
        fsyncs.push_back(plainFsyncsPerSecond(base.filePath(QStringLiteral("fsync")), count * 4));
        for (CycleLine& line : cycles) {
            const int entries = line.cycle == Cycle::eachRecord ? count / 4 + 1 : count;
            line.rates.push_back(spoolCyclesPerSecond(cycleFolder, kCycleReceivers, entries,
                                                      line.cycle, line.burst));
        }
        for (Row& row : rows) {
            const Routed routed =
                routedPerSecond(base.filePath(QStringLiteral("engine")), row.receivers, count,
                                round, row.preferencesOnDisk, row.offered);
            row.rates.push_back(routed.perSecond);
            row.entryNs.insert(row.entryNs.end(), routed.entryNs.begin(), routed.entryNs.end());
            row.turnNs.insert(row.turnNs.end(), routed.turnNs.begin(), routed.turnNs.end());
        }
        std::printf("round %d: fsync %.0f/s, 16-receiver cycles", round + 1, fsyncs.back());
        for (const CycleLine& line : cycles)
            std::printf(" %.0f", line.rates.back());
        std::printf(" entries/s, routed");
        for (const Row& row : rows)
            std::printf(" %.0f", row.rates.back());
        std::printf(" entries/s\n");
        std::fflush(stdout);
    }

    const double fsyncRate = zt::bench::median(fsyncs);
    std::printf("\ndisk: plain fsync (write 220 bytes + fsync)                 %8.0f /s\n",
                fsyncRate);
    std::printf(
        "\nthe spool's bare cycle, one record for each of %d receivers (entries/s, events/s)"
        "\n",
        kCycleReceivers);
    for (const CycleLine& line : cycles) {
        const double rate = zt::bench::median(line.rates);
        std::printf("  %-58s %6.0f  %7.0f\n", line.name, rate, rate * kCycleReceivers);
    }
    const double cycleEventRate = zt::bench::median(cycles[2].rates) * kCycleReceivers;

    std::printf("\nreceivers  preferences  offered/s  entries/s  events/s  events/s / syncfs"
                " cycle  entries/turn  blocked per entry p50 ms  p99 ms  per turn p99 ms\n");
    for (const Row& row : rows) {
        const double rate = zt::bench::median(row.rates);
        // A ratio near 1 means routing runs as fast as the spool's own cycle lets it.
        std::printf("%9d  %-11s  %9s  %9.0f  %8.0f  %24.2f  %12.2f  %24.2f  %6.2f  %15.2f\n",
                    row.receivers, row.preferencesOnDisk ? "on disk" : "in memory",
                    row.offered > 0 ? qPrintable(QString::number(row.offered)) : "one a turn", rate,
                    rate * row.receivers, rate * row.receivers / cycleEventRate,
                    double(row.entryNs.size()) / double(std::max<size_t>(1, row.turnNs.size())),
                    percentileMs(row.entryNs, 0.5), percentileMs(row.entryNs, 0.99),
                    percentileMs(row.turnNs, 0.99));
    }
    return 0;
}
