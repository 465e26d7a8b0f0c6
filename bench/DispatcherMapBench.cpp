// The dispatcher's map with 500 markers (350 team positions and 150 queue alarms) over the
// double's drawn tiles, offscreen at 1280×800, while the double's team-locations socket sends
// position updates at the rate asked. Prints, in ms, p50 and p99 of:
//   - a frame's arrival to the map's repaint: from the double writing the update (its own thread,
//     the same clock) to the end of a repaint of the map that shows it, with the state applied
//     and the markers and the side panel rebuilt;
//   - the frame time of a pan (an arrow key) and of a zoom step (a wheel notch), each repainted;
//   - a snapshot of 500 items handed to the notifier, to the end of the repaint that shows it.
// Markers are kept between builds and moved; the bench prints how many were ever made.
// Run by hand: build/bench/dispatcher-map-bench [updates per second] [seconds]
#include "FramePump.h"
#include "ServiceThread.h"
#include "api/ApiClients.h"
#include "api/config/ServiceConfig.h"
#include "api/session/AuthNotifier.h"
#include "areas/dispatch/DispatcherNotifier.h"
#include "areas/dispatch/widgets/DispatcherMapLayer.h"
#include "areas/dispatch/widgets/DispatcherSidePanel.h"
#include "areas/dispatch/widgets/NavigationMapScreen.h"
#include "devserver/DemoDispatcherData.h"
#include "devserver/DemoService.h"
#include "devserver/DemoTeamLocations.h"
#include "kit/map/MapTileSource.h"
#include "kit/map/MapView.h"
#include "kit/map/TileLoader.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/DoubleTiles.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace zt;
using namespace zt::testing;

