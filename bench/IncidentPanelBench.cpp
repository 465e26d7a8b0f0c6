// How long an operator waits for an incident picked in work: the monitoring screen on the tab of
// incidents in work (offscreen, 1366x768), signed in on the double with 1,000 incidents in work,
// all pages of the list loaded, and one object whose history holds 5,000 events. The bench
// clicks 50 incidents one after another, the busy object's incident and another by turns, and
// times each from the click to the moment both panels have been painted with its content: the
// middle panel's timeline filled from the service and the side panel's responder cards. The
// double runs on a thread of its own, so its work is not counted as the console's. Then it
// scrolls the timeline from top to bottom a wheel step at a time, as the service fills it and
// with all 5,000 events in it, and prints the frame time. Goals: under 100 ms a pick, one frame
// (16.7 ms) a step. A measurement, not a test:
//   build/bench/incident-panel-bench
#include "ServiceThread.h"
#include "api/ApiClients.h"
#include "api/config/ServiceConfig.h"
#include "api/live/AlertsProviders.h"
#include "app/router/RouterProviders.h"
#include "areas/monitoring/IncidentQueueNotifiers.h"
#include "areas/monitoring/widgets/EventHistoryList.h"
#include "areas/monitoring/widgets/EventHistoryModel.h"
#include "areas/monitoring/widgets/EventHistoryView.h"
#include "areas/monitoring/widgets/InWorkIncidentPanel.h"
#include "areas/monitoring/widgets/InWorkIncidentsView.h"
#include "areas/monitoring/widgets/IncidentObjectEventsView.h"
#include "areas/monitoring/widgets/IncidentQueueModel.h"
#include "areas/monitoring/widgets/IncidentQueueTable.h"
#include "areas/monitoring/widgets/IncidentResponderCard.h"
#include "areas/monitoring/widgets/IncidentSidePanel.h"
#include "areas/monitoring/widgets/MonitoringScreen.h"
#include "console/live/ConsoleAlertsHooks.h"
#include "console/widgets/ConsoleAreas.h"
#include "devserver/DemoIncidents.h"
#include "devserver/DemoMapTiles.h"
#include "devserver/DemoObjectEvents.h"
#include "devserver/DemoService.h"
#include "kit/map/MapTileSource.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/FakeDesktop.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QJsonArray>
#include <QtCore/QTimer>
#include <QtGui/QWheelEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zt;
using namespace zt::testing;

namespace {

constexpr int kIncidents = 1000;
constexpr int kBusyEvents = 5000;
constexpr int kSelections = 50;
// The hubs the other incidents belong to, each with a few events a day.
constexpr int kQuietHubs = 20;
// The busy incident sits in the middle of the list, so that its row is there only once every
// page is loaded.
constexpr int kBusyIncident = kIncidents / 2;
constexpr int kPickTimeoutMs = 5000;
const QString kBusyHub = QStringLiteral("h-busy");

double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[size_t(share * double(values.size() - 1) + 0.5)];
}

QString incidentId(int i)
{
    return QStringLiteral("w-%1").arg(i);
}

QString hubOf(int i)
{
    return i == kBusyIncident ? kBusyHub : QStringLiteral("h-q%1").arg(i % kQuietHubs);
}

