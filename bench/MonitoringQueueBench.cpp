// What the queue of new incidents costs as it grows: one frame of scrolling, one second of the
// elapsed times, one incident arriving on top. A frame and a tick should cost the same for 100
// and for 10,000 incidents; only laying a new list over the rows grows with the list.

#include "app/time/SystemTimeSource.h"
#include "areas/monitoring/Incident.h"
#include "areas/monitoring/widgets/IncidentQueueModel.h"
#include "areas/monitoring/widgets/IncidentQueueTable.h"

#include <QtCore/QDateTime>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

#include <benchmark/benchmark.h>

using namespace zt;

namespace {

// Row 0 is the newest and each later row is 7 seconds older: queueOf(3, 1) gives ids 1, 2 and 3,
// created now, 7 and 14 seconds ago. Only the id depends on firstId; object number and name follow
// the row.
QList<IncidentRow> queueOf(int count, int firstId = 0)
{
    const QDateTime start = QDateTime::currentDateTimeUtc();
    QList<IncidentRow> incidents;
    incidents.reserve(count);
    for (int i = 0; i < count; ++i) {
        Incident incident;
        incident.id = QString::number(firstId + i);
        incident.createDate = start.addSecs(-i * 7).toString(Qt::ISODate);
        incident.objectNumber = QString::number(1000 + i);
        incident.objectName = QStringLiteral("Warehouse of the northern district no. %1").arg(i);
        incident.description = QStringLiteral("Panic button");
        incidents.append(incident);
    }
    return incidents;
}

struct Table
{
    explicit Table(int count) : model(systemTimeSource()), table(model, systemTimeSource())
    {
        model.setIncidents(queueOf(count));
        table.resize(640, 760);
        table.show();
        // Delivers the pending show and layout events here, so that they don't fall into the first
        // measured iteration.
        QApplication::processEvents();
    }

    void paintFrame()
    {
        table.viewport()->render(&frame);
        benchmark::DoNotOptimize(frame.bits());
    }

    // The model has to stay declared before the table: members are built in this order, and the
    // table's constructor is given the model.
    IncidentQueueModel model;
    IncidentQueueTable table;
    QImage frame{640, 760, QImage::Format_ARGB32_Premultiplied};
};

void scrollOneFrame(benchmark::State& state)
{
    Table t(int(state.range(0)));
    QScrollBar* scroll = t.table.verticalScrollBar();
    int value = 0;
    for (auto _ : state) {
        // The position wraps around: with a maximum of 1000 it goes 173, 346 and so on to 865,
        // then 38. The lower bound of 1 avoids a remainder by zero when the list has nothing to
        // scroll.
        value = (value + 173) % std::max(1, scroll->maximum());
        scroll->setValue(value);
        t.paintFrame();
    }
    state.counters["frames/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void tickTheTimes(benchmark::State& state)
{
    Table t(int(state.range(0)));
    const QModelIndex first = t.model.index(0, IncidentQueueModel::timeColumn);
    // Needs at least one incident, since the last row is the count minus one.
    const QModelIndex last = t.model.index(t.model.incidentCount() - 1, first.column());
    for (auto _ : state) {
        // The signal is emitted by hand with the model's data left alone, so the measured work is
        // the table's answer to it and the repaint.
        Q_EMIT t.model.dataChanged(first, last, {Qt::DisplayRole});
        t.paintFrame();
    }
}

void oneArrivesOnTop(benchmark::State& state)
{
    const int count = int(state.range(0));
    IncidentQueueModel model(systemTimeSource());
    // Ids here start at 1, which leaves id 0 free for the arriving incident; a shared id would
    // make two rows the same incident.
    const QList<IncidentRow> without = queueOf(count, 1);
    QList<IncidentRow> with = without;
    with.prepend(queueOf(1).first());
    model.setIncidents(without);
    bool arrived = false;
    for (auto _ : state) {
        // Odd iterations put the incident on top and even ones take it away again, so the figure
        // averages both directions. Both lists exist before the loop and their making is not
        // timed.
        arrived = !arrived;
        model.setIncidents(arrived ? with : without);
    }
    state.counters["lists/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(scrollOneFrame)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(tickTheTimes)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(oneArrivesOnTop)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    // Has to come before QApplication, which picks its platform plugin while it is constructed. A
    // platform already set by the caller is kept.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
