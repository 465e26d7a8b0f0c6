/*
 * Passes two kinds of live message to the forwarding engine and stops its channels on request. The
 * handlers keep no state: each takes what it needs from the message and hands it on through the
 * provider scope.
 */
#include "areas/relay/RelayLive.h"

#include "api/envelope/JsonValues.h"
#include "areas/relay/JournalForwarding.h"
#include "areas/relay/RelayController.h"

namespace zt {

namespace {

// After the journal's handler of the same message, which runs at rank 0.
constexpr int afterTheJournal = 1;

void onConfigChanged(ProviderScope& scope, const QJsonObject& message, const QString&)
{
    // A missing key reads as undefined and becomes none, meaning all workstations. A JSON null is
    // not undefined, so it goes through jsonText like any other value.
    const QJsonValue machineId = message.value(u"machineId");
    scope.notifier(relayControllerProvider)
        .onConfigChanged(machineId.isUndefined() ? std::nullopt
                                                 : std::optional<QString>(jsonText(machineId)));
}

void onJournalEntry(ProviderScope& scope, const QJsonObject& message, const QString&)
{
    forwardJournalEntry(scope, message);
}

} // namespace

QList<LiveHandler> relayLiveHandlers()
{
    return {
        {.type = QStringLiteral("CMS_RELAY_CONFIG_CHANGED"), .handle = onConfigChanged},
        {.type = QStringLiteral("JOURNAL_ENTRY_CREATED"),
         .rank = afterTheJournal,
         .handle = onJournalEntry},
    };
}

bool isForwardingEngineMade(ProviderScope& scope)
{
    return scope.isAlive(relayControllerProvider);
}

QFuture<void> stopForwardingReceivers(ProviderScope& scope)
{
    // Reading the notifier would create the engine, and a new engine starts every enabled
    // receiver, only for them to be stopped again.
    if (!isForwardingEngineMade(scope))
        return QtFuture::makeReadyFuture();
    return scope.notifier(relayControllerProvider).stopAllReceivers();
}

} // namespace zt
