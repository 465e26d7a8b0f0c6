// What the event code rules panel costs with a catalogue of 5,000 codes beside the 125 of the
// built-in tables alone: one keystroke in its search (the list filtered and the rows on screen
// painted), and one rule changed (the engine's new state taken in: the known codes, the count of
// codes without a rule, the rows). A keystroke filters every code but paints only the rows on
// screen, so it stays near a millisecond; taking in a new state reads every code several times.

#include "app/async/Futures.h"
#include "app/platform/AppSupportFolder.h"
#include "app/prefs/PreferenceStoreProvider.h"
#include "areas/relay/RelayController.h"
#include "areas/relay/store/CidCatalogStore.h"
#include "areas/relay/store/ReceiverStore.h"
#include "areas/relay/widgets/EventCodeRuleList.h"
#include "areas/relay/widgets/EventCodeRulesDialog.h"
#include "areas/relay/widgets/EventCodeRulesPanel.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include <benchmark/benchmark.h>

using namespace zt;

namespace {

// The engine without its server: nothing here talks to a service.
class OfflineRelay : public RelayController
{
public:
    QFuture<void> loadServerConfig(bool) override { return readyFuture(); }
    QFuture<void> saveReceiverOnServer(const ReceiverConfig&) override { return readyFuture(); }
    QFuture<void> uploadDeliveryReports() override { return readyFuture(); }
    QFuture<void> sendHeartbeat() override { return readyFuture(); }
};

QList<CidCatalogEntry> catalogueOf(int count)
{
    QList<CidCatalogEntry> catalogue;
    catalogue.reserve(count);
    for (int i = 0; i < count; ++i)
        catalogue.append({QStringLiteral("DEVICE_CODE_%1").arg(i, 4, 10, QChar(u'0')),
                          QStringLiteral("Событие прибора номер %1").arg(i),
                          i % 3 == 0 ? QStringLiteral("WARNING") : QStringLiteral("INFO")});
    return catalogue;
}

// The rules dialog of receiver "r" over a 1280 × 800 window, on the "All" tab.
struct Panel
{
    explicit Panel(int catalogueSize)
    {
        ReceiverConfig receiver;
        receiver.id = QStringLiteral("r");
        receiver.name = QStringLiteral("Пульт");
        receiver.port = 0;
        ReceiverStore(*prefs).saveReceivers({receiver});
        CidCatalogStore(*prefs).saveCatalogue(catalogueOf(catalogueSize));
        scope = std::make_unique<ProviderScope>(QList<ProviderOverride>{
            preferenceStoreProvider.overrideWithValue(prefs),
            appSupportFolderProvider.overrideWithValue(std::make_shared<QString>(support.path())),
            relayControllerProvider.overrideWith([relay = relay] { return relay; })});
        window.resize(1280, 800);
        window.show();
        panel = EventCodeRulesPanel::open(&window, *scope, QStringLiteral("r"))->panel();
        panel->setTab(CodeListTab::all);
        QApplication::processEvents();
    }
    ~Panel()
    {
        qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        scope.reset();
    }

    void paintFrame()
    {
        panel->list()->render(&frame);
        benchmark::DoNotOptimize(frame.bits());
    }

    std::shared_ptr<PreferenceStore> prefs = PreferenceStore::inMemory();
    QTemporaryDir support;
    std::shared_ptr<OfflineRelay> relay = std::make_shared<OfflineRelay>();
    std::unique_ptr<ProviderScope> scope;
    QWidget window;
    EventCodeRulesPanel* panel = nullptr;
    QImage frame{680, 520, QImage::Format_ARGB32_Premultiplied};
};

// One character typed or taken back, by turns, as the field reports every change.
void typeInTheSearch(benchmark::State& state)
{
    Panel p(int(state.range(0)));
    QLineEdit* field = p.panel->searchField();
    const QString shorter = QStringLiteral("номер 4");
    const QString longer = QStringLiteral("номер 49");
    bool typed = false;
    for (auto _ : state) {
        typed = !typed;
        field->setText(typed ? longer : shorter);
        p.paintFrame();
    }
    state.counters["keys/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// A code's rule switched off and on again, by turns: each is a new state of the engine.
void changeOneRule(benchmark::State& state)
{
    Panel p(int(state.range(0)));
    const QString code = QStringLiteral("ALARM_FIRE");
    bool off = false;
    for (auto _ : state) {
        off = !off;
        p.relay->setCodeRule(QStringLiteral("r"), code, CidCodeRule{110, false, !off});
        p.paintFrame();
    }
    state.counters["changes/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(typeInTheSearch)->Arg(0)->Arg(5'000)->Unit(benchmark::kMillisecond);
BENCHMARK(changeOneRule)->Arg(0)->Arg(5'000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