// An alarm of a hub's object as the service lists it in work: the hub brings its contact
// persons and teams, and its place, which the middle panel shows on a map.
QJsonObject inWorkIncident(int i, const QDateTime& now)
{
    const QString at = now.addSecs(-60 * i).toString(Qt::ISODate);
    const QJsonArray contacts{
        QJsonObject{{"id", QStringLiteral("c-%1-1").arg(i)},
                    {"firstName", "Ерлан"},
                    {"lastName", "Жумабеков"},
                    {"phones", QJsonArray{"+7 701 555 01 01"}},
                    {"email", "erlan@bank.test"}},
        QJsonObject{{"id", QStringLiteral("c-%1-2").arg(i)},
                    {"firstName", "Мария"},
                    {"lastName", "Ким"},
                    {"phones", QJsonArray{"+7 701 555 01 02", "+7 727 244 01 02"}}},
        QJsonObject{{"id", QStringLiteral("c-%1-3").arg(i)},
                    {"name", "Дежурный охранник"},
                    {"phone", "+7 727 244 01 00"}}};
    const QJsonArray teams{QJsonObject{{"id", "team-1"},
                                       {"callSign", "Беркут-1"},
                                       {"name", "ГБР «Беркут»"},
                                       {"phones", QJsonArray{"+7 727 300 00 01"}},
                                       {"employeeName", "Серик Оспанов"}}};
    return QJsonObject{
        {"id", incidentId(i)},
        {"createDate", at},
        {"description", "Тревожная кнопка"},
        {"alarmLevel", "HIGH"},
        {"events", QJsonArray{QJsonObject{{"eventCode", "ALARM_PANIC"}, {"occurredAt", at}}}},
        {"hub", QJsonObject{{"hubId", hubOf(i)},
                            {"hubNumber", QString::number(1000 + i)},
                            {"facilityName", QStringLiteral("Склад северного района № %1").arg(i)},
                            {"address", QStringLiteral("ул. Абая, %1").arg(i % 300)},
                            {"contacts", contacts},
                            {"groups", teams},
                            {"latitude", 43.2 + 0.0001 * (i % 500)},
                            {"longitude", 76.85 + 0.0001 * (i % 700)}}}};
}

// When the panels were first painted showing the incident expected: the middle panel's
// timeline with its rows, the side panel with its cards. A paint is timed to its end.
class PanelPaints : public QObject
{
public:
    PanelPaints(InWorkIncidentsView& view, const QElapsedTimer& clock)
        : m_view(view), m_clock(clock)
    {
    }

    void expect(const QString& id)
    {
        m_id = id;
        m_middleNs = -1;
        m_sideNs = -1;
    }

    bool done() const { return m_middleNs >= 0 && m_sideNs >= 0; }
    qint64 doneNs() const { return std::max(m_middleNs, m_sideNs); }
    int timelinePaints() const { return m_timelinePaints; }

    // The timeline of the incident shown, once its rows are in.
    EventHistoryView* timeline() const
    {
        InWorkIncidentPanel* panel = m_view.incidentPanel();
        if (!panel || panel->incident().id != m_id)
            return nullptr;
        auto* history = dynamic_cast<EventHistoryView*>(panel->objectEventsView()->content());
        return history && history->model()->rowCount() > 0 ? history : nullptr;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || m_inPaint || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        EventHistoryView* history = timeline();
        const bool timelinePaint = history && widget == history->list()->viewport();
        m_timelinePaints += timelinePaint ? 1 : 0;
        const bool middle = m_middleNs < 0 && timelinePaint;
        const bool side = m_sideNs < 0 && showsCards(widget);
        if (!middle && !side)
            return false;
        m_inPaint = true;
        QCoreApplication::sendEvent(widget, event);
        m_inPaint = false;
        const qint64 now = m_clock.nsecsElapsed();
        if (middle)
            m_middleNs = now;
        if (side)
            m_sideNs = now;
        return true;
    }

private:
    bool showsCards(QWidget* widget) const
    {
        IncidentSidePanel* side = m_view.sidePanel();
        if (!side->incident() || side->incident()->id != m_id)
            return false;
        const QList<IncidentResponderCard*> cards = side->cards();
        return std::any_of(cards.cbegin(), cards.cend(), [widget](IncidentResponderCard* card) {
            return card == widget || card->isAncestorOf(widget);
        });
    }

    InWorkIncidentsView& m_view;
    const QElapsedTimer& m_clock;
    QString m_id;
    qint64 m_middleNs = -1;
    qint64 m_sideNs = -1;
    int m_timelinePaints = 0;
    bool m_inPaint = false;
};

// Runs the loop, sleeping while nothing happens, until done() holds or the time is up.
template <class Done> bool runUntil(Done done, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    QTimer wake;
    wake.start(20);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return done();
}

