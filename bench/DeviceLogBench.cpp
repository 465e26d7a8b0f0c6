// What the object card's "Events" tab computes on every build; a measurement, not a test:
//   build/bench/device-log-bench [rounds]
// A page of 50 rows and 200 live events on each of 20 devices (the most the live state keeps).
// As medians of the rounds: the visible rows and day groups of one build, and of one live event
// arriving at the top of one device's list, for a hub whose number every event carries (all
// 4,000 live events are its own) and for one device of the 20 (200 of them).
#include "Median.h"
#include "areas/devices/DeviceLiveStates.h"
#include "areas/objects/MonitoredObject.h"
#include "areas/objects/card/DeviceLogRows.h"
#include "areas/objects/card/ObjectLogsTabState.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>

#include <cstdio>
#include <vector>

using namespace zt;

namespace {

constexpr int kDevices = 20;
constexpr int kPageRows = 50;

const char* const kTexts[] = {
    "Тревога: движение в зоне 2", "Поставлен на охрану", "Снят с охраны",
    "Пожар: датчик дыма",         "Реле 1 включено",     "Низкий заряд батареи"};

QJsonObject event(const QString& id, const QDateTime& at, int i)
{
    QJsonObject row{{"id", id},
                    {"createDate", at.toString(Qt::ISODate)},
                    {"event", QString::fromUtf8(kTexts[i % 6])},
                    {"hubNumber", "1001"},
                    {"partitionNum", 1 + i % 4},
                    {"user", "Ключ 3"}};
    if (i % 5 == 0) {
        row.insert("latitude", 43.2 + (i % 100) / 1000.0);
        row.insert("longitude", 76.9);
    }
    return row;
}

// Newest first per device, a minute apart, the devices interleaved over about three days.
QMap<QString, QList<QJsonObject>> liveEvents(const QDateTime& now)
{
    QMap<QString, QList<QJsonObject>> events;
    for (int d = 0; d < kDevices; ++d) {
        QList<QJsonObject> list;
        for (int i = 0; i < DeviceLiveStates::maxEventsPerDevice; ++i)
            list.append(event(QStringLiteral("live-%1-%2").arg(d).arg(i),
                              now.addSecs(-60 * (i * kDevices + d)), i));
        events.insert(QStringLiteral("dev-%1").arg(d, 2, 10, QLatin1Char('0')), list);
    }
    return events;
}

ObjectLogsTabState pageState(const QDateTime& now)
{
    ObjectLogsTabState state;
    state.loading = false;
    for (int i = 0; i < kPageRows; ++i) {
        // Some rows the live events hold too, some without a date.
        QJsonObject row = event(i % 10 == 0 ? QStringLiteral("live-0-%1").arg(i)
                                            : QStringLiteral("page-%1").arg(i),
                                now.addSecs(-3600 * i), i);
        if (i % 9 == 8)
            row.remove("createDate");
        state.result.items.append(row);
    }
    state.result.hasNext = true;
    state.result.totalPage = 40;
    return state;
}

double msSince(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}

void measure(const char* name, const MonitoredObject& object, int rounds)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QMap<QString, QList<QJsonObject>> events = liveEvents(now);
    const ObjectLogsTabState state = pageState(now);
    std::vector<double> builds;
    std::vector<double> arrivals;
    qsizetype rows = 0;
    qsizetype lines = 0;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        const DeviceLogView view = deviceLogView(object, state, events, AppLocale::ru);
        builds.push_back(msSince(timer));
        rows = view.rows.size();
        lines = view.lines.size();

        // A live event as the live state takes it: at the top of its device's list, the oldest
        // dropped, then the build that follows.
        QMap<QString, QList<QJsonObject>> next = events;
        timer.restart();
        QList<QJsonObject>& list = next[QStringLiteral("dev-03")];
        list.prepend(event(QStringLiteral("arrived-%1").arg(round), now.addSecs(1), round));
        list.removeLast();
        const DeviceLogView after = deviceLogView(object, state, next, AppLocale::ru);
        arrivals.push_back(msSince(timer));
        if (after.rows.isEmpty())
            std::printf("no rows\n");
    }
    std::printf("%-34s %5lld rows %5lld lines   build %7.3f ms   live event %7.3f ms\n", name,
                static_cast<long long>(rows), static_cast<long long>(lines), bench::median(builds),
                bench::median(arrivals));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 21;
    std::printf("device log tab: a page of %d rows, %d live events on each of %d devices, "
                "median of %d rounds\n",
                kPageRows, DeviceLiveStates::maxEventsPerDevice, kDevices, rounds);
    MonitoredObject hub;
    hub.id = QStringLiteral("hub-1");
    hub.techId = QStringLiteral("hub-device-1");
    hub.number = QStringLiteral("1001");
    hub.type = MonitoredObjectType::hub;
    measure("hub (every device's events)", hub, rounds);
    MonitoredObject device;
    device.id = QStringLiteral("obj-3");
    device.techId = QStringLiteral("dev-03");
    device.type = MonitoredObjectType::noda;
    measure("device (its own events)", device, rounds);
    return 0;
}