namespace {

constexpr int kTeams = 350;
constexpr int kAlarms = 150;
constexpr int kGestureFrames = 300;
constexpr int kSnapshots = 30;
const QString kBenchCompany = dev::demo_dispatcher::companyId;

double percentileMs(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[size_t(share * double(values.size() - 1))];
}

QString benchTeamId(int i)
{
    return QStringLiteral("bench-%1").arg(i, 3, 10, QChar(u'0'));
}

// A team's place on the channel.
QJsonObject benchPlace(int team, double latitude, double longitude)
{
    return {{QStringLiteral("userId"), benchTeamId(team)},
            {QStringLiteral("userName"), QStringLiteral("Экипаж %1").arg(team)},
            {QStringLiteral("callSign"), QStringLiteral("Б-%1").arg(team)},
            {QStringLiteral("vehicle"), QStringLiteral("Lada Niva")},
            {QStringLiteral("vehicleNumber"), QStringLiteral("%1 KZ 02").arg(team)},
            {QStringLiteral("latitude"), latitude},
            {QStringLiteral("longitude"), longitude}};
}

QJsonObject benchAlarm(int i, double latitude, double longitude)
{
    return {
        {QStringLiteral("id"), QStringLiteral("bench-alarm-%1").arg(i)},
        {QStringLiteral("level"), i % 3 == 0 ? QStringLiteral("HIGH") : QStringLiteral("MEDIUM")},
        {QStringLiteral("address"), QStringLiteral("Алматы, ул. Абая %1").arg(i)},
        {QStringLiteral("message"), QStringLiteral("Тревожная кнопка")},
        {QStringLiteral("alarmLat"), latitude},
        {QStringLiteral("alarmLon"), longitude}};
}

bool tilesReady(TileLoader& tiles, const MapView& map)
{
    for (const VisibleTile& tile : map.viewport().tiles()) {
        if (tiles.tile(tile.key).isNull())
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int perSecond = std::max(1, argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 50);
    const int seconds = std::max(1, argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 10);
    QElapsedTimer clock;
    clock.start();

    bench::ServiceThread serviceThread;
    ServiceDouble& service = serviceThread.service();
    const GeoPosition centre = NavigationMapScreen::kStart;
    QRandomGenerator random(11);
    std::vector<GeoPosition> places;
    for (int i = 0; i < kTeams + kAlarms; ++i)
        places.push_back({centre.latitude + random.bounded(0.16) - 0.08,
                          centre.longitude + random.bounded(0.24) - 0.12});
    serviceThread.run([&] {
        dev::DemoService& demo = service.service();
        QList<QJsonObject> queue;
        for (int i = 0; i < kAlarms; ++i)
            queue.append(benchAlarm(i, places[kTeams + i].latitude, places[kTeams + i].longitude));
        demo.dispatcher().setQueue(kBenchCompany, queue);
        for (int i = 0; i < kTeams; ++i)
            demo.teamLocations().setLocation(
                kBenchCompany, benchPlace(i, places[i].latitude, places[i].longitude));
    });

    std::unique_ptr<ProviderScope> scope = service.start({testing::tilesOfTheDouble()});
    if (!await(scope->notifier(authProvider).signIn(kDispatcher, "dispatcher", false))) {
        std::fprintf(stderr, "sign-in on the double failed\n");
        return 1;
    }
    NavigationMapScreen screen(*scope);
    screen.resize(1280, 800);
    screen.show();
    MapView& map = *screen.map();
    TileLoader& tiles = scope->read(tileLoaderProvider);
    const bool loaded = awaitUntil(
        [&] {
            const DispatcherState& state = scope->read(dispatcherProvider);
            return state.locations.size() >= kTeams && state.queue.size() >= kAlarms &&
                   tilesReady(tiles, map);
        },
        20000);
    if (!loaded) {
        std::fprintf(stderr, "the lists, the snapshot or the tiles did not come\n");
        return 1;
    }
    const int markersAtStart = int(map.paintedMarkers().size());
    const int madeAtStart = screen.markers().markersMade();

    // Frame arrival to repaint: each state that shows a new update is repainted at once.
    const int updates = perSecond * seconds;
    // The update's number is written in its latitude, a millionth of a degree (a tenth of a
    // metre) per update north of the team's first place: the console's side reads it back.
    const auto updateLatitude = [&](int i) {
        return places[size_t(i % kTeams)].latitude + 1e-6 * (i + 1);
    };
    QStringList frames;
    for (int i = 0; i < updates; ++i) {
        const int team = i % kTeams;
        frames.append(dev::DemoTeamLocations::updateFrame(
            benchPlace(team, updateLatitude(i), places[size_t(team)].longitude)));
    }
    std::vector<qint64> sentNs(size_t(updates), -1);
    std::vector<double> arrivalToRepaint;
    arrivalToRepaint.reserve(size_t(updates));
    std::vector<bool> seen(size_t(updates), false);
    const Subscription watch = scope->listen(
        dispatcherProvider, [&](const DispatcherState& before, const DispatcherState& next) {
            if (before.locations == next.locations)
                return;
            map.repaint();
            const qint64 now = clock.nsecsElapsed();
            for (auto it = next.locations.cbegin(); it != next.locations.cend(); ++it) {
                bool ok = false;
                const int team = QStringView(it->userId).mid(6).toInt(&ok);
                if (!ok || team < 0 || team >= kTeams)
                    continue;
                const int i =
                    int(std::lround((it->latitude - places[size_t(team)].latitude) / 1e-6)) - 1;
                if (i < 0 || i >= updates || seen[size_t(i)] || sentNs[size_t(i)] < 0)
                    continue;
                seen[size_t(i)] = true;
                arrivalToRepaint.push_back(double(now - sentNs[size_t(i)]) / 1e6);
            }
        });
    std::unique_ptr<bench::FramePump> pump;
    dev::DemoTeamLocations& channel = service.service().teamLocations();
    serviceThread.run([&] {
        pump = std::make_unique<bench::FramePump>(int(frames.size()), perSecond, clock, [&](int i) {
            sentNs[size_t(i)] = clock.nsecsElapsed();
            channel.channel().push(frames[i]);
        });
        pump->start();
    });
    awaitUntil([&] { return int(arrivalToRepaint.size()) >= updates; }, (seconds + 10) * 1000);
    serviceThread.run([&] { pump.reset(); });

    // A pan: an arrow key, then a repaint.
    std::vector<double> pan;
    for (int frame = 0; frame < kGestureFrames; ++frame) {
        const int key = (frame / 20) % 2 == 0 ? Qt::Key_Right : Qt::Key_Left;
        QElapsedTimer timer;
        timer.start();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&map, &press);
        map.repaint();
        pan.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    // A zoom: one wheel notch (half a level) in, then out, around the middle.
    std::vector<double> zoom;
    const QPointF middle(map.width() / 2.0, map.height() / 2.0);
    for (int frame = 0; frame < kGestureFrames; ++frame) {
        const int notch = frame % 2 == 0 ? 120 : -120;
        QElapsedTimer timer;
        timer.start();
        QWheelEvent wheel(middle, map.mapToGlobal(middle), {}, {0, notch}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&map, &wheel);
        map.repaint();
        zoom.push_back(double(timer.nsecsElapsed()) / 1e6);
    }

    // A snapshot of 500 items, read by the notifier, applied and repainted.
    std::vector<double> snapshot;
    DispatcherNotifier& notifier = scope->notifier(dispatcherProvider);
    for (int round = 0; round < kSnapshots; ++round) {
        QList<QJsonObject> items;
        for (int i = 0; i < kTeams + kAlarms; ++i) {
            const GeoPosition& at = places[size_t(i)];
            items.append(benchPlace(i, at.latitude - 0.0001 * (round + 1), at.longitude));
        }
        QJsonObject frame{{QStringLiteral("type"), dev::DemoTeamLocations::snapshotType}};
        QJsonArray array;
        for (const QJsonObject& item : items)
            array.append(item);
        frame.insert(QStringLiteral("items"), array);
        const QString text = QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact));
        QElapsedTimer timer;
        timer.start();
        notifier.onTeamLocationsMessage(text);
        snapshot.push_back(double(timer.nsecsElapsed()) / 1e6);
    }

    std::printf("dispatcher map, %d markers at the start (%d teams, %d alarms and the demo's "
                "tasks), 1280x800 offscreen\n",
                markersAtStart, kTeams, kAlarms);
    std::printf("  %d updates at %d a second: arrival to repaint  p50 %7.2f ms  p99 %7.2f ms "
                "(%zu timed)\n",
                updates, perSecond, percentileMs(arrivalToRepaint, 0.5),
                percentileMs(arrivalToRepaint, 0.99), arrivalToRepaint.size());
    std::printf("  pan frame (arrow key + repaint)         p50 %7.2f ms  p99 %7.2f ms\n",
                percentileMs(pan, 0.5), percentileMs(pan, 0.99));
    std::printf("  zoom frame (wheel notch + repaint)      p50 %7.2f ms  p99 %7.2f ms\n",
                percentileMs(zoom, 0.5), percentileMs(zoom, 0.99));
    std::printf("  snapshot of %d items to repaint         p50 %7.2f ms  p99 %7.2f ms\n",
                kTeams + kAlarms, percentileMs(snapshot, 0.5), percentileMs(snapshot, 0.99));
    std::printf("  markers made: %d for the first build, %d in all after %d updates and %d "
                "snapshots\n",
                madeAtStart, screen.markers().markersMade(), updates, kSnapshots);
    return 0;
}
