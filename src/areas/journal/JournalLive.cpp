/*
 * Takes live journal entries off the alerts channel and hands them to the journal's notifier, and
 * tells sleep mode entries apart for callers that ask.
 */
#include "areas/journal/JournalLive.h"

#include "api/envelope/JsonReaders.h"
#include "areas/journal/JournalFilterNotifier.h"

namespace zt {

namespace {

void onJournalEntry(ProviderScope& scope, const QJsonObject& message, const QString&)
{
    // Tested first, because asking the scope for the notifier may create it, which a relay-only
    // message has no need of.
    if (!isRelayOnlyMessage(message))
        scope.notifier(journalFilterProvider).onJournalEntryCreated(message);
}

} // namespace

QList<LiveHandler> journalLiveHandlers()
{
    return {{.type = QStringLiteral("JOURNAL_ENTRY_CREATED"), .handle = onJournalEntry}};
}

bool isSleepModeJournalEntry(const QJsonObject& message)
{
    const QJsonValue payload = message.value(u"payload");
    if (!payload.isObject())
        return false;
    return json::text(payload.toObject(), {"eventCode", "code"})
        .toUpper()
        .startsWith(u"SLEEP_MODE");
}

} // namespace zt
