// The forwarding page's frame time while events are forwarded: the page with 16 receivers, each
// connected to its own acknowledging receiver on loopback (served on a thread of their own, as a
// real receiver would be), while 100 journal entries a second are routed through the engine:
// translated for every receiver, spooled and synced, sent, acknowledged and marked delivered in
// the feed, the state published after each turn. The console's loop runs as it does on screen;
// every 16.7 ms a frame repaints the whole window, offscreen.
//
// It prints, for the engine alone (the page not shown) and with the page on screen:
// - each frame: from the moment it was due to its repaint done, which is how long the loop was
//   held by whatever it was processing plus the repaint, and how many frames were missed;
// - the repaint alone;
// - the page's own update per publication of the engine (its listener alone).
// How many deliveries were acknowledged and how many events are still queued says whether the
// engine kept up with the entries offered.
// Goal: p99 under one frame (16.7 ms). Run by hand:
//   build/bench/forwarding-page-bench [seconds] [entries per second] [receivers]
// The support folder (spool and reports) goes under $TMPDIR, so that TMPDIR=/dev/shm shows what
// is left of the frame without the disk's syncs.
#include "api/ApiClients.h"
#include "app/platform/AppSupportFolder.h"
#include "app/prefs/PreferenceStore.h"
#include "app/prefs/PreferenceStoreProvider.h"
#include "areas/relay/RelayController.h"
#include "areas/relay/store/ReceiverStore.h"
#include "areas/relay/store/RegisteredObjectsStore.h"
#include "areas/relay/widgets/ConsoleRelayDialogs.h"
#include "areas/relay/widgets/ForwardingPage.h"
#include "areas/relay/widgets/ReceiverListTile.h"
#include "areas/relay/widgets/ReceiversSection.h"
#include "areas/relay/widgets/RelayScreen.h"
#include "devserver/DemoReceiver.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QJsonObject>
#include <QtCore/QLoggingCategory>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace zt;

namespace {

constexpr qint64 kFrameNs = 16'666'667;

double percentileMs(std::vector<qint64> ns, double share)
{
    if (ns.empty())
        return 0;
    std::sort(ns.begin(), ns.end());
    return double(ns[size_t(share * double(ns.size() - 1))]) / 1e6;
}

QJsonObject journalEntry(int i)
{
    return QJsonObject{{"id", QStringLiteral("j-%1").arg(i)},
                       {"eventCode", "ALARM_INTRUSION"},
                       {"hubId", "H7"},
                       {"objectNumber", "1234"},
                       {"partitionNum", 1},
                       {"zoneNum", i % 64},
                       {"eventDate", "2024-05-01T10:14:58Z"},
                       {"event", "Тревога: Коридор"}};
}

void fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::exit(1);
}

// The third-party consoles, on a thread and an event loop of their own.
class ReceiverThread
{
public:
    explicit ReceiverThread(int count)
    {
        m_thread.start();
        m_context.moveToThread(&m_thread);
        run([this, count] {
            for (int i = 0; i < count; ++i) {
                m_receivers.push_back(std::make_unique<dev::DemoReceiver>());
                if (!m_receivers.back()->listen(0))
                    fail("a loopback receiver cannot listen");
                m_ports.push_back(m_receivers.back()->port());
            }
        });
    }
    ~ReceiverThread()
    {
        run([this] {
            m_receivers.clear();
            m_context.moveToThread(QCoreApplication::instance()->thread());
        });
        m_thread.quit();
        m_thread.wait();
    }

    const std::vector<int>& ports() const { return m_ports; }

private:
    void run(const std::function<void()>& work)
    {
        QMetaObject::invokeMethod(&m_context, work, Qt::BlockingQueuedConnection);
    }

    QThread m_thread;
    QObject m_context;
    std::vector<std::unique_ptr<dev::DemoReceiver>> m_receivers;
    std::vector<int> m_ports;
};

struct Figures
{
    double seconds = 0;
    int routed = 0;
    int delivered = 0;
    int queued = 0;
    int publications = 0;
    int missedFrames = 0;
    bool tilesKept = false;
    std::vector<qint64> frameNs;
    std::vector<qint64> paintNs;
    // The page's own update for each publication of the engine.
    std::vector<qint64> updateNs;
};

