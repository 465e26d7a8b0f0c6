// What drawing the console through the UI-scale host costs: the whole console in its window at
// 1366x768 (offscreen), signed in on the double, on the monitoring page with a queue of 300 new
// incidents and one of them picked, so that the middle panel, its map and the side panel show
// too. For the console drawn without the host and through it at 0.67, 1.0 and 1.5, the bench
// times 200 full repaints of the window, then 200 wheel steps of the queue up and down, each from
// the wheel to the step painted. The double runs on a thread of its own, so its work is not
// counted as the console's. A measurement, not a test:
//   build/bench/ui-scale-bench [frames]
#include "ServiceThread.h"
#include "api/ApiClients.h"
#include "api/config/ServiceConfig.h"
#include "app/UiScaleNotifier.h"
#include "app/banners/BannerNotifier.h"
#include "app/router/RouterProviders.h"
#include "areas/monitoring/IncidentQueueNotifiers.h"
#include "areas/monitoring/widgets/IncidentQueueModel.h"
#include "areas/monitoring/widgets/IncidentQueueTable.h"
#include "areas/monitoring/widgets/IncidentQueueView.h"
#include "areas/monitoring/widgets/MonitoringScreen.h"
#include "console/live/ConsoleAlertsHooks.h"
#include "console/widgets/ConsoleApp.h"
#include "console/widgets/ConsoleAreas.h"
#include "console/widgets/NavigationShell.h"
#include "console/widgets/UiScaleHost.h"
#include "devserver/DemoIncidents.h"
#include "devserver/DemoMapTiles.h"
#include "devserver/DemoService.h"
#include "kit/map/MapTileSource.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/FakeDesktop.h"

#include <QtCore/QElapsedTimer>
#include <QtGui/QWheelEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

using namespace zt;
using namespace zt::testing;

namespace {

constexpr int kIncidents = 300;

double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[size_t(share * double(values.size() - 1) + 0.5)];
}

void printSpread(const char* name, const std::vector<double>& ms)
{
    std::printf("  %-28s %4zu  p50 %6.2f  p99 %6.2f ms\n", name, ms.size(), percentile(ms, 0.5),
                percentile(ms, 0.99));
}

IncidentQueueView* queueOf(QWidget* console)
{
    auto* app = dynamic_cast<ConsoleApp*>(console);
    auto* shell = app ? dynamic_cast<NavigationShell*>(app->currentPage()) : nullptr;
    auto* screen = shell ? dynamic_cast<MonitoringScreen*>(shell->page()) : nullptr;
    return screen ? dynamic_cast<IncidentQueueView*>(screen->page()) : nullptr;
}

struct Spreads
{
    std::vector<double> repaints;
    std::vector<double> wheelSteps;
};

