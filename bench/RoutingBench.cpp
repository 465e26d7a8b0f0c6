// What routing one journal entry costs for 1, 4 and 16 running receivers, as the alerts channel
// hands it over: RelayController::routeEvent translates it for each receiver, writes and
// renames its record in each receiver's spool, makes all of them durable with one sync and puts
// the feed line into the state; the code's count goes to the preferences a moment later, not
// per entry. Each call's time is how long the console's loop is blocked by the entry. Beside
// it, on the same disk and in the same run, the plain fsync rate (a small write and its fsync)
// and the spool's bare cycles for 16 receivers, so that the figures read against what the disk
// allows: each record synced on its own (write, fsync, rename, fsync of the folder), each
// record and folder fsynced after all are written and renamed, and one syncfs for all:
//   build/bench/relay-routing-bench [entries per round] [rounds] [folder]
// Every receiver's channel runs against a loopback receiver that never answers; the event loop
// does not run while entries are routed, so no delivery competes for the disk.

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
#include <cstdio>
#include <memory>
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

// The ways to make one entry's records durable for this many receivers, each in a folder of
// its own as the spool keeps them.
enum class Cycle
{
    // Write a temporary file, fsync it, rename it, fsync the folder; receiver after receiver.
    eachRecord,
    // Write and rename every receiver's record, then fsync each record and each folder.
    fsyncAfterAll,
    // Write and rename every receiver's record, then one syncfs for the file system.
    syncfsAfterAll,
};

void writeFile(const QByteArray& path, bool sync, const QString& folder)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, kRecord.constData(), size_t(kRecord.size())) != kRecord.size() ||
        (sync && ::fsync(fd) != 0) || ::close(fd) != 0)
        fail("write", folder);
}

void fsyncPath(const QByteArray& path, int flags, const QString& folder)
{
    const int fd = ::open(path.constData(), flags);
    if (fd < 0 || ::fsync(fd) != 0 || ::close(fd) != 0)
        fail("fsync", folder);
}

// Entries per second, each one record for every receiver.
double spoolCyclesPerSecond(const QString& folder, int receivers, int entries, Cycle cycle)
{
    std::vector<QByteArray> dirs;
    for (int r = 0; r < receivers; ++r) {
        const QString dir = folder + QStringLiteral("/r%1").arg(r);
        QDir().mkpath(dir);
        dirs.push_back(QFile::encodeName(dir));
    }
    QElapsedTimer clock;
    clock.start();
    std::vector<QByteArray> written;
    for (int i = 0; i < entries; ++i) {
        written.clear();
        for (const QByteArray& dirPath : dirs) {
            const QByteArray path = dirPath + "/" + QByteArray::number(i);
            const QByteArray temporary = path + ".tmp";
            writeFile(temporary, cycle == Cycle::eachRecord, folder);
            if (::rename(temporary.constData(), path.constData()) != 0)
                fail("rename", folder);
            if (cycle == Cycle::eachRecord)
                fsyncPath(dirPath, O_RDONLY | O_DIRECTORY, folder);
            written.push_back(path);
        }
        if (cycle == Cycle::fsyncAfterAll) {
            for (const QByteArray& path : written)
                fsyncPath(path, O_RDONLY, folder);
            for (const QByteArray& dirPath : dirs)
                fsyncPath(dirPath, O_RDONLY | O_DIRECTORY, folder);
        } else if (cycle == Cycle::syncfsAfterAll) {
            const int fd = ::open(dirs.front().constData(), O_RDONLY | O_DIRECTORY);
            if (fd < 0 || ::syncfs(fd) != 0 || ::close(fd) != 0)
                fail("syncfs", folder);
        }
    }
    const double rate = entries / (double(clock.nsecsElapsed()) / 1e9);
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
    // How long each routeEvent call held the loop.
    std::vector<qint64> blockedNs;
};

