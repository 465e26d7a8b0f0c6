#include "areas/journal/JournalFilterNotifier.h"

#include "api/envelope/JsonReaders.h"
#include "api/envelope/JsonShapeFailure.h"
#include "api/envelope/JsonValues.h"
#include "app/time/TimeSourceProvider.h"
#include "app/time/UniqueMicros.h"
#include "base/TimeTexts.h"

#include <algorithm>

namespace zt {

const NotifierProvider<JournalFilterNotifier> journalFilterProvider{"journalFilterProvider",
                                                                    SessionScope{140}};

namespace {

const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
constexpr qint64 kRangeDays = 7;
// An end time names a whole minute.
constexpr qint64 kEndMinuteSeconds = 59;

std::optional<QDateTime> localBound(const QString& date, const QString& time)
{
    return parseIsoDateTime(date + u'T' + time);
}

bool typeMatches(const JournalState& state, const JournalEvent& entry)
{
    const auto type =
        std::find_if(state.eventTypes.cbegin(), state.eventTypes.cend(),
                     [&](const JournalType& listed) { return listed.id == state.typeId; });
    // Without the dictionary nothing can be told to be of the type.
    if (type == state.eventTypes.cend())
        return false;
    const QString key = entry.typeKey();
    return key == type->name.toUpper() || key == type->id.toUpper() ||
           entry.typeDescription.value_or(QString()).toLower() == type->description.toLower();
}

bool timeMatches(const JournalState& state, const JournalEvent& entry, const QDate& today)
{
    const std::optional<QDateTime> created = entry.createdAt();
    if (!created)
        return true;
    const std::optional<QDateTime> start = localBound(state.fromDate, state.fromTime);
    if (start && *created < *start)
        return false;
    const std::optional<QDateTime> end =
        localBound(journalFilterEndDate(state, today), state.toTime);
    return !end || *created <= end->addSecs(kEndMinuteSeconds);
}

} // namespace

QString journalFilterEndDate(const JournalState& state, const QDate& today)
{
    return state.endFollowsToday ? today.toString(kDateFormat) : state.toDate;
}

bool journalEntryMatchesFilter(const JournalState& state, const JournalEvent& entry,
                               const QDate& today)
{
    const QString number = state.objectNumber.trimmed();
    if (!number.isEmpty() && !entry.hubNumber.contains(number))
        return false;
    if (!state.eventCodes.isEmpty() && !state.eventCodes.contains(entry.codeKey()))
        return false;
    if (!state.typeId.isEmpty() && !typeMatches(state, entry))
        return false;
    return timeMatches(state, entry, today);
}

bool isRelayOnlyMessage(const QJsonObject& message)
{
    const QJsonValue payload = message.value(QLatin1String("payload"));
    return payload.isObject() &&
           payload.toObject().value(QLatin1String("relayOnly")) == QJsonValue(true);
}

JournalState JournalFilterNotifier::build()
{
    const QDateTime now = ref().read(timeSourceProvider).now().toLocalTime();
    JournalState first;
    first.fromDate = now.addSecs(-kRangeDays * 24 * 3600).date().toString(kDateFormat);
    first.toDate = now.date().toString(kDateFormat);
    return first;
}

QDate JournalFilterNotifier::today() const
{
    return ref().read(timeSourceProvider).now().toLocalTime().date();
}

bool JournalFilterNotifier::journalEntryMatchesFilter(const JournalEvent& entry) const
{
    return zt::journalEntryMatchesFilter(state(), entry, today());
}

QString JournalFilterNotifier::journalFilterEndDate() const
{
    return zt::journalFilterEndDate(state(), today());
}

void JournalFilterNotifier::onJournalEntryCreated(const QJsonObject& message)
{
    const QJsonValue payload = message.value(QLatin1String("payload"));
    if (!payload.isObject())
        return;
    QJsonObject json = payload.toObject();
    const QLatin1String idKey("id");
    // An entry the service sent without an id still needs one to be told from the next.
    if (!isPresent(json.value(idKey))) {
        const qint64 micros = uniqueMicrosSinceEpoch(ref().read(timeSourceProvider));
        json.insert(idKey, QString::number(micros) + u'-' + json::text(json, "hubId"));
    }
    JournalEvent entry;
    try {
        entry = JournalEvent::fromJson(json);
    } catch (const JsonShapeFailure&) {
        return;
    }
    if (state().events.containsId(entry.id))
        return;
    if (!journalEntryMatchesFilter(entry))
        return;
    JournalState next = state();
    next.events = next.events.prepended(std::move(entry));
    setState(std::move(next));
}

} // namespace zt