// The console in its window, drawn through the host at the step or, without one, as it is.
std::optional<Spreads> measure(ProviderScope& scope, std::optional<double> step, int frames)
{
    QMainWindow window;
    window.resize(1366, 768);
    auto* console = new ConsoleApp(scope);
    if (step) {
        scope.notifier(uiScaleProvider).setScale(*step);
        window.setCentralWidget(new UiScaleHost(scope, console));
    } else {
        window.setCentralWidget(console);
    }
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return std::nullopt;
    scope.read(routerProvider).go(QStringLiteral("/monitoring?tab=incidents"));
    const auto listed = [&] { return scope.read(incidentQueueProvider); };
    if (!awaitUntil(
            [&] { return queueOf(console) && !listed().items.isEmpty() && !listed().busy(); })) {
        std::fprintf(stderr, "the queue did not fill\n");
        return std::nullopt;
    }
    // Every page of the queue, as scrolling to its end would load them.
    while (listed().hasNext)
        if (!await(scope.notifier(incidentQueueProvider).loadMoreNewIncidents()))
            break;
    IncidentQueueView* queue = queueOf(console);
    if (queue->model().incidentCount() < kIncidents) {
        std::fprintf(stderr, "the queue holds %d incidents, not %d\n",
                     queue->model().incidentCount(), kIncidents);
        return std::nullopt;
    }
    IncidentQueueTable& table = *queue->table();
    const QModelIndex first = table.model()->index(0, IncidentQueueModel::objectColumn);
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(first).center());
    if (!awaitUntil([&] { return queue->incidentPanel() != nullptr; })) {
        std::fprintf(stderr, "the picked incident did not open\n");
        return std::nullopt;
    }
    // The map's tiles in, the banners gone, nothing else running.
    QTest::qWait(1500);
    for (const AppBanner& banner : scope.read(bannerProvider).items)
        scope.notifier(bannerProvider).dismiss(banner.id);
    QTest::qWait(300);

    // The whole window asked to paint again, timed until it has: through the host, its view
    // draws the scene and the scene the tree; without it, the tree paints itself.
    auto* host = dynamic_cast<UiScaleHost*>(window.centralWidget());
    QWidget* drawn = host ? host->viewport() : console;
    Spreads spreads;
    for (int i = 0; i < frames; ++i) {
        QElapsedTimer frame;
        frame.start();
        drawn->update();
        QApplication::processEvents();
        spreads.repaints.push_back(double(frame.nsecsElapsed()) / 1e6);
    }
    QWidget& viewport = *table.viewport();
    QScrollBar& bar = *table.verticalScrollBar();
    const QPointF at(viewport.width() / 2.0, viewport.height() / 2.0);
    int down = 1;
    for (int i = 0; i < frames; ++i) {
        if (bar.value() == bar.maximum())
            down = -1;
        else if (bar.value() == bar.minimum())
            down = 1;
        QElapsedTimer frame;
        frame.start();
        QWheelEvent wheel(at, viewport.mapToGlobal(at), {}, QPoint(0, -120 * down), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&viewport, &wheel);
        // The step is painted as the window's next update.
        QApplication::processEvents();
        spreads.wheelSteps.push_back(double(frame.nsecsElapsed()) / 1e6);
    }
    delete window.takeCentralWidget();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return spreads;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 200;

    bench::ServiceThread serviceThread;
    ServiceDouble& service = serviceThread.service();
    serviceThread.run([&] {
        dev::DemoIncidents& incidents = service.service().incidents();
        const QJsonObject model = *incidents.incident(QStringLiteral("inc-2"));
        for (int i = 0; i < kIncidents; ++i) {
            QJsonObject copy = model;
            copy.insert(QStringLiteral("id"), QStringLiteral("bench-%1").arg(i));
            incidents.addIncident(copy);
        }
    });

    // The map's tiles from the double's own tile server, over its HTTPS.
    QUrl tiles = service.address();
    tiles.setPath(QLatin1String(dev::DemoMapTiles::kPath));
    FakeDesktop desktop;
    QList<ProviderOverride> overrides = desktop.overrides();
    overrides
        << consoleAlertsHooksOverride(consoleAlertsDispatch()) << consoleAreas().routesOverride()
        << mapTileSourceProvider.overrideWith([tiles](Ref& ref) {
               auto source = std::make_shared<MapTileSource>(buildMapTileSource(
                   serviceTransportOptions(ref.read(serviceConfigProvider)).extraCaCertificates));
               source->urlTemplate = tiles.toString() + QStringLiteral("{z}/{x}/{y}.png");
               source->cacheFolder.clear();
               return source;
           });
    std::unique_ptr<ProviderScope> scope = service.start(overrides);
    service.signIn(*scope, kOperator);

    std::printf("the monitoring page at 1366x768 with %d new incidents and one picked; ms a "
                "frame\n",
                kIncidents);
    const std::vector<std::pair<const char*, std::optional<double>>> rows{
        {"without the host", std::nullopt},
        {"through the host at 0.67", 0.67},
        {"through the host at 1.0", 1.0},
        {"through the host at 1.5", 1.5},
    };
    for (const auto& [name, step] : rows) {
        const std::optional<Spreads> spreads = measure(*scope, step, frames);
        if (!spreads)
            return 1;
        std::printf("%s\n", name);
        printSpread("full repaint of the window", spreads->repaints);
        printSpread("queue wheel step, painted", spreads->wheelSteps);
    }
    return 0;
}
