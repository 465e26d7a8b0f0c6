// How fast live incidents reach the operator's screen, and how far behind the console falls:
// with the queue of new incidents open (offscreen), the local double sends 10,000 incidents over
// its alerts websocket at 1,000 messages a second. The double runs on a thread of its own with
// its own event loop, so it keeps the rate asked however busy the console's loop is, as a real
// service would. The bench prints how many messages had been sent and applied to the queue's
// model second by second and the lag at the end, then for the first and the last thousand
// incidents the time from sending to the console reading the frame off the socket (the wait in
// the backlog), and from reading it to the change of the table model and to the table's next
// paint (the cost of one message), p50 and p99; last, how often the table was painted and the
// time it takes to lay out and paint all its rows. A measurement, not a test:
//   build/bench/alerts-bench [count] [per-second]

#include "FramePump.h"
#include "ServiceThread.h"
#include "api/live/AlertsProviders.h"
#include "api/session/AuthNotifier.h"
#include "app/router/RouterProviders.h"
#include "areas/monitoring/IncidentQueueNotifiers.h"
#include "areas/monitoring/widgets/IncidentQueueModel.h"
#include "areas/monitoring/widgets/IncidentQueueTable.h"
#include "areas/monitoring/widgets/IncidentQueueView.h"
#include "console/live/ConsoleAlertsHooks.h"
#include "console/widgets/ConsoleAreas.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/FakeDesktop.h"
#include "support/ServiceDouble.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QJsonDocument>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <vector>

using namespace zt;
using namespace zt::testing;

namespace {

// When one incident was sent, read off the socket, shown in the model and painted, on one clock.
struct Moments
{
    qint64 sentNs = -1;
    qint64 arrivedNs = -1;
    qint64 modelNs = -1;
    qint64 paintedNs = -1;
};

double percentileMs(std::vector<qint64> ns, double p)
{
    if (ns.empty())
        return 0;
    std::sort(ns.begin(), ns.end());
    const size_t at = std::min(ns.size() - 1, size_t(p * double(ns.size() - 1) + 0.5));
    return double(ns[at]) / 1e6;
}

const QString kIdPrefix = QStringLiteral("live-");

QString incidentId(int i)
{
    return kIdPrefix + QString::number(i);
}

// The number of a bench incident from its id; -1 for anything else.
int incidentNumber(const QString& id, int count)
{
    if (!id.startsWith(kIdPrefix))
        return -1;
    bool ok = false;
    const int i = QStringView(id).mid(kIdPrefix.size()).toInt(&ok);
    return ok && i >= 0 && i < count ? i : -1;
}

QString incidentFrame(int i, const QDateTime& start)
{
    const QJsonObject payload{
        {QStringLiteral("id"), incidentId(i)},
        {QStringLiteral("status"), QStringLiteral("NEW")},
        {QStringLiteral("createDate"), start.addMSecs(i).toString(Qt::ISODateWithMs)},
        {QStringLiteral("description"), QStringLiteral("Тревожная кнопка")},
        {QStringLiteral("hub"),
         QJsonObject{{QStringLiteral("number"), QString::number(1000 + i % 500)},
                     {QStringLiteral("name"), QStringLiteral("Склад северного района № %1").arg(i)},
                     {QStringLiteral("address"), QStringLiteral("ул. Абая, %1").arg(i % 300)}}},
        {QStringLiteral("events"),
         QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("e-%1").arg(i)},
                                {QStringLiteral("eventCode"), QStringLiteral("ALARM_PANIC")}}}}};
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("type"), QStringLiteral("INCIDENT_CREATED")},
                                  {QStringLiteral("payload"), payload}})
            .toJson(QJsonDocument::Compact));
}

// Notes when each incident's row first appears in the model and when it is first painted.
class ModelWatch : public QObject
{
public:
    ModelWatch(IncidentQueueModel& model, std::vector<Moments>& moments, const QElapsedTimer& clock)
        : m_model(model), m_moments(moments), m_clock(clock)
    {
        connect(&model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex&, int first, int last) {
                    const qint64 now = m_clock.nsecsElapsed();
                    for (int row = first; row <= last && row < m_model.incidentCount(); ++row) {
                        const int i =
                            incidentNumber(m_model.incidentAt(row).id, int(m_moments.size()));
                        if (i < 0)
                            continue;
                        Moments& m = m_moments[size_t(i)];
                        if (m.arrivedNs >= 0 && m.modelNs < 0) {
                            m.modelNs = now;
                            m_unpainted.push_back(i);
                        }
                    }
                });
    }

    int painted() const { return m_painted; }
    int paints() const { return m_paints; }

    // Every row changed since the last paint is painted now.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            const qint64 now = m_clock.nsecsElapsed();
            for (const int i : m_unpainted)
                m_moments[size_t(i)].paintedNs = now;
            m_painted += int(m_unpainted.size());
            m_unpainted.clear();
            ++m_paints;
        }
        return false;
    }