// Entries per second through routeEvent for this many receivers, in a fresh engine whose
// support folder and preference file are below folder.
Routed routedPerSecond(const QString& folder, int receivers, int count, int round,
                       bool preferencesOnDisk)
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
        std::vector<QJsonObject> entries;
        entries.reserve(size_t(count));
        for (int i = 0; i < count; ++i)
            entries.push_back(journalEntry(round, i));

        routed.blockedNs.reserve(size_t(count));
        QElapsedTimer clock;
        clock.start();
        qint64 before = 0;
        for (const QJsonObject& entry : entries) {
            relay.routeEvent(entry);
            const qint64 now = clock.nsecsElapsed();
            routed.blockedNs.push_back(now - before);
            before = now;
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
        std::vector<double> rates;
        std::vector<qint64> blockedNs;
    };
    std::vector<Row> rows{
        {1, true, {}, {}}, {4, true, {}, {}}, {16, true, {}, {}}, {1, false, {}, {}}};
    constexpr int kCycleReceivers = 16;
    std::vector<double> fsyncs;
    std::vector<double> eachRecord;
    std::vector<double> fsyncAfterAll;
    std::vector<double> syncfsAfterAll;
    const QString cycleFolder = base.filePath(QStringLiteral("cycle"));
    // Alternating, so that the disk's own figures and the engine's see the same disk.
    for (int round = 0; round < rounds; ++round) {
        fsyncs.push_back(plainFsyncsPerSecond(base.filePath(QStringLiteral("fsync")), count * 4));
        eachRecord.push_back(
            spoolCyclesPerSecond(cycleFolder, kCycleReceivers, count / 4 + 1, Cycle::eachRecord));
        fsyncAfterAll.push_back(
            spoolCyclesPerSecond(cycleFolder, kCycleReceivers, count, Cycle::fsyncAfterAll));
        syncfsAfterAll.push_back(
            spoolCyclesPerSecond(cycleFolder, kCycleReceivers, count, Cycle::syncfsAfterAll));
        for (Row& row : rows) {
            const Routed routed =
                routedPerSecond(base.filePath(QStringLiteral("engine")), row.receivers, count,
                                round, row.preferencesOnDisk);
            row.rates.push_back(routed.perSecond);
            row.blockedNs.insert(row.blockedNs.end(), routed.blockedNs.begin(),
                                 routed.blockedNs.end());
        }
        std::printf("round %d: fsync %.0f/s, 16-receiver cycles %.0f / %.0f / %.0f entries/s,"
                    " routed",
                    round + 1, fsyncs.back(), eachRecord.back(), fsyncAfterAll.back(),
                    syncfsAfterAll.back());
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
    const auto cycleLine = [](const char* name, const std::vector<double>& rates) {
        const double rate = zt::bench::median(rates);
        std::printf("  %-56s %6.0f  %7.0f\n", name, rate, rate * kCycleReceivers);
    };
    cycleLine("each record: write, fsync, rename, fsync folder", eachRecord);
    cycleLine("all written and renamed, then fsync each record + folder", fsyncAfterAll);
    cycleLine("all written and renamed, then one syncfs", syncfsAfterAll);
    const double cycleEventRate = zt::bench::median(syncfsAfterAll) * kCycleReceivers;

    std::printf("\nreceivers  preferences  entries/s  events/s  events/s / syncfs cycle"
                "  blocked p50 ms  p99 ms\n");
    for (const Row& row : rows) {
        const double rate = zt::bench::median(row.rates);
        // A ratio near 1 means routing runs as fast as the spool's own cycle lets it.
        std::printf("%9d  %-11s  %9.0f  %8.0f  %23.2f  %14.2f  %6.2f\n", row.receivers,
                    row.preferencesOnDisk ? "on disk" : "in memory", rate, rate * row.receivers,
                    rate * row.receivers / cycleEventRate, percentileMs(row.blockedNs, 0.5),
                    percentileMs(row.blockedNs, 0.99));
    }
    return 0;
}
