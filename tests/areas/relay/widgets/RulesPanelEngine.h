#pragma once

#include "app/async/Futures.h"
#include "app/platform/AppSupportFolder.h"
#include "app/prefs/PreferenceBackend.h"
#include "app/prefs/PreferenceStoreProvider.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/relay/RelayController.h"
#include "areas/relay/store/CidCatalogStore.h"
#include "areas/relay/store/ReceiverCodeTableStore.h"
#include "areas/relay/store/ReceiverStore.h"
#include "areas/relay/store/RelayPrefKeys.h"
#include "areas/relay/support/ReceiverBuilder.h"
#include "support/FakeTime.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <memory>

namespace zt::testing {

// The preferences as the disk would get them: the code table of receiver "r" (its overrides and
// fallback values) at each write, consecutive repeats folded, so that a test sees how many
// saves changed it.
class TableWriteRecorder : public PreferenceBackend
{
public:
    PreferenceFileContent read() const override { return {}; }
    bool write(const PreferenceFileContent& content, QString*) override
    {
        const QString table = textAt(content, relaykeys::cidOverrides(QStringLiteral("r"))) + u'|' +
                              textAt(content, relaykeys::cidFallback(QStringLiteral("r")));
        if (tableWrites.isEmpty() || tableWrites.last() != table)
            tableWrites.append(table);
        return true;
    }
    bool moveAside(QString*) override { return false; }

    QStringList tableWrites;

private:
    static QString textAt(const PreferenceFileContent& content, const QString& key)
    {
        const auto it = content.entries.constFind(key);
        const QString* text =
            it != content.entries.constEnd() ? std::get_if<QString>(&*it) : nullptr;
        return text ? *text : QString();
    }
};

// The engine with the server save of a receiver recorded instead of sent, and the rest of its
// server synchronisation left out: these tests talk to no service.
class PushCountingRelay : public RelayController
{
public:
    QStringList pushes;

    QFuture<void> saveReceiverOnServer(const ReceiverConfig& receiver) override
    {
        pushes.append(receiver.id);
        return readyFuture();
    }
    QFuture<void> loadServerConfig(bool) override { return readyFuture(); }
    QFuture<void> uploadDeliveryReports() override { return readyFuture(); }
    QFuture<void> sendHeartbeat() override { return readyFuture(); }
};

// The forwarding engine with receivers "r" (named "Пульт r") and "s", the catalogue and the
// seen codes stored before it starts, over preferences that record the writes of r's table,
// and a window for the screens to lie over.
struct RulesPanelEngine
{
    explicit RulesPanelEngine(const QList<CidCatalogEntry>& catalogue = {},
                              const QMap<QString, int>& observed = {})
    {
        // Port 0: never started, the rules need no channel.
        ReceiverStore(*prefs).saveReceivers(
            {ReceiverBuilder("r").named().at(0), ReceiverBuilder("s").named().at(0)});
        CidCatalogStore(*prefs).saveCatalogue(catalogue);
        CidCatalogStore(*prefs).saveObserved(observed);
        // Stored once as the engine stores an empty table, so that each later save that changes
        // the table changes what the disk gets exactly once.
        ReceiverCodeTableStore(*prefs, QStringLiteral("r")).save(ReceiverCodeTable::empty());
        scope = std::make_unique<ProviderScope>(QList<ProviderOverride>{
            preferenceStoreProvider.overrideWithValue(prefs),
            timeSourceProvider.overrideWithValue(time),
            appSupportFolderProvider.overrideWithValue(std::make_shared<QString>(support.path())),
            relayControllerProvider.overrideWith([relay = relay] { return relay; })});
        scope->read(relayControllerProvider);
        // From here on, each new value is one save.
        backend->tableWrites = {backend->tableWrites.isEmpty() ? QStringLiteral("|")
                                                               : backend->tableWrites.last()};
        window.resize(1280, 800);
        window.show();
        // The keyboard reaches only the active window.
        QApplication::setActiveWindow(&window);
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("the test window did not become active");
    }
    ~RulesPanelEngine()
    {
        // The screens go before the scope they listen to.
        qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        scope.reset();
    }

    const RelayState& state() const { return relay->state(); }
    const ReceiverCodeTable& table() const { return state().codeTableFor(QStringLiteral("r")); }
    ReceiverCodeTable stored() const
    {
        return relay->codeTableStoreFor(QStringLiteral("r")).load();
    }
    // The saves of r's table since the engine started.
    int saves() const { return int(backend->tableWrites.size()) - 1; }

    std::shared_ptr<TableWriteRecorder> backend = std::make_shared<TableWriteRecorder>();
    std::shared_ptr<PreferenceStore> prefs =
        std::make_shared<PreferenceStore>(backend, PreferenceFileContent{});
    std::shared_ptr<FakeTime> time = std::make_shared<FakeTime>();
    QTemporaryDir support;
    std::shared_ptr<PushCountingRelay> relay = std::make_shared<PushCountingRelay>();
    std::unique_ptr<ProviderScope> scope;
    QWidget window;
};

} // namespace zt::testing
