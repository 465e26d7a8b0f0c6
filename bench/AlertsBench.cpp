// How fast a live incident reaches the operator's screen: with the queue of new incidents open
// (offscreen), 10,000 incidents arrive over the alerts websocket of the local double at 1,000
// messages a second. For each one it takes the time from its arrival on the socket to the change
// of the queue's table model and to the table's next paint, and prints p50 and p99 of both, then
// the time the table takes to lay out and paint its 10,000 rows. A measurement, not a test:
//   build/bench/alerts-bench [count] [per-second]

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
#include <cstdio>

using namespace zt;
using namespace zt::testing;

namespace {

struct Moments
{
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

QString incidentFrame(int i, const QDateTime& start)
{
    const QJsonObject payload{
        {QStringLiteral("id"), QStringLiteral("live-%1").arg(i)},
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

// Notes when each incident's row first appears in the model.
class ModelWatch : public QObject
{
public:
    ModelWatch(IncidentQueueModel& model, QHash<QString, Moments>& moments,
               const QElapsedTimer& clock)
        : m_model(model), m_moments(moments), m_clock(clock)
    {
        connect(&model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex&, int first, int last) {
                    const qint64 now = m_clock.nsecsElapsed();
                    for (int row = first; row <= last && row < m_model.incidentCount(); ++row) {
                        Moments& m = m_moments[m_model.incidentAt(row).id];
                        if (m.arrivedNs >= 0 && m.modelNs < 0) {
                            m.modelNs = now;
                            m_unpainted.append(m_model.incidentAt(row).id);
                        }
                    }
                });
    }

    // Every row changed since the last paint is painted now.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            const qint64 now = m_clock.nsecsElapsed();
            for (const QString& id : std::as_const(m_unpainted))
                m_moments[id].paintedNs = now;
            m_unpainted.clear();
        }
        return false;
    }

private:
    IncidentQueueModel& m_model;
    QHash<QString, Moments>& m_moments;
    const QElapsedTimer& m_clock;
    QStringList m_unpainted;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    const int perSecond = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 1000;

    QElapsedTimer clock;
    clock.start();
    QHash<QString, Moments> moments;
    moments.reserve(count);

    ServiceDouble service;
    FakeDesktop desktop;
    QList<ProviderOverride> overrides = desktop.overrides();
    overrides << consoleAreas().routesOverride()
              << alertsSocketHooksProvider.overrideWith([&](Ref& ref) {
                     auto hooks = std::make_shared<AlertsSocket::Hooks>(
                         consoleAlertsHooks(ref.scope(), consoleAlertsDispatch()));
                     // The arrival: the frame has just been read off the socket and decoded.
                     hooks->dispatch = [&scope = ref.scope(), &moments, &clock,
                                        dispatch = hooks->dispatch](const QJsonObject& message,
                                                                    const QString& key) {
                         const QString id =
                             message.value(u"payload").toObject().value(u"id").toString();
                         if (!id.isEmpty())
                             moments[id].arrivedNs = clock.nsecsElapsed();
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

    // Ten messages every 10 ms is 1,000 a second.
    const int batch = std::max(1, perSecond / 100);
    int sent = 0;
    QTimer pump;
    pump.setTimerType(Qt::PreciseTimer);
    QObject::connect(&pump, &QTimer::timeout, [&] {
        for (int i = 0; i < batch && sent < count; ++i)
            service.service().alerts().push(frames[sent++]);
        if (sent == count)
            pump.stop();
    });
    const qint64 sendStart = clock.nsecsElapsed();
    pump.start(10);
    const auto allPainted = [&] {
        int painted = 0;
        for (const Moments& m : std::as_const(moments))
            painted += m.paintedNs >= 0;
        return painted;
    };
    const QDeadlineTimer deadline(std::chrono::seconds(120));
    while ((sent < count || allPainted() < count) && !deadline.hasExpired()) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        // A paint after the last change lets the last rows count as painted.
        view.table()->viewport()->update();
    }
    const double sendSeconds = double(clock.nsecsElapsed() - sendStart) / 1e9;

    std::vector<qint64> toModel;
    std::vector<qint64> toPaint;
    for (const Moments& m : std::as_const(moments)) {
        if (m.arrivedNs >= 0 && m.modelNs >= 0)
            toModel.push_back(m.modelNs - m.arrivedNs);
        if (m.arrivedNs >= 0 && m.paintedNs >= 0)
            toPaint.push_back(m.paintedNs - m.arrivedNs);
    }

    QElapsedTimer layout;
    layout.start();
    view.table()->doItemsLayout();
    QImage frame(view.table()->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    view.table()->viewport()->render(&frame);
    const double layoutMs = double(layout.nsecsElapsed()) / 1e6;

    std::printf("incidents sent: %d at %d/s in %.1f s; rows in the table: %d\n", sent, perSecond,
                sendSeconds, view.model().incidentCount());
    std::printf("arrival -> model change: p50 %.2f ms, p99 %.2f ms (%zu incidents)\n",
                percentileMs(toModel, 0.5), percentileMs(toModel, 0.99), toModel.size());
    std::printf("arrival -> next paint:   p50 %.2f ms, p99 %.2f ms (%zu incidents)\n",
                percentileMs(toPaint, 0.5), percentileMs(toPaint, 0.99), toPaint.size());
    std::printf("table layout and paint with %d rows: %.2f ms\n", view.model().incidentCount(),
                layoutMs);
    return 0;
}
