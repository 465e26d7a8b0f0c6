// The map's frame time while it is dragged with 500 markers on it, offscreen: every frame moves
// the camera a few pixels, moves every marker and repaints the window. Tiles come from the
// double's drawn tiles over loopback and are all in memory before the frames are timed. Goal:
// under 16.7 ms a frame at p99. Run by hand: build/bench/map-drag-bench [markers]
#include "app/state/ProviderScope.h"
#include "devserver/DemoMapTiles.h"
#include "devserver/DevServer.h"
#include "kit/map/MapTileSource.h"
#include "kit/map/MapView.h"
#include "kit/map/TileLoader.h"
#include "kit/widgets/AppIcon.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QRandomGenerator>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zt;

namespace {

constexpr int kFrames = 600;

double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values[size_t(share * double(values.size() - 1))];
}

void send(QWidget& widget, QEvent::Type type, const QPointF& at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton, buttons, {});
    QApplication::sendEvent(&widget, &event);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int markers = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 500;

    dev::DevServer server;
    server.routePrefix("GET", QLatin1String(dev::DemoMapTiles::kPath), &dev::DemoMapTiles::tile);
    if (!server.listen())
        return 1;
    auto source = std::make_shared<MapTileSource>(buildMapTileSource({}));
    source->urlTemplate = server.baseUrl().toString() + QStringLiteral("tiles/{z}/{x}/{y}.png");
    source->cacheFolder.clear();
    ProviderScope scope({mapTileSourceProvider.overrideWithValue(source)});
    TileLoader& tiles = scope.read(tileLoaderProvider);

    const GeoPosition almaty{43.2389, 76.8897};
    MapView view(tiles);
    view.resize(1280, 800);
    view.moveMapCamera(almaty, 12.3);
    QRandomGenerator random(7);
    for (int i = 0; i < markers; ++i) {
        // The pin the alarm's card shows: a drawing cached as a picture.
        auto* marker = new AppIcon(AppIconData{QStringLiteral("mapPoint")}, 36, QColor(0xDC2222));
        marker->setFixedSize(36, 36);
        view.addMarker(marker, {almaty.latitude + random.bounded(0.2) - 0.1,
                                almaty.longitude + random.bounded(0.3) - 0.15});
    }
    view.show();

    // Every tile the drag will pass over, in memory before the clock starts.
    const auto loadAround = [&] {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            bool all = true;
            for (const VisibleTile& tile : view.viewport().tiles())
                all = !tiles.tile(tile.key).isNull() && all;
            if (all || waited.elapsed() > 10000)
                return;
            QTest::qWait(10);
        }
    };

    std::vector<double> frames;
    frames.reserve(kFrames);
    QPointF at(640, 400);
    send(view, QEvent::MouseButtonPress, at, Qt::LeftButton);
    for (int frame = 0; frame < kFrames; ++frame) {
        // Back and forth, so that the drag stays over the tiles already loaded.
        const double step = (frame / 100) % 2 == 0 ? 3 : -3;
        if (frame % 100 == 0) {
            loadAround();
        }
        QElapsedTimer timer;
        timer.start();
        at += QPointF(step, step / 2);
        send(view, QEvent::MouseMove, at, Qt::LeftButton);
        view.repaint();
        frames.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    send(view, QEvent::MouseButtonRelease, at, Qt::NoButton);

    std::printf("map drag, %d markers, %d frames at 1280x800: p50 %.2f ms, p99 %.2f ms "
                "(goal under 16.7 ms)\n",
                markers, kFrames, percentile(frames, 0.5), percentile(frames, 0.99));
    return 0;
}
