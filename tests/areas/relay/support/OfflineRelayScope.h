#pragma once

#include "api/ApiClients.h"
#include "app/platform/AppSupportFolder.h"
#include "app/platform/PlatformProviders.h"
#include "app/prefs/PreferenceStoreProvider.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/relay/RelayController.h"
#include "areas/relay/store/ReceiverStore.h"
#include "support/FakeClipboard.h"
#include "support/FakeTime.h"

#include <QtCore/QTemporaryDir>

#include <memory>

namespace zt::testing {

// The forwarding engine as the diagnostics see it: over in-memory preferences with the given
// receivers, a fake clock, a temporary support folder and no server (every request fails at
// once, so the engine goes on on its local settings). The controller is built on the first read.
struct OfflineRelayScope
{
    explicit OfflineRelayScope(const QList<ReceiverConfig>& receivers = {})
    {
        ReceiverStore(*prefs).saveReceivers(receivers);
        HttpClientOptions options;
        options.refusal = QStringLiteral("no server in this test");
        scope = std::make_unique<ProviderScope>(QList<ProviderOverride>{
            preferenceStoreProvider.overrideWithValue(prefs),
            timeSourceProvider.overrideWithValue(time),
            appSupportFolderProvider.overrideWithValue(std::make_shared<QString>(support.path())),
            httpClientProvider.overrideWithValue(std::make_shared<HttpClient>(options)),
            clipboardProvider.overrideWithValue(clipboard)});
    }
    ~OfflineRelayScope() { scope.reset(); }

    RelayController& relay() { return scope->notifier(relayControllerProvider); }
    const RelayState& state() { return relay().state(); }
    // Lets the exchange log publish what it holds.
    void publishLog() { time->advanceMs(RelayController::exchangeLogPublishMs); }

    QTemporaryDir support;
    std::shared_ptr<FakeTime> time = std::make_shared<FakeTime>();
    std::shared_ptr<FakeClipboard> clipboard = std::make_shared<FakeClipboard>();
    std::shared_ptr<PreferenceStore> prefs = PreferenceStore::inMemory();
    std::unique_ptr<ProviderScope> scope;
};

} // namespace zt::testing
