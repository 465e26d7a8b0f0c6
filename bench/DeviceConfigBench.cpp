// The device configuration screen with a device of 256 zones and 64 users on the double, signed
// in as an installation engineer, offscreen at 1280×800. In zones mode, subscribed to the device,
// while the double's alerts socket sends zone-state messages at the rate asked (each changing one
// zone's state), it prints, in ms, p50 and p99 of the time from the double writing a message (its
// own thread, the same clock) to the end of the repaint of the zones grid that shows it, and how
// many zone cards were ever made (the cards are kept between builds). Then, in µs, the median of
// many rounds of one merge of the 256 zones' configuration and runtime records and of one reading
// of the device's live records; last, in users mode, the time to build the table of 64 users,
// laid out and painted; then the network section of one device open while 1,000 devices report
// their link channels 200 times a second: the cost of one report, another device's and its own,
// and how often the panel laid itself out. Run by hand:
//   build/bench/device-config-bench [seconds] [messages per second]
#include "FramePump.h"
#include "Median.h"
#include "ServiceThread.h"
#include "api/live/AlertsProviders.h"
#include "api/live/AlertsSocket.h"
#include "api/session/AuthNotifier.h"
#include "app/router/RouterProviders.h"
#include "areas/devices/DeviceLiveStatesNotifier.h"
#include "areas/devices/DeviceStatusReport.h"
#include "areas/devices/config/DeviceConfigLive.h"
#include "areas/devices/config/DeviceRecordMerge.h"
#include "areas/devices/config/ZoneStateLabel.h"
#include "areas/devices/widgets/config/DeviceRecordCard.h"
#include "areas/devices/widgets/config/DeviceUsersTable.h"
#include "areas/devices/widgets/settings/SignalPanel.h"
#include "areas/objects/widgets/config/DeviceConfigScreen.h"
#include "console/live/ConsoleAlertsHooks.h"
#include "console/widgets/ConsoleAreas.h"
#include "devserver/DemoDeviceLists.h"
#include "devserver/DemoLiveState.h"
#include "devserver/DemoService.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QJsonArray>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTableView>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace zt;
using namespace zt::testing;