// One run in a fresh engine and spool: the frames for that long with entries routed at that
// rate, the page on screen or not.
Figures run(bool withPage, int seconds, int perSecond, int receiverCount)
{
    QTemporaryDir folder;
    ReceiverThread consoles(receiverCount);
    QList<ReceiverConfig> receivers;
    for (int r = 0; r < receiverCount; ++r) {
        ReceiverConfig receiver;
        receiver.id = QStringLiteral("r%1").arg(r);
        receiver.name = QStringLiteral("Пульт %1").arg(r);
        receiver.port = consoles.ports().at(size_t(r));
        receiver.testEnabled = false;
        receivers.append(receiver);
    }
    std::shared_ptr<PreferenceStore> prefs = PreferenceStore::inMemory();
    ReceiverStore(*prefs).saveReceivers(receivers);
    for (const ReceiverConfig& receiver : receivers)
        RegisteredObjectsStore(*prefs, receiver.id)
            .save(RegisteredObjects({RegisteredObject{{QStringLiteral("h7")}, "Склад", "1234"}}));
    HttpClientOptions offline;
    offline.refusal = QStringLiteral("no server in this bench");

    Figures figures;
    ProviderScope scope(
        {preferenceStoreProvider.overrideWithValue(prefs),
         appSupportFolderProvider.overrideWithValue(std::make_shared<QString>(folder.path())),
         httpClientProvider.overrideWithValue(std::make_shared<HttpClient>(offline))});
    RelayScreen screen(scope, consoleRelayDialogs(scope));
    screen.resize(1280, 800);
    RelayController& relay = scope.notifier(relayControllerProvider);
    // Listeners hear a publication in the order they came: these two stand either side of the
    // page's own, which it takes when it is first shown.
    QElapsedTimer update;
    bool measuring = false;
    Subscription before = scope.listen(
        relayControllerProvider, [&](const RelayState&, const RelayState&) { update.start(); });
    if (withPage)
        screen.show();
    Subscription after =
        scope.listen(relayControllerProvider, [&](const RelayState&, const RelayState&) {
            if (!measuring)
                return;
            ++figures.publications;
            figures.updateNs.push_back(update.nsecsElapsed());
        });

    QElapsedTimer wait;
    wait.start();
    const auto allConnected = [&] {
        return std::all_of(receivers.begin(), receivers.end(), [&](const ReceiverConfig& r) {
            return relay.state().statusFor(r.id).connected;
        });
    };
    while (!allConnected()) {
        if (wait.elapsed() > 10'000)
            fail("the receivers did not connect in 10 s");
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    const QList<ReceiverListTile*> tiles = screen.page()->receivers()->tiles();

    QElapsedTimer clock;
    clock.start();
    // Entries arrive at a steady rate; those due while the loop was busy come together.
    QTimer router;
    router.setTimerType(Qt::PreciseTimer);
    QObject::connect(&router, &QTimer::timeout, [&] {
        const qint64 due = clock.nsecsElapsed() * perSecond / 1'000'000'000;
        while (figures.routed < due)
            relay.routeEvent(journalEntry(figures.routed++));
    });
    // The display asks for a frame every 16.7 ms; a frame not begun before the next is due is
    // missed.
    qint64 nextFrame = kFrameNs;
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    QObject::connect(&frames, &QTimer::timeout, [&] {
        const qint64 begin = clock.nsecsElapsed();
        if (begin < nextFrame)
            return;
        if (withPage)
            screen.repaint();
        const qint64 end = clock.nsecsElapsed();
        figures.paintNs.push_back(end - begin);
        figures.frameNs.push_back(end - nextFrame);
        const qint64 late = (begin - nextFrame) / kFrameNs;
        figures.missedFrames += int(late);
        nextFrame += (late + 1) * kFrameNs;
    });

    measuring = true;
    router.start(std::max(1, 1000 / perSecond));
    frames.start(1);
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    measuring = false;
    router.stop();
    frames.stop();
    figures.seconds = double(clock.nsecsElapsed()) / 1e9;
    for (const ReceiverConfig& receiver : receivers) {
        figures.delivered += relay.state().statusFor(receiver.id).sent;
        figures.queued += relay.queuedEventCount(receiver.id);
    }
    figures.tilesKept = screen.page()->receivers()->tiles() == tiles;

    QFuture<void> stopped = relay.stopAllReceivers();
    while (!stopped.isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return figures;
}

void print(const char* title, const Figures& f)
{
    std::printf("%s, %.1f s: %d entries routed, %d deliveries acknowledged, %d still queued, "
                "%d state publications\n",
                title, f.seconds, f.routed, f.delivered, f.queued, f.publications);
    std::printf("  frame, due to painted, %zu frames: p50 %6.2f ms, p99 %6.2f ms, max %7.2f ms; "
                "%d frames missed\n",
                f.frameNs.size(), percentileMs(f.frameNs, 0.5), percentileMs(f.frameNs, 0.99),
                percentileMs(f.frameNs, 1.0), f.missedFrames);
    std::printf("  repaint of the whole window:        p50 %6.2f ms, p99 %6.2f ms, max %7.2f ms\n",
                percentileMs(f.paintNs, 0.5), percentileMs(f.paintNs, 0.99),
                percentileMs(f.paintNs, 1.0));
    std::printf("  the page's update per publication:  p50 %6.3f ms, p99 %6.3f ms, max %7.3f ms\n",
                percentileMs(f.updateNs, 0.5), percentileMs(f.updateNs, 0.99),
                percentileMs(f.updateNs, 1.0));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The engine writes a line per start and frame; the terminal is not what is measured.
    QLoggingCategory::setFilterRules(
        QStringLiteral("zt.app.debug=false\nzt.app.info=false\nzt.app.warning=false"));
    const QStringList args = app.arguments();
    const int seconds = args.size() > 1 ? args.at(1).toInt() : 10;
    const int perSecond = args.size() > 2 ? args.at(2).toInt() : 100;
    const int receiverCount = args.size() > 3 ? args.at(3).toInt() : 16;
    if (seconds <= 0 || perSecond <= 0 || receiverCount <= 0)
        fail("usage: forwarding-page-bench [seconds] [entries per second] [receivers]");

    std::printf("%d receivers on loopback, %d journal entries/s, spool under %s\n", receiverCount,
                perSecond, qPrintable(QDir::tempPath()));
    const Figures engine = run(false, seconds, perSecond, receiverCount);
    print("engine alone, page not shown", engine);
    const Figures page = run(true, seconds, perSecond, receiverCount);
    print("page on screen", page);
    std::printf("tiles laid out once and updated in place: %s\n", page.tilesKept ? "yes" : "no");
    return 0;
}
