// How many alerts messages a second the console's dispatch table takes, one core and no screen:
// pre-made frames are decoded and handed to consoleAlertsDispatch() on a console signed in on the
// local double, the way the alerts channel does with each frame it reads. It prints messages per
// second for each type and for a mix of them, beside the bare QJsonDocument::fromJson rate over
// the same frames, with 0, 1,000 and 10,000 incidents queued and 0, 20,000 and 100,000 journal
// entries held. What a run adds (new incidents, journal entries) stays, so the columns "queued"
// and "held" say what the console really held. Given a number of incidents and of entries, it
// measures that one row of the table alone, for a profile, and given a type too, that type
// alone. A measurement, not a test:
//   build/bench/alerts-dispatch-bench [seconds per row [incidents entries [type]]]

#include "app/time/TimeSourceProvider.h"
#include "areas/journal/JournalFilterNotifier.h"
#include "console/widgets/ConsoleAreas.h"
#include "support/FakeDesktop.h"
#include "support/SignedIn.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace zt;
using namespace zt::testing;

namespace {

constexpr int kDevices = 50;
constexpr int kZonesPerDevice = 32;
constexpr int kPartitionsPerDevice = 4;
// Filling the journal or the queue gives up after this long, and says how far it got.
constexpr qint64 kFillBudgetMs = 60000;

QByteArray frame(const char* type, const QJsonValue& payload)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("type"), QLatin1String(type)},
                                     {QStringLiteral("payload"), payload}})
        .toJson(QJsonDocument::Compact);
}

QString deviceId(int i)
{
    return QStringLiteral("dev-%1").arg(i % kDevices);
}

QJsonObject incident(const QString& id, const QString& status, const QString& description, int i,
                     const QDateTime& at)
{
    return {
        {QStringLiteral("id"), id},
        {QStringLiteral("status"), status},
        {QStringLiteral("createDate"), at.toString(Qt::ISODateWithMs)},
        {QStringLiteral("description"), description},
        {QStringLiteral("hub"),
         QJsonObject{{QStringLiteral("number"), QString::number(1000 + i % 500)},
                     {QStringLiteral("name"), QStringLiteral("Склад северного района № %1").arg(i)},
                     {QStringLiteral("address"), QStringLiteral("ул. Абая, %1").arg(i % 300)}}},
        {QStringLiteral("events"),
         QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("e-%1").arg(id)},
                                {QStringLiteral("eventCode"), QStringLiteral("ALARM_PANIC")}}}}};
}

QByteArray incidentCreated(const QString& id, int i, const QDateTime& at)
{
    return frame("INCIDENT_CREATED",
                 incident(id, QStringLiteral("NEW"), QStringLiteral("Тревожная кнопка"), i, at));
}

QByteArray incidentUpdated(const QString& id, int i, const QDateTime& at)
{
    return frame("INCIDENT_UPDATED",
                 incident(id, QStringLiteral("NEW"),
                          QStringLiteral("Тревожная кнопка, повтор %1").arg(i), i, at));
}

QJsonObject zone(int device, int number, int i)
{
    return {{QStringLiteral("deviceId"), deviceId(device)},
            {QStringLiteral("zoneId"), number},
            {QStringLiteral("config"),
             QJsonObject{{QStringLiteral("name"), QStringLiteral("Зона %1").arg(number)},
                         {QStringLiteral("type"), QStringLiteral("INTRUSION")}}},
            {QStringLiteral("runtime"), QJsonObject{{QStringLiteral("alarm"), i % 7 == 0},
                                                    {QStringLiteral("bypass"), false},
                                                    {QStringLiteral("tamper"), i % 11 == 0}}}};
}

QJsonObject partition(int device, int number, int i)
{
    return {{QStringLiteral("deviceId"), deviceId(device)},
            {QStringLiteral("partitionId"), number},
            {QStringLiteral("config"),
             QJsonObject{{QStringLiteral("name"), QStringLiteral("Раздел %1").arg(number)}}},
            {QStringLiteral("runtime"), QJsonObject{{QStringLiteral("armed"), i % 2 == 0},
                                                    {QStringLiteral("alarm"), i % 13 == 0}}}};
}

QByteArray zonesState(int i)
{
    QJsonArray zones;
    for (int z = 1; z <= kZonesPerDevice; ++z)
        zones.append(zone(i, z, i + z));
    return frame("NODA_ZONES_STATE", zones);
}