private:
    IncidentQueueModel& m_model;
    std::vector<Moments>& m_moments;
    const QElapsedTimer& m_clock;
    std::vector<int> m_unpainted;
    int m_painted = 0;
    int m_paints = 0;
};

// How many incidents had been sent and applied to the model by a moment, and how long the
// oldest one not yet applied had been waiting then.
struct Progress
{
    int sent = 0;
    int applied = 0;
    double oldestWaitS = 0;
};

Progress progressAt(const std::vector<Moments>& moments, qint64 atNs)
{
    Progress out;
    qint64 oldestSentNs = -1;
    for (const Moments& m : moments) {
        if (m.sentNs < 0 || m.sentNs > atNs)
            continue;
        ++out.sent;
        if (m.modelNs >= 0 && m.modelNs <= atNs)
            ++out.applied;
        else if (oldestSentNs < 0 || m.sentNs < oldestSentNs)
            oldestSentNs = m.sentNs;
    }
    if (oldestSentNs >= 0)
        out.oldestWaitS = double(atNs - oldestSentNs) / 1e9;
    return out;
}

// The three spans of the incidents numbered [from, to), as "p50 p99" columns.
struct Spans
{
    std::vector<qint64> waited;
    std::vector<qint64> toModel;
    std::vector<qint64> toPaint;
};

Spans spansOf(const std::vector<Moments>& moments, int from, int to)
{
    Spans out;
    for (int i = std::max(0, from); i < std::min(to, int(moments.size())); ++i) {
        const Moments& m = moments[size_t(i)];
        if (m.sentNs >= 0 && m.arrivedNs >= 0)
            out.waited.push_back(m.arrivedNs - m.sentNs);
        if (m.arrivedNs >= 0 && m.modelNs >= 0)
            out.toModel.push_back(m.modelNs - m.arrivedNs);
        if (m.arrivedNs >= 0 && m.paintedNs >= 0)
            out.toPaint.push_back(m.paintedNs - m.arrivedNs);
    }
    return out;
}

