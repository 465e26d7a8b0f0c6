#include "areas/journal/JournalLive.h"

#include "api/envelope/JsonValues.h"
#include "areas/journal/JournalFilterNotifier.h"

namespace zt {

namespace {

void onJournalEntry(ProviderScope& scope, const QJsonObject& message, const QString&)
{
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
    const QJsonObject entry = payload.toObject();
    const QJsonValue eventCode = entry.value(u"eventCode");
    const QJsonValue code = isPresent(eventCode) ? eventCode : entry.value(u"code");
    return jsonText(code).toUpper().startsWith(u"SLEEP_MODE");
}

} // namespace zt