// Counts the paints a widget receives.
class PaintCount : public QObject
{
public:
    int paints = 0;

    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// The frame time of one wheel step after another down the list, until its end; paints says how
// many of the steps the list painted.
std::vector<double> scrollDown(EventHistoryList& list, int& paints)
{
    QScrollBar& bar = *list.verticalScrollBar();
    // Every row laid out first: the list lays them out in batches after it is filled.
    int range = -1;
    runUntil(
        [&] {
            const bool settled = bar.maximum() == range;
            range = bar.maximum();
            QTest::qWait(100);
            return settled;
        },
        30000);
    bar.setValue(0);
    QApplication::processEvents();
    std::vector<double> frames;
    QWidget& viewport = *list.viewport();
    PaintCount count;
    viewport.installEventFilter(&count);
    const QPointF at(viewport.width() / 2.0, viewport.height() / 2.0);
    while (bar.value() < bar.maximum()) {
        QElapsedTimer frame;
        frame.start();
        QWheelEvent wheel(at, viewport.mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&viewport, &wheel);
        // The step is painted as the window's next update.
        QApplication::processEvents();
        frames.push_back(double(frame.nsecsElapsed()) / 1e6);
    }
    viewport.removeEventFilter(&count);
    paints = count.paints;
    return frames;
}

void printSpread(const char* name, const std::vector<double>& ms, double goalMs)
{
    const double p99 = percentile(ms, 0.99);
    const double max = ms.empty() ? 0 : *std::max_element(ms.cbegin(), ms.cend());
    std::printf("  %-36s %4zu  p50 %7.2f  p99 %7.2f  max %7.2f ms  (goal under %.1f ms: %s)\n",
                name, ms.size(), percentile(ms, 0.5), p99, max, goalMs,
                max < goalMs   ? "met"
                : p99 < goalMs ? "met at p99, not at max"
                               : "missed");
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QElapsedTimer clock;
    clock.start();

    bench::ServiceThread serviceThread;
    ServiceDouble& service = serviceThread.service();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QJsonArray busyEvents;
    serviceThread.run([&] {
        dev::DemoService& double_ = service.service();
        // One event every four minutes: all 5,000 fall inside the timeline's two weeks.
        busyEvents = dev::DemoObjectEvents::steadyEvents(QStringLiteral("busy-"), now, kBusyEvents,
                                                         std::chrono::minutes(4));
        auto& events = double_.area<dev::DemoObjectEvents>();
        events.setHubEvents(kBusyHub, busyEvents);
        for (int hub = 0; hub < kQuietHubs; ++hub)
            events.setHubEvents(
                QStringLiteral("h-q%1").arg(hub),
                dev::DemoObjectEvents::demoEvents(QStringLiteral("q%1-").arg(hub), now));
        for (int i = 0; i < kIncidents; ++i)
            double_.incidents().addInWorkIncident(inWorkIncident(i, now));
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
    scope->read(routerProvider).go(QStringLiteral("/monitoring?tab=active"));
    QWidget window;
    window.resize(1366, 768);
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    auto* screen = new MonitoringScreen(*scope);
    column->addWidget(screen);
    window.show();
    scope->read(alertsSocketProvider).connectAlertsIfAllowed();

    auto* view = dynamic_cast<InWorkIncidentsView*>(screen->page());
    if (!view) {
        std::fprintf(stderr, "the monitoring screen does not show the incidents in work\n");
        return 1;
    }
    // Every page of the list, as scrolling to its end would load them.
    auto& inWork = scope->notifier(inWorkIncidentsProvider);
    const auto listed = [&] { return scope->read(inWorkIncidentsProvider); };
    awaitUntil([&] { return !listed().items.isEmpty() && !listed().busy(); });
    QElapsedTimer loading;
    loading.start();
    while (listed().hasNext && !listed().items.isEmpty())
        if (!await(inWork.loadMoreInWorkIncidents()))
            break;
    if (view->model().incidentCount() != kIncidents) {
        std::fprintf(stderr, "the list in work holds %d incidents, not %d\n",
                     view->model().incidentCount(), kIncidents);
        return 1;
    }
    std::printf("%d incidents in work, all %d pages loaded in %.0f ms; the busy object's history "
                "holds %d events\n",
                kIncidents, (kIncidents + 19) / 20, double(loading.elapsed()), kBusyEvents);

    PanelPaints paints(*view, clock);
    app.installEventFilter(&paints);
    IncidentQueueTable& table = *view->table();
    std::vector<double> busyPicks;
    std::vector<double> otherPicks;
    int busyRows = 0;
    int otherRows = 0;
    for (int pick = 0; pick < kSelections; ++pick) {
        // The busy incident last, so that its timeline is the one scrolled after.
        const int i = pick % 2 == 1 ? kBusyIncident : (pick * 97 + 13) % kIncidents;
        const QString id = incidentId(i);
        const QModelIndex cell =
            view->model().index(view->model().rowOf(id), IncidentQueueModel::objectColumn);
        table.scrollTo(cell);
        // Whatever the last pick left running ends before the click.
        QTest::qWait(150);
        paints.expect(id);
        const qint64 clickNs = clock.nsecsElapsed();
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(cell).center());
        if (!runUntil([&] { return paints.done(); }, kPickTimeoutMs)) {
            std::fprintf(stderr, "pick %d (%s): the panels were not painted with it in %d ms\n",
                         pick, qPrintable(id), kPickTimeoutMs);
            return 1;
        }
        const double ms = double(paints.doneNs() - clickNs) / 1e6;
        if (i == kBusyIncident) {
            busyPicks.push_back(ms);
            busyRows = paints.timeline()->model()->rowCount();
        } else {
            otherPicks.push_back(ms);
            otherRows += paints.timeline()->model()->rowCount();
        }
    }
    std::vector<double> allPicks = busyPicks;
    allPicks.insert(allPicks.end(), otherPicks.cbegin(), otherPicks.cend());
    std::printf("\nclick -> both panels painted with the incident's content, ms\n");
    printSpread("all picks", allPicks, 100);
    printSpread("the busy object's incident", busyPicks, 100);
    printSpread("the others", otherPicks, 100);
    std::printf("  the busy object's timeline shows %d rows (days and events) of the %d events "
                "it holds, as the console asks for its latest page; the others' %d on average\n",
                busyRows, kBusyEvents, otherRows / std::max(1, int(otherPicks.size())));

    // The busy incident is the last one picked; its timeline as the service filled it, then with
    // all its events.
    EventHistoryView* history = paints.timeline();
    app.removeEventFilter(&paints);
    std::printf("\nscrolling the busy object's timeline top to bottom, a wheel step (%d px) at a "
                "time, ms a frame\n",
                3 * history->list()->verticalScrollBar()->singleStep());
    int paintsDone = 0;
    const std::vector<double> served = scrollDown(*history->list(), paintsDone);
    char name[80];
    std::snprintf(name, sizeof name, "as served (%d rows)", history->model()->rowCount());
    printSpread(name, served, 16.7);
    std::printf("  (%d paints for %zu steps)\n", paintsDone, served.size());
    QList<QJsonObject> all;
    for (const QJsonValue& event : std::as_const(busyEvents))
        all.append(event.toObject());
    QElapsedTimer filling;
    filling.start();
    history->setEvents(all, {}, now);
    QApplication::processEvents();
    const double fillMs = double(filling.nsecsElapsed()) / 1e6;
    const std::vector<double> full = scrollDown(*history->list(), paintsDone);
    std::snprintf(name, sizeof name, "all %d events (%d rows)", kBusyEvents,
                  history->model()->rowCount());
    printSpread(name, full, 16.7);
    std::printf("  (%d paints for %zu steps; the %d events put in and first painted in %.1f ms)\n",
                paintsDone, full.size(), kBusyEvents, fillMs);

    delete screen;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