namespace {

constexpr int kZones = 256;
constexpr int kUsers = 64;
constexpr int kMergeRounds = 2000;
constexpr int kTableRounds = 20;
constexpr int kMessageRounds = 500;
constexpr int kNetDevices = 1000;
constexpr int kNetPerSecond = 200;
constexpr int kNetRebuildRounds = 200;
const QString kDeviceId = QStringLiteral("n-bench");
// The installation engineer's company, whose streams the double answers for the device.
const QString kCompany = QStringLiteral("c-100");
// Written into each message's runtime: the console keeps it with the zone's runtime, so the
// bench tells which message a repaint shows.
const QString kSequenceKey = QStringLiteral("benchSequence");

double percentileMs(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[size_t(share * double(values.size() - 1))];
}

QJsonObject zoneConfig(int number)
{
    return {{QStringLiteral("zoneNum"), number},
            {QStringLiteral("name"), QStringLiteral("Датчик движения, склад № %1").arg(number)},
            {QStringLiteral("partitionNum"), 1 + number % 2},
            {QStringLiteral("type"), QStringLiteral("MOTION")},
            {QStringLiteral("algorithmId"), 3},
            {QStringLiteral("enabled"), true},
            {QStringLiteral("bypassAllowed"), true},
            {QStringLiteral("chimeMode"), false},
            {QStringLiteral("instant"), false}};
}

QJsonObject zoneRuntime(int number)
{
    return {{QStringLiteral("zoneNum"), number},    {QStringLiteral("state"), 0},
            {QStringLiteral("alarm"), false},       {QStringLiteral("bypass"), false},
            {QStringLiteral("battery"), 90},        {QStringLiteral("signal"), 3},
            {QStringLiteral("caseState"), "closed"}};
}

QJsonObject deviceUser(int number)
{
    return {{QStringLiteral("userNum"), number},
            {QStringLiteral("name"), QStringLiteral("Сотрудник %1").arg(number)},
            {QStringLiteral("master"), number == 1},
            {QStringLiteral("tmCard"), QStringLiteral("%1").arg(10000000 + number)},
            {QStringLiteral("partitions"), QJsonArray{1, 2}},
            {QStringLiteral("enabled"), true}};
}

// The device's live form on the double: its state and its zones by number.
dev::DemoLiveState::Device liveDevice()
{
    dev::DemoLiveState::Device device;
    device.id = kDeviceId;
    device.companyId = kCompany;
    device.state = {{QStringLiteral("deviceId"), kDeviceId},
                    {QStringLiteral("name"), QStringLiteral("Склад на 256 зон")},
                    {QStringLiteral("type"), QStringLiteral("CONTROL_PANEL")},
                    {QStringLiteral("status"), QStringLiteral("online")}};
    for (int number = 1; number <= kZones; ++number) {
        device.zoneConfig.insert(number, zoneConfig(number));
        device.zoneRuntime.insert(number, zoneRuntime(number));
    }
    return device;
}

MonitoredObject benchObject()
{
    MonitoredObject object;
    object.type = MonitoredObjectType::noda;
    object.id = QStringLiteral("o-") + kDeviceId;
    object.techId = kDeviceId;
    object.online = true;
    object.raw.insert(QStringLiteral("status"), QStringLiteral("DISARMED"));
    return object;
}

// Message i changes zone i mod 256 to a state other than the one it held: each round over the
// zones moves every zone one state on, past "no state".
int messageZone(int i)
{
    return i % kZones + 1;
}

int messageState(int i)
{
    return i / kZones % 6 + 1;
}

// The median of rounds of work, in µs.
template <class Work> double medianMicros(int rounds, Work work)
{
    std::vector<double> times;
    times.reserve(size_t(rounds));
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e3);
    }
    return bench::median(times);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = std::max(1, argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10);
    const int perSecond = std::max(1, argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 50);
    QElapsedTimer clock;
    clock.start();

    QList<QJsonObject> configRecords;
    QList<QJsonObject> runtimeRecords;
    QJsonArray configList;
    QJsonArray runtimeList;
    for (int number = 1; number <= kZones; ++number) {
        configRecords.append(zoneConfig(number));
        runtimeRecords.append(zoneRuntime(number));
        configList.append(configRecords.last());
        runtimeList.append(runtimeRecords.last());
    }
    QJsonArray users;
    for (int number = 1; number <= kUsers; ++number)
        users.append(deviceUser(number));

    bench::ServiceThread serviceThread;
    ServiceDouble& service = serviceThread.service();
    // Made on the double's thread, where the channel's frames arrive.
    std::unique_ptr<dev::DemoLiveState> live;
    serviceThread.run([&] {
        service.service().area<dev::DemoDeviceLists>().setNoda(kDeviceId, configList, runtimeList,
                                                               users);
        live = std::make_unique<dev::DemoLiveState>(service.service().alerts());
        live->addDevice(liveDevice());
    });

    std::unique_ptr<ProviderScope> scope = service.start(
        {consoleAlertsHooksOverride(consoleAlertsDispatch()), consoleAreas().routesOverride()});
    if (!await(scope->notifier(authProvider).signIn(kInstaller, "installer", false))) {
        std::fprintf(stderr, "sign-in on the double failed\n");
        return 1;
    }
    scope->read(routerProvider);
    AlertsSocket& socket = scope->read(alertsSocketProvider);
    await(socket.connectAlertsSocket());
    if (!socket.isOpen()) {
        std::fprintf(stderr, "the alerts channel did not open\n");
        return 1;
    }

    const MonitoredObject object = benchObject();
    auto zones =
        std::make_unique<DeviceConfigScreen>(*scope, object, DeviceConfigMode::zones, nullptr);
    zones->resize(1280, 800);
    zones->show();
    zones->ensureStarted();
    const auto liveZones = [&] {
        return liveConfigRecords(scope->read(deviceLiveStatesProvider), kDeviceId,
                                 DeviceConfigMode::zones);
    };
    const bool loaded = awaitUntil(
        [&] {
            return zones->cards().size() == kZones && liveZones().size() == kZones &&
                   service.service().area<dev::DemoDeviceLists>().users(kDeviceId).size() == kUsers;
        },
        20000);
    if (!loaded) {
        std::fprintf(stderr, "the zones did not come, loaded or live\n");
        return 1;
    }
    // The load over HTTP may land after the live records: it is let in before the traffic.
    awaitUntil([] { return false; }, 500);
    const QList<DeviceRecordCard*> firstCards = zones->cards();
    const int madeAtStart = zones->cardsMade();
    QWidget* grid = firstCards.first()->parentWidget();

    const int messages = perSecond * seconds;
    std::vector<qint64> sentNs(size_t(messages), -1);
    std::vector<bool> seen(size_t(messages), false);
    std::vector<double> arrivalToRepaint;
    arrivalToRepaint.reserve(size_t(messages));
    // After the screen's own listener, which was first: the cards hold the new records by now.
    Subscription watch = scope->listen(
        deviceLiveStatesProvider, [&](const DeviceLiveStates& before, const DeviceLiveStates& now) {
            if (before.revision == now.revision)
                return;
            grid->repaint();
            const qint64 paintedNs = clock.nsecsElapsed();
            for (const QJsonObject& runtime : now.zoneRuntime.value(kDeviceId)) {
                const QJsonValue sequence = runtime.value(kSequenceKey);
                if (!sequence.isDouble())
                    continue;
                const int i = sequence.toInt();
                if (i < 0 || i >= messages || seen[size_t(i)] || sentNs[size_t(i)] < 0)
                    continue;
                seen[size_t(i)] = true;
                arrivalToRepaint.push_back(double(paintedNs - sentNs[size_t(i)]) / 1e6);
            }
        });
    std::unique_ptr<bench::FramePump> pump;
    serviceThread.run([&] {
        pump = std::make_unique<bench::FramePump>(messages, perSecond, clock, [&](int i) {
            sentNs[size_t(i)] = clock.nsecsElapsed();
            live->updateZone(kDeviceId, messageZone(i),
                             {{QStringLiteral("state"), messageState(i)}, {kSequenceKey, i}});
        });
        pump->start();
    });
    awaitUntil([&] { return int(arrivalToRepaint.size()) >= messages; }, (seconds + 20) * 1000);
    serviceThread.run([&] { pump.reset(); });
    watch.cancel();

    // Every card is the one the first build made and shows its zone's last state.
    const QList<DeviceRecordCard*> lastCards = zones->cards();
    int wrongStates = 0;
    for (int index = 0; index < lastCards.size(); ++index) {
        int last = -1;
        for (int i = index; i < messages; i += kZones)
            last = i;
        const QString expected =
            last < 0
                ? QString()
                : zoneStateLabel(QJsonObject{{QStringLiteral("state"), messageState(last)}}).text;
        const QStringList lines = lastCards[index]->lines();
        if (expected.isEmpty() ? lines.size() != 1 : !lines.contains(expected))
            ++wrongStates;
    }

    // The console's side of one message alone, off the socket: the notifier takes it and the
    // screen brings its cards up to date; then the grid's repaint on its own.
    DeviceLiveStatesNotifier& notifier = scope->notifier(deviceLiveStatesProvider);
    int applied = 0;
    const double applyUs = medianMicros(kMessageRounds, [&] {
        const int i = messages + applied++;
        const QJsonObject runtime{{QStringLiteral("state"), messageState(i)}};
        notifier.onZonesStateMessage(
            {{QStringLiteral("type"), QStringLiteral("NODA_ZONE_STATE_UPDATED")},
             {QStringLiteral("deviceId"), kDeviceId},
             {QStringLiteral("payload"),
              QJsonArray{QJsonObject{{QStringLiteral("deviceId"), kDeviceId},
                                     {QStringLiteral("zoneId"), messageZone(i)},
                                     {QStringLiteral("runtime"), runtime}}}}});
    });
    const double repaintUs = medianMicros(kMessageRounds, [&] { grid->repaint(); });

    const double mergeUs = medianMicros(kMergeRounds, [&] {
        const QList<QJsonObject> merged = mergeZonesRuntime(configRecords, runtimeRecords);
        if (merged.size() != kZones)
            std::abort();
    });
    const double liveUs = medianMicros(kMergeRounds, [&] {
        if (liveZones().size() != kZones)
            std::abort();
    });
    const QList<QJsonObject> liveNow = liveZones();
    const int madeInAll = zones->cardsMade();
    zones.reset();

    // The users mode: the table of the device's users built, laid out and painted.
    auto usersScreen =
        std::make_unique<DeviceConfigScreen>(*scope, object, DeviceConfigMode::users, nullptr);
    usersScreen->resize(1280, 800);
    usersScreen->show();
    usersScreen->ensureStarted();
    if (!awaitUntil([&] {
            return usersScreen->usersTable() && usersScreen->usersTable()->rowCount() == kUsers;
        })) {
        std::fprintf(stderr, "the users did not come\n");
        return 1;
    }
    QApplication::processEvents();
    const QSize tableSize = usersScreen->usersTable()->size();
    const QList<QJsonObject> shownUsers = usersScreen->shownRecords();
    const QMap<int, QString> names = usersScreen->partitionNames();
    QImage frame(tableSize, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> tableMs;
    for (int round = 0; round < kTableRounds; ++round) {
        QWidget holder;
        holder.resize(tableSize);
        holder.show();
        QElapsedTimer timer;
        timer.start();
        const auto none = [](const QJsonObject&) {};
        auto* table = new DeviceUsersTable(shownUsers, names, true, none, none, none, &holder);
        table->resize(tableSize);
        table->show();
        table->render(&frame);
        tableMs.push_back(double(timer.nsecsElapsed()) / 1e6);
    }

    // The network section of one device open while 1,000 subscribed devices report their link
    // channels, 200 reports a second in all, each through the live states' merge as the alerts
    // handler hands it over. Per report: the merge and every listener, the panel's among them,
    // which lays its cards out anew only for its own device's news.
    const QString netDevice = QStringLiteral("n-net-0");
    const auto reportFor = [](const QString& device, int sequence) {
        return DeviceStatusReport::read(QJsonObject{
            {"type", "NODA_DEVICE_STATE"},
            {"deviceId", device},
            {"payload",
             QJsonObject{
                 {"signalPercent", sequence % 101},
                 {"activeNet", sequence % 2 ? "lan" : "gsm"},
                 {"net", QJsonObject{{"active", sequence % 2 ? "lan" : "gsm"},
                                     {"lan", QJsonObject{{"link", true}, {"connected", true}}},
                                     {"gsm", QJsonObject{{"powered", true},
                                                         {"registered", true},
                                                         {"signalPercent", 60}}}}}}}});
    };
    DeviceLiveStatesNotifier& liveStates = scope->notifier(deviceLiveStatesProvider);
    for (int device = 0; device < kNetDevices; ++device)
        liveStates.onDeviceStatusReport(reportFor(QStringLiteral("n-net-%1").arg(device), 0));
    auto signal = std::make_unique<SignalPanel>(*scope, netDevice, nullptr);
    signal->resize(800, 700);
    signal->show();
    signal->ensureStarted();
    QApplication::processEvents();
    const int rendersBefore = signal->renderCount();
    std::vector<double> otherUs;
    std::vector<double> ownUs;
    int sequence = 1;
    QElapsedTimer netClock;
    netClock.start();
    const qint64 netSpanMs = qint64(seconds) * 1000;
    int netMessages = 0;
    while (netClock.elapsed() < netSpanMs) {
        // 200 a second: one every 5 ms, the devices in turn.
        const qint64 due = qint64(netMessages) * 1000 / kNetPerSecond;
        while (netClock.elapsed() < due)
            QApplication::processEvents(QEventLoop::AllEvents, 1);
        const int device = netMessages % kNetDevices;
        QElapsedTimer one;
        one.start();
        liveStates.onDeviceStatusReport(
            reportFor(QStringLiteral("n-net-%1").arg(device), ++sequence));
        (device == 0 ? ownUs : otherUs).push_back(double(one.nsecsElapsed()) / 1e3);
        ++netMessages;
    }
    // The own device's rebuild alone, many times.
    std::vector<double> rebuildUs;
    for (int round = 0; round < kNetRebuildRounds; ++round) {
        QElapsedTimer one;
        one.start();
        liveStates.onDeviceStatusReport(reportFor(netDevice, ++sequence));
        rebuildUs.push_back(double(one.nsecsElapsed()) / 1e3);
    }
    QApplication::processEvents();
    const int netRenders = signal->renderCount() - rendersBefore;
    signal.reset();

    std::printf("device configuration, %d zones and %d users, 1280x800 offscreen\n", kZones,
                kUsers);
    std::printf("  %d zone-state messages at %d a second: sent to grid repaint  p50 %7.2f ms  p99 "
                "%7.2f ms (%zu timed)\n",
                messages, perSecond, percentileMs(arrivalToRepaint, 0.5),
                percentileMs(arrivalToRepaint, 0.99), arrivalToRepaint.size());
    std::printf("  zone cards made: %d for the first build, %d in all; %s the same cards, %d "
                "showing another state than their zone's last\n",
                madeAtStart, madeInAll, lastCards == firstCards ? "still" : "NOT", wrongStates);
    std::printf("  one message applied to the screen, off the socket    median %8.1f us\n",
                applyUs);
    std::printf("  the zones grid repainted on its own                  median %8.1f us\n",
                repaintUs);
    std::printf("  mergeZonesRuntime of %d and %d records              median %8.1f us\n", kZones,
                kZones, mergeUs);
    std::printf("  liveConfigRecords of the device (%lld records)      median %8.1f us\n",
                static_cast<long long>(liveNow.size()), liveUs);
    std::printf("  users table of %d users built, laid out, painted  first %7.2f ms  median %7.2f "
                "ms\n",
                kUsers, tableMs.front(), bench::median(tableMs));
    std::printf("network section open, %d devices reporting %d a second for %d s: %d reports\n",
                kNetDevices, kNetPerSecond, seconds, netMessages);
    std::printf("  another device's report, merged and heard            median %8.1f us  p99 "
                "%8.1f us\n",
                bench::median(otherUs), percentileMs(otherUs, 0.99));
    std::printf("  its own device's report, the panel laid out anew    median %8.1f us  (%zu "
                "in the run, %d more alone: median %8.1f us)\n",
                ownUs.empty() ? 0.0 : bench::median(ownUs), ownUs.size(), kNetRebuildRounds,
                bench::median(rebuildUs));
    std::printf("  panel layouts: %d for %zu reports of its own device\n", netRenders,
                ownUs.size() + rebuildUs.size());
    serviceThread.run([&] { live.reset(); });
    return 0;
}