QByteArray zoneUpdated(int i)
{
    return frame("NODA_ZONE_STATE_UPDATED", QJsonArray{zone(i, 1 + i % kZonesPerDevice, i)});
}

QByteArray partitionsState(int i)
{
    QJsonArray partitions;
    for (int p = 1; p <= kPartitionsPerDevice; ++p)
        partitions.append(partition(i, p, i + p));
    return frame("NODA_PARTITIONS_STATE", partitions);
}

QByteArray partitionUpdated(int i)
{
    return frame("NODA_PARTITION_STATE_UPDATED",
                 QJsonArray{partition(i, 1 + i % kPartitionsPerDevice, i)});
}

QByteArray deviceStatus(int i)
{
    return frame("NODA_DEVICE_STATUS",
                 QJsonObject{{QStringLiteral("deviceId"), deviceId(i)},
                             {QStringLiteral("status"),
                              i % 5 == 0 ? QStringLiteral("OFFLINE") : QStringLiteral("ONLINE")},
                             {QStringLiteral("battery"), 80 + i % 20},
                             {QStringLiteral("signal"), i % 5}});
}

QByteArray journalEntry(const QString& id, int i, const QDateTime& at)
{
    return frame(
        "JOURNAL_ENTRY_CREATED",
        QJsonObject{{QStringLiteral("id"), id},
                    {QStringLiteral("event"), QStringLiteral("Снятие с охраны")},
                    {QStringLiteral("user"), QStringLiteral("Оператор %1").arg(i % 9)},
                    {QStringLiteral("address"), QStringLiteral("ул. Абая, %1").arg(i % 300)},
                    {QStringLiteral("createDate"), at.toString(Qt::ISODateWithMs)},
                    {QStringLiteral("hubNumber"), QString::number(1000 + i % 500)},
                    {QStringLiteral("hubId"), deviceId(i)},
                    {QStringLiteral("eventCode"), QStringLiteral("DISARM")},
                    {QStringLiteral("objectName"), QStringLiteral("Склад № %1").arg(i)}});
}

struct Console
{
    explicit Console(const FakeDesktop& desktop)
        : signedIn(
              SignedInOptions{.overrides = desktop.overrides() << consoleAreas().routesOverride()}),
          dispatch(consoleAlertsDispatch())
    {
    }

    QDateTime now() const { return signedIn.scope->read(timeSourceProvider).now(); }
    int journalHeld() const
    {
        return int(signedIn.scope->read(journalFilterProvider).events.size());
    }

    // Decoded as the channel decodes a frame, then dispatched.
    void take(const QByteArray& frame)
    {
        const QJsonObject message = QJsonDocument::fromJson(frame).object();
        dispatch.dispatch(*signedIn.scope, message, QString::number(++key) + QStringLiteral("-0"));
    }

    SignedIn signedIn;
    const AlertsDispatch& dispatch;
    qint64 key = 0;
    // Every incident dispatched, and those of them the queue was filled with.
    int queued = 0;
    int filled = 0;
    // Tells this run's ids from the last one's, so that no frame repeats an entry already held.
    int round = 0;
};

// Messages a second over the frames, once through or until the time is up.
double dispatchRate(Console& console, const QList<QByteArray>& frames, double seconds)
{
    QElapsedTimer clock;
    clock.start();
    const qint64 budget = qint64(seconds * 1e9);
    qsizetype done = 0;
    while (done < frames.size() && clock.nsecsElapsed() < budget)
        console.take(frames[done++]);
    return double(done) / (double(clock.nsecsElapsed()) / 1e9);
}

double parseRate(const QList<QByteArray>& frames, double seconds)
{
    QElapsedTimer clock;
    clock.start();
    const qint64 budget = qint64(seconds * 1e9);
    qsizetype done = 0;
    qsizetype keys = 0;
    do {
        for (const QByteArray& frame : frames)
            keys += QJsonDocument::fromJson(frame).object().size();
        done += frames.size();
    } while (clock.nsecsElapsed() < budget);
    if (keys == 0)
        std::fprintf(stderr, "no frame decoded\n");
    return double(done) / (double(clock.nsecsElapsed()) / 1e9);
}

// Dispatches made frames until the count is reached or the fill budget is spent.
void fill(Console& console, int target, const std::function<int()>& held,
          const std::function<QByteArray(int)>& make)
{
    QElapsedTimer clock;
    clock.start();
    for (int i = held(); i < target && clock.elapsed() < kFillBudgetMs; i = held())
        console.take(make(i));
    if (held() < target)
        std::printf("  (filling stopped after %lld s at %d of %d)\n",
                    static_cast<long long>(clock.elapsed() / 1000), held(), target);
}

