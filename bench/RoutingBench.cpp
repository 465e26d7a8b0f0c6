// What routing one journal entry costs for 1, 4 and 16 running receivers, as the alerts channel
// hands it over: RelayController::routeEvent translates it for each receiver, writes it
// durably into each receiver's spool (write, fsync, rename, fsync of the folder), counts its
// code in the preferences on disk and puts the feed line into the state. Beside it, on the
// same disk and in the same run, the plain fsync rate (a small write and its fsync) and the
// spool's bare cycle, so that the figures read against what the disk allows:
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

// What each spool record needs at least: write a temporary file, fsync it, rename it, fsync
// the folder.
double spoolCyclesPerSecond(const QString& folder, int count)
{
    QDir().mkpath(folder);
    const QByteArray dirPath = QFile::encodeName(folder);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < count; ++i) {
        const QByteArray path = dirPath + "/" + QByteArray::number(i);
        const QByteArray temporary = path + ".tmp";
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::write(fd, kRecord.constData(), size_t(kRecord.size())) != kRecord.size() ||
            ::fsync(fd) != 0 || ::close(fd) != 0)
            fail("write", folder);
        if (::rename(temporary.constData(), path.constData()) != 0)
            fail("rename", folder);
        const int dirFd = ::open(dirPath.constData(), O_RDONLY | O_DIRECTORY);
        if (dirFd < 0 || ::fsync(dirFd) != 0 || ::close(dirFd) != 0)
            fail("fsync", folder);
    }
    const double rate = count / (double(clock.nsecsElapsed()) / 1e9);
    QDir(folder).removeRecursively();
    return rate;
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

// Entries per second through routeEvent for this many receivers, in a fresh engine whose
// support folder and preference file are below folder.
double routedPerSecond(const QString& folder, int receivers, int count, int round,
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

    double rate = 0;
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

        QElapsedTimer clock;
        clock.start();
        for (const QJsonObject& entry : entries)
            relay.routeEvent(entry);
        rate = count / (double(clock.nsecsElapsed()) / 1e9);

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
    return rate;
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
    };
    std::vector<Row> rows{{1, true, {}}, {4, true, {}}, {16, true, {}}, {1, false, {}}};
    std::vector<double> fsyncs;
    std::vector<double> cycles;
    // Alternating, so that the disk's own figures and the engine's see the same disk.
    for (int round = 0; round < rounds; ++round) {
        fsyncs.push_back(plainFsyncsPerSecond(base.filePath(QStringLiteral("fsync")), count * 4));
        cycles.push_back(spoolCyclesPerSecond(base.filePath(QStringLiteral("cycle")), count * 4));
        for (Row& row : rows) {
            row.rates.push_back(routedPerSecond(base.filePath(QStringLiteral("engine")),
                                                row.receivers, count, round,
                                                row.preferencesOnDisk));
        }
        std::printf("round %d: fsync %.0f/s, spool cycle %.0f/s, routed", round + 1, fsyncs.back(),
                    cycles.back());
        for (const Row& row : rows)
            std::printf(" %.0f", row.rates.back());
        std::printf(" entries/s\n");
        std::fflush(stdout);
    }

    const double fsyncRate = zt::bench::median(fsyncs);
    const double cycleRate = zt::bench::median(cycles);
    std::printf("\ndisk: plain fsync (write 220 bytes + fsync)          %8.0f /s\n", fsyncRate);
    std::printf("disk: spool cycle (write + fsync + rename + fsync folder) %5.0f /s\n", cycleRate);
    std::printf("\nreceivers  preferences  entries/s  events/s  syncs/s  syncs/s / plain fsync\n");
    for (const Row& row : rows) {
        const double rate = zt::bench::median(row.rates);
        // Each queued event syncs its record and its folder; counting the entry's code rewrites
        // the preference file, synced once more. A last column near 1 means routing runs as
        // fast as the disk lets anything reach it.
        const int syncsPerEntry = 2 * row.receivers + (row.preferencesOnDisk ? 1 : 0);
        std::printf("%9d  %-11s  %9.0f  %8.0f  %7.0f  %.2f\n", row.receivers,
                    row.preferencesOnDisk ? "on disk" : "in memory", rate, rate * row.receivers,
                    rate * syncsPerEntry, rate * syncsPerEntry / fsyncRate);
    }
    return 0;
}
