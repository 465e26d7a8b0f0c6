// What the company's incident rules cost over large catalogues: building the groups of the
// monitoring page and sorting one category for its editor, for 5,000 and for 20,000 events of
// 20 kinds, and the editor's search of a 5,000-event category for one typed character. Part of
// build/bench/company-admin-bench, whose main is in CompanyAdminBench.cpp.
#include "areas/company/policies/EventPolicyState.h"

#include <benchmark/benchmark.h>

using namespace zt;

namespace incidentrulesbench {

const char* const kGroups[] = {"ALARM",       "FIRE",       "POWER",   "NETWORK",
                               "MALFUNCTION", "ARM_DISARM", "SERVICE", "LEAK"};

EventPolicyState catalogue(int items, int groups)
{
    EventPolicyState state;
    state.loading = false;
    state.items.reserve(items);
    for (int i = 0; i < items; ++i) {
        EventPolicyItem item;
        item.sourceKind = QStringLiteral("KIND_%1").arg(i % 20);
        item.eventCode = QStringLiteral("E%1").arg(i);
        // Labels out of order, so that the sort has work to do.
        item.description = QStringLiteral("Событие %1").arg((i * 7919) % items);
        item.groupKey = QLatin1String(kGroups[i % groups]);
        item.createIncident = i % 3 != 0;
        state.items.append(item);
    }
    return state;
}

void groupTheCatalogue(benchmark::State& run)
{
    const EventPolicyState state = catalogue(int(run.range(0)), 8);
    for (auto _ : run)
        benchmark::DoNotOptimize(groupEventPolicies(state));
    run.SetItemsProcessed(run.iterations() * run.range(0));
}
BENCHMARK(groupTheCatalogue)->Arg(5000)->Arg(20000);

void sortOneCategory(benchmark::State& run)
{
    // One category holding every event.
    const EventPolicyState state = catalogue(int(run.range(0)), 1);
    for (auto _ : run)
        benchmark::DoNotOptimize(itemsOfGroup(state, QStringLiteral("ALARM")));
    run.SetItemsProcessed(run.iterations() * run.range(0));
}
BENCHMARK(sortOneCategory)->Arg(5000)->Arg(20000);

void searchOneCategory(benchmark::State& run)
{
    const QList<EventPolicyItem> items = itemsOfGroup(catalogue(5000, 1), QStringLiteral("ALARM"));
    const QString query = QStringLiteral("7");
    for (auto _ : run) {
        qsizetype shown = 0;
        for (const EventPolicyItem& item : items) {
            if (item.matchesSearch(query))
                ++shown;
        }
        benchmark::DoNotOptimize(shown);
    }
    run.SetItemsProcessed(run.iterations() * items.size());
}
BENCHMARK(searchOneCategory);

} // namespace incidentrulesbench