struct Kind
{
    const char* name;
    // Its share of the mix, in messages out of 100.
    int share;
    std::function<QByteArray(Console&, int)> make;
};

QList<Kind> kinds()
{
    const auto tag = [](Console& c, const char* what, int i) {
        return QStringLiteral("%1-%2-%3").arg(QLatin1String(what)).arg(c.round).arg(i);
    };
    return {
        {"INCIDENT_CREATED", 6,
         [=](Console& c, int i) {
             ++c.queued;
             return incidentCreated(tag(c, "new", i), i, c.now());
         }},
        {"INCIDENT_UPDATED", 8,
         [](Console& c, int i) {
             return incidentUpdated(QStringLiteral("queued-%1").arg(i % std::max(1, c.filled)), i,
                                    c.now());
         }},
        {"NODA_ZONES_STATE", 4, [](Console&, int i) { return zonesState(i); }},
        {"NODA_ZONE_STATE_UPDATED", 20, [](Console&, int i) { return zoneUpdated(i); }},
        {"NODA_PARTITIONS_STATE", 4, [](Console&, int i) { return partitionsState(i); }},
        {"NODA_PARTITION_STATE_UPDATED", 8, [](Console&, int i) { return partitionUpdated(i); }},
        {"NODA_DEVICE_STATUS", 20, [](Console&, int i) { return deviceStatus(i); }},
        {"JOURNAL_ENTRY_CREATED", 30,
         [=](Console& c, int i) { return journalEntry(tag(c, "live", i), i, c.now()); }},
    };
}

// Every type and the mix, or the one type named.
void measure(Console& console, double seconds, const QString& only)
{
    // Enough frames for the time given at the rates seen, each type's own.
    constexpr int kFramesPerType = 2000;
    const QList<Kind> all = kinds();
    ++console.round;
    // The types in their shares, in an order that looks random but is the same every run.
    QList<QByteArray> mix;
    quint32 draw = 12345;
    for (int i = 0; i < kFramesPerType; ++i) {
        draw = draw * 1103515245u + 12345u;
        int pick = int((draw >> 16) % 100);
        const Kind* kind = &all.first();
        for (const Kind& each : all) {
            kind = &each;
            if ((pick -= each.share) < 0)
                break;
        }
        mix.append(kind->make(console, kFramesPerType + i));
    }
    for (const Kind& kind : all) {
        if (!only.isEmpty() && only != QLatin1String(kind.name))
            continue;
        ++console.round;
        QList<QByteArray> frames;
        for (int i = 0; i < kFramesPerType; ++i)
            frames.append(kind.make(console, i));
        const double parsed = parseRate(frames, seconds / 4);
        const double dispatched = dispatchRate(console, frames, seconds);
        std::printf("  %-30s %10.0f /s   parse alone %10.0f /s   ratio %.2f\n", kind.name,
                    dispatched, parsed, dispatched / parsed);
    }
    if (!only.isEmpty())
        return;
    const double parsed = parseRate(mix, seconds / 4);
    const double dispatched = dispatchRate(console, mix, seconds);
    std::printf("  %-30s %10.0f /s   parse alone %10.0f /s   ratio %.2f\n", "mix", dispatched,
                parsed, dispatched / parsed);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const double seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toDouble() : 0.5;
    QList<int> incidentCounts{0, 1000, 10000};
    QList<int> entryCounts{0, 20000, 100000};
    if (argc > 3) {
        incidentCounts = {QString::fromLocal8Bit(argv[2]).toInt()};
        entryCounts = {QString::fromLocal8Bit(argv[3]).toInt()};
    }
    const QString only = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString();
    for (const int incidents : incidentCounts) {
        FakeDesktop desktop;
        Console console(desktop);
        fill(
            console, incidents, [&] { return console.queued; },
            [&](int i) {
                ++console.queued;
                ++console.filled;
                return incidentCreated(QStringLiteral("queued-%1").arg(i), i, console.now());
            });
        for (const int entries : entryCounts) {
            fill(
                console, entries, [&] { return console.journalHeld(); },
                [&](int i) {
                    return journalEntry(QStringLiteral("held-%1").arg(i), i, console.now());
                });
            std::printf("incidents queued %d, journal entries held %d:\n", console.queued,
                        console.journalHeld());
            measure(console, seconds, only);
            std::fflush(stdout);
        }
    }
    return 0;
}
