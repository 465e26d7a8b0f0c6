#pragma once

#include "api/ApiClients.h"
#include "app/async/Futures.h"
#include "app/platform/AppSupportFolder.h"
#include "app/platform/PlatformProviders.h"
#include "app/prefs/PreferenceStoreProvider.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/relay/RelayController.h"
#include "areas/relay/spool/EventSpoolQueue.h"
#include "areas/relay/spool/SpoolFiles.h"
#include "areas/relay/widgets/RelayDialogs.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/Toast.h"
#include "support/FakeClipboard.h"
#include "support/FakeTime.h"

#include <QtTest/QTest>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QLayout>
#include <QtWidgets/QWidget>

#include <memory>
#include <optional>

namespace zt::testing {

// The engine as the screens see it, with the state a test puts in place and the server's side
// counted instead of called.
class ScriptedRelay : public RelayController
{
public:
    int configLoads = 0;
    QStringList serverSaves;

    // What a test puts into the published state, as the engine would publish it.
    void put(const std::function<void(RelayState&)>& change) { setState(state().copyWith(change)); }

    QFuture<void> loadServerConfig(bool) override
    {
        ++configLoads;
        return readyFuture();
    }
    QFuture<void> saveReceiverOnServer(const ReceiverConfig& receiver) override
    {
        serverSaves.append(receiver.id);
        return readyFuture();
    }
    QFuture<void> uploadDeliveryReports() override { return readyFuture(); }
    QFuture<void> sendHeartbeat() override { return readyFuture(); }
};

inline ChannelStatus statusOf(bool running, bool connected,
                              std::optional<QString> lastError = std::nullopt)
{
    ChannelStatus status;
    status.running = running;
    status.connected = connected;
    status.lastError = std::move(lastError);
    return status;
}

// Events left in the receiver's queue on disk.
inline void queueEvents(const QString& supportFolder, const QString& id, int count,
                        const Clock& clock)
{
    EventSpoolQueue queue(spool::spoolFolder(supportFolder, id), clock);
    queue.prepare();
    for (int i = 0; i < count; ++i) {
        CmsEvent event;
        event.id = QStringLiteral("e%1").arg(i);
        event.createdAt = QDateTime::fromSecsSinceEpoch(1'700'000'000);
        event.objectNumber = QStringLiteral("1234");
        event.code = 130;
        queue.enqueue(event);
    }
}

// The dialogs the screens open but do not own, as fakes that remember what they were asked and
// hand back what the test says.
struct FakeRelayDialogs
{
    struct EditorCall
    {
        ReceiverConfig receiver;
        bool isNew = false;
        RelayDialogs::ChannelOwners owners;
        std::function<void()> onDelete;
        RelayDialogs::EditorDone done;
    };
    QList<EditorCall> editorCalls;
    QList<ReceiverConfig> testEventCalls;
    RelayDialogs::TestEventDone testEventDone;
    QStringList codeRulesCalls;

    RelayDialogs dialogs()
    {
        RelayDialogs d;
        d.editReceiver = [this](QWidget*, const ReceiverConfig& receiver, bool isNew,
                                const RelayDialogs::ChannelOwners& owners,
                                std::function<void()> onDelete, RelayDialogs::EditorDone done) {
            editorCalls.append({receiver, isNew, owners, std::move(onDelete), std::move(done)});
        };
        d.sendTestEvent = [this](QWidget*, const ReceiverConfig& receiver,
                                 RelayDialogs::TestEventDone done) {
            testEventCalls.append(receiver);
            testEventDone = std::move(done);
        };
        d.showCodeRules = [this](QWidget*, const QString& id) { codeRulesCalls.append(id); };
        return d;
    }
};

// The console's scope with the scripted engine over in-memory preferences, a fake clock, a
// temporary support folder and no server; a window for the screens to lie in.
struct RelayPageBed
{
    // extra: what a test puts in place of further providers.
    explicit RelayPageBed(const QList<ProviderOverride>& extra = {})
    {
        window.resize(1280, 800);
        window.show();
        // The dialogs put the keyboard on their first control, which takes an active window.
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("the test window did not become active");
        scope = std::make_unique<ProviderScope>(
            QList<ProviderOverride>{
                preferenceStoreProvider.overrideWithValue(prefs),
                timeSourceProvider.overrideWithValue(time),
                appSupportFolderProvider.overrideWithValue(
                    std::make_shared<QString>(support.path())),
                httpClientProvider.overrideWithValue(offline),
                clipboardProvider.overrideWithValue(clipboard),
                relayControllerProvider.overrideWith([]() -> std::shared_ptr<RelayController> {
                    return std::make_shared<ScriptedRelay>();
                })} +
            extra);
    }
    ~RelayPageBed()
    {
        // The screens go before the engine they watch.
        delete window.layout();
        for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            delete child;
        scope.reset();
    }

    ScriptedRelay& relay()
    {
        return static_cast<ScriptedRelay&>(scope->notifier(relayControllerProvider));
    }
    const RelayState& state() { return relay().state(); }

    QStringList toasts()
    {
        QStringList texts;
        for (ToastEntry* toast : ToastEntry::toastsOn(&window))
            texts << toast->card()->text();
        return texts;
    }

    std::shared_ptr<HttpClient> offline = [] {
        HttpClientOptions options;
        options.refusal = QStringLiteral("no server in this test");
        return std::make_shared<HttpClient>(options);
    }();
    QTemporaryDir support;
    std::shared_ptr<FakeTime> time = std::make_shared<FakeTime>();
    std::shared_ptr<FakeClipboard> clipboard = std::make_shared<FakeClipboard>();
    std::shared_ptr<PreferenceStore> prefs = PreferenceStore::inMemory();
    std::unique_ptr<ProviderScope> scope;
    FakeRelayDialogs fakes;
    QWidget window;
};

} // namespace zt::testing
