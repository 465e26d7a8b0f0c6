// What the photo grids cost with 500 photos served by the double (on a thread of its own):
//   build/bench/photo-grid-bench
// For the object card's photos tab and for the incident's layouts gallery, at 1280×800
// offscreen: the time from the grid's creation until every tile of the first screen shows its
// picture (or its failure), how many pictures were asked for by then, and the frame time while
// the grid scrolls down a screen at a time (median and worst).
#include "Median.h"
#include "ServiceThread.h"
#include "areas/monitoring/widgets/IncidentLayoutsGallery.h"
#include "areas/monitoring/widgets/PhotoThumbnail.h"
#include "areas/objects/MonitoredObjectJson.h"
#include "areas/objects/widgets/photos/ObjectPhotosPanel.h"
#include "areas/objects/widgets/tiles/ObjectPhotoTile.h"
#include "areas/objects/widgets/tiles/PhotoImage.h"
#include "devserver/DemoObjectPhotos.h"
#include "kit/components/LazyTileGrid.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QJsonArray>
#include <QtCore/QLoggingCategory>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zt;
using namespace zt::testing;

namespace {

constexpr int kPhotos = 500;

double msSince(const QElapsedTimer& timer)
{
    // Dividing nanoseconds keeps the fraction of a millisecond, which elapsed() would cut off.
    return double(timer.nsecsElapsed()) / 1e6;
}

// Every tile that the viewport shows has left its waiting state.
template <class Tile, class Loaded>
bool firstScreenLoaded(const QList<Tile*>& tiles, QWidget* viewport, Loaded loaded)
{
    // Stays false until some tile is in view, so a grid that has made no tiles yet counts as not
    // loaded and the caller goes on waiting.
    bool any = false;
    for (Tile* tile : tiles) {
        // The tile's rectangle in the viewport's coordinates, which needs the viewport to be an
        // ancestor of the tile. A tile that is only partly visible still counts as shown.
        const QRect shown(tile->mapTo(viewport, QPoint(0, 0)), tile->size());
        if (!shown.intersects(viewport->rect()))
            continue;
        any = true;
        if (!loaded(tile))
            return false;
    }
    return any;
}

// Moves down by a quarter of the viewport per frame and stops at the end of the range or after 200
// frames. With a viewport 800 high and a maximum of 1000 the positions are 0, 200, 400, 600, 800
// and 1000, six frames.
void scrollFrames(const char* what, QScrollArea* scroll)
{
    std::vector<double> frames;
    QScrollBar* bar = scroll->verticalScrollBar();
    const int step = std::max(1, scroll->viewport()->height() / 4);
    // The maximum is read again on each turn, so a range that changes while scrolling is followed.
    for (int at = 0; at <= bar->maximum() && frames.size() < 200; at += step) {
        QElapsedTimer timer;
        timer.start();
        bar->setValue(at);
        // repaint() paints at once instead of queueing an update; the events run afterwards so
        // that work queued by the scroll is charged to the same frame.
        scroll->viewport()->repaint();
        QApplication::processEvents();
        frames.push_back(msSince(timer));
    }
    // Both figures below need at least one frame: the median indexes into the values and
    // max_element's result is dereferenced.
    if (frames.empty())
        return;
    std::printf("  %s: scroll frame median %.2f ms, worst %.2f ms over %zu frames\n", what,
                bench::median(frames), *std::max_element(frames.begin(), frames.end()),
                frames.size());
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Set before the service is started and used, so that writing info and debug lines does not
    // add to the timings.
    QLoggingCategory::setFilterRules(QStringLiteral("zt.*.info=false\nzt.*.debug=false"));
    bench::ServiceThread serviceThread;
    ServiceDouble& service = serviceThread.service();
    QJsonArray records;
    serviceThread.run([&] {
        service.server().setRecordRequests(false);
        auto& photos = service.service().area<dev::DemoObjectPhotos>();
        // The number added to the last argument gives each photo a different value there. Types go
        // by the remainder of three, which makes 167 records SCHEME and 333 ROOM.
        for (int i = 0; i < kPhotos; ++i) {
            const QString name = QStringLiteral("bench-") + QString::number(i);
            photos.addPhoto(name, 1600, 1200, 0x204060 + quint32(i));
            records.append(QJsonObject{{"url", dev::DemoObjectPhotos::photoAddress(name)},
                                       {"type", i % 3 == 0 ? "SCHEME" : "ROOM"},
                                       {"name", name}});
        }
        // The n-1 in this path matches the id of the device row given to the photos panel below;
        // the two have to change together.
        photos.setList(QStringLiteral("noda/n-1/photos"), records, false);
    });
    std::unique_ptr<ProviderScope> scope = service.start();
    service.signIn(*scope, kOperator);

    std::printf("photo-grid-bench: %d photos of 1600×1200 at 1280×800\n", kPhotos);
    {
        QWidget window;
        window.resize(1280, 800);
        window.show();
        // Started before the panel is constructed, so building the widgets counts towards the
        // first screen as well as fetching the pictures.
        QElapsedTimer timer;
        timer.start();
        auto* panel = new ObjectPhotosPanel(
            *scope, parseNodaDeviceRow(QJsonObject{{"id", "n-1"}, {"nodaDeviceId", "n-1"}}),
            &window);
        panel->resize(window.size());
        panel->show();
        // Found by object name: the string must equal the name the panel gives its scroll area, or
        // findChild returns null and the lines below dereference it.
        auto* scroll = panel->findChild<QScrollArea*>(QStringLiteral("objectPhotosScroll"));
        // Any state other than loading ends the wait for a tile, so a failed picture does not hold
        // up the measurement. Running out of the 120,000 ms is only reported as NOT painted; the
        // scrolling is still measured.
        const bool painted = awaitUntil(
            [&] {
                return firstScreenLoaded(
                    panel->tiles(), scroll->viewport(), [](ObjectPhotoTile* tile) {
                        return tile->image()->showing() != PhotoImage::Showing::loading;
                    });
            },
            120000);
        std::printf("  photos tab: first screen of tiles %s in %.1f ms (%lld of %d tiles made)\n",
                    painted ? "painted" : "NOT painted", msSince(timer),
                    qlonglong(panel->tiles().size()), kPhotos);
        scrollFrames("photos tab", scroll);
        // The scroll area is a descendant of the panel and goes with it, so scroll must not be
        // used after this. Deleting it here also ends the panel before the gallery is measured.
        delete panel;
    }
    {
        QList<QJsonObject> photos;
        // The const view keeps the loop from detaching the shared array.
        for (const QJsonValue& record : std::as_const(records))
            photos.append(record.toObject());
        QWidget window;
        window.resize(1280, 800);
        window.show();
        QElapsedTimer timer;
        timer.start();
        // Unlike the panel, the gallery is handed the records directly. They are the same 500 that
        // were registered as the device's list, so both grids show the same photos.
        auto* gallery = new IncidentLayoutsGallery(*scope, photos, &window);
        gallery->resize(window.size());
        gallery->show();
        QScrollArea* scroll = gallery->grid();
        // The same wait as for the photos tab, except that here the thumbnail itself holds the
        // loading state.
        const bool painted = awaitUntil(
            [&] {
                return firstScreenLoaded(
                    gallery->thumbnails(), scroll->viewport(), [](PhotoThumbnail* tile) {
                        return tile->showing() != PhotoThumbnail::Showing::loading;
                    });
            },
            120000);
        std::printf("  gallery: first screen of tiles %s in %.1f ms (%lld of %d tiles made)\n",
                    painted ? "painted" : "NOT painted", msSince(timer),
                    qlonglong(gallery->thumbnails().size()), kPhotos);
        scrollFrames("gallery", scroll);
        delete gallery;
    }
    return 0;
}