void printSpanRow(const char* name, const std::vector<qint64>& first,
                  const std::vector<qint64>& last)
{
    std::printf("  %-26s %9.2f %9.2f   %9.2f %9.2f\n", name, percentileMs(first, 0.5),
                percentileMs(first, 0.99), percentileMs(last, 0.5), percentileMs(last, 0.99));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = std::max(1, argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000);
    const int perSecond = std::max(1, argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 1000);

    QElapsedTimer clock;
    clock.start();
    std::vector<Moments> moments(static_cast<size_t>(count));

    bench::ServiceThread serviceThread;
    ServiceDouble& service = serviceThread.service();
    FakeDesktop desktop;
    QList<ProviderOverride> overrides = desktop.overrides();
    overrides << consoleAreas().routesOverride()
              << alertsSocketHooksProvider.overrideWith([&](Ref& ref) {
                     auto hooks = std::make_shared<AlertsSocket::Hooks>(
                         consoleAlertsHooks(ref.scope(), consoleAlertsDispatch()));
                     // The arrival: the frame has just been read off the socket and decoded.
                     hooks->dispatch = [&moments, &clock, count, dispatch = hooks->dispatch](
                                           const QJsonObject& message, const QString& key) {
                         const int i = incidentNumber(
                             message.value(u"payload").toObject().value(u"id").toString(), count);
                         if (i >= 0)
                             moments[size_t(i)].arrivedNs = clock.nsecsElapsed();
                         dispatch(message, key);
                     };
                     return hooks;
                 });
    std::unique_ptr<ProviderScope> scope = service.start(overrides);
    if (!await(scope->notifier(authProvider).signIn(kOperator, "operator", false))) {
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
    // Past the hold-off after the open, so that every incident alarms as it would at work.
    desktop.time->advanceMs(10000);

    IncidentQueueView view(*scope, [] {});
    view.resize(1280, 760);
    view.show();
    await(scope->notifier(incidentQueueProvider).reloadNewIncidents());
    QApplication::processEvents();
    ModelWatch watch(view.model(), moments, clock);
    view.table()->viewport()->installEventFilter(&watch);

    const QDateTime start = QDateTime::currentDateTimeUtc();
    QStringList frames;
    frames.reserve(count);
    for (int i = 0; i < count; ++i)
        frames.append(incidentFrame(i, start));

    std::unique_ptr<bench::FramePump> pump;
    dev::AlertsChannel& alerts = service.service().alerts();
    serviceThread.run([&] {
        pump = std::make_unique<bench::FramePump>(int(frames.size()), perSecond, clock, [&](int i) {
            alerts.push(frames[i]);
            moments[size_t(i)].sentNs = clock.nsecsElapsed();
        });
        pump->start();
    });
    const QDeadlineTimer deadline(std::chrono::seconds(300));
    while ((pump->sent() < count || watch.painted() < count) && !deadline.hasExpired()) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        // A paint after the last change lets the last rows count as painted.
        view.table()->viewport()->update();
    }
    const int sent = pump->sent();
    const int paints = watch.paints();
    serviceThread.run([&] { pump.reset(); });

    const qint64 sendStartNs = moments.front().sentNs;
    qint64 lastSentNs = sendStartNs;
    qint64 lastAppliedNs = -1;
    int applied = 0;
    for (const Moments& m : std::as_const(moments)) {
        lastSentNs = std::max(lastSentNs, m.sentNs);
        if (m.modelNs >= 0) {
            ++applied;
            lastAppliedNs = std::max(lastAppliedNs, m.modelNs);
        }
    }
    const auto secondsFromStart = [&](qint64 ns) { return double(ns - sendStartNs) / 1e9; };

    QElapsedTimer layout;
    layout.start();
    view.table()->doItemsLayout();
    QImage frame(view.table()->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    view.table()->viewport()->render(&frame);
    const double layoutMs = double(layout.nsecsElapsed()) / 1e6;

    std::printf("%d incidents asked at %d/s (%.1f s of traffic)\n", count, perSecond,
                double(count) / perSecond);
    std::printf("sent by the double: %d in %.1f s; applied to the model: %d, the last at %.1f s; "
                "rows in the table: %d\n",
                sent, secondsFromStart(lastSentNs), applied,
                lastAppliedNs < 0 ? 0.0 : secondsFromStart(lastAppliedNs),
                view.model().incidentCount());

    // Ten lines while the traffic lasts and ten while the console catches up, a second apart at
    // the least, so that a long run stays readable.
    const qint64 endNs = std::max(lastSentNs, lastAppliedNs);
    const qint64 secondNs = 1'000'000'000;
    const auto stepOver = [&](qint64 spanNs) {
        return std::max<qint64>(secondNs, (spanNs / 10 + secondNs - 1) / secondNs * secondNs);
    };
    std::vector<qint64> samples;
    for (qint64 at = sendStartNs + secondNs; at + secondNs / 2 < lastSentNs;
         at += stepOver(lastSentNs - sendStartNs))
        samples.push_back(at);
    samples.push_back(lastSentNs);
    for (qint64 at = lastSentNs + stepOver(endNs - lastSentNs); at < endNs;
         at += stepOver(endNs - lastSentNs))
        samples.push_back(at);
    if (endNs > lastSentNs)
        samples.push_back(endNs);
    std::printf("\n  %8s %8s %8s %8s %14s\n", "at s", "sent", "applied", "behind",
                "oldest waits s");
    for (const qint64 at : samples) {
        const Progress p = progressAt(moments, at);
        std::printf("  %8.1f %8d %8d %8d %14.2f\n", secondsFromStart(at), p.sent, p.applied,
                    p.sent - p.applied, p.oldestWaitS);
    }
    const Progress atLastSend = progressAt(moments, lastSentNs);
    std::printf("\nwhen the last was sent: %d applied, %d behind, the oldest waiting %.2f s; the "
                "console caught up %.2f s later\n",
                atLastSend.applied, atLastSend.sent - atLastSend.applied, atLastSend.oldestWaitS,
                lastAppliedNs < 0 ? 0.0 : double(lastAppliedNs - lastSentNs) / 1e9);

    const int edge = std::min(1000, count);
    const Spans first = spansOf(moments, 0, edge);
    const Spans last = spansOf(moments, count - edge, count);
    std::printf("\ncost per message, ms      first %5d incidents   last %5d incidents\n", edge,
                edge);
    std::printf("  %-26s %9s %9s   %9s %9s\n", "", "p50", "p99", "p50", "p99");
    printSpanRow("sent -> read off socket", first.waited, last.waited);
    printSpanRow("socket -> model change", first.toModel, last.toModel);
    printSpanRow("socket -> next paint", first.toPaint, last.toPaint);
    std::printf("  (%zu of the first and %zu of the last reached the model, %zu and %zu a paint)\n",
                first.toModel.size(), last.toModel.size(), first.toPaint.size(),
                last.toPaint.size());

    std::printf("\nthe table was painted %d times, %.1f per incident\n", paints,
                double(paints) / count);
    std::printf("table layout and paint with %d rows: %.2f ms\n", view.model().incidentCount(),
                layoutMs);
    if (deadline.hasExpired())
        std::printf("gave up waiting after 300 s: the figures cover what arrived by then\n");
    return 0;
}
