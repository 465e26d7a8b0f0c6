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

} // namespace

QString journalFilterEndDate(const JournalState& state, const QDate& today)
{
    return state.endFollowsToday ? today.toString(kDateFormat) : state.toDate;
}

bool journalEntryMatchesFilter(const JournalState& state, const JournalEvent& entry,
                               const QDate& today)
{
    return journalEntryMatchesFilter(state, entry, JournalTimeBounds::read(state, today));
}

bool journalEntryMatchesFilter(const JournalState& state, const JournalEvent& entry,
                               const JournalTimeBounds& bounds)
{
    const QString number = state.objectNumber.trimmed();
    if (!number.isEmpty() && !entry.hubNumber.contains(number))
        return false;
    if (!state.eventCodes.isEmpty() && !state.eventCodes.contains(entry.codeKey()))
        return false;
    if (!state.typeId.isEmpty() && !typeMatches(state, entry))
        return false;
    return bounds.admitsCreateDate(entry.createDate);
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
    // Telling the local date asks the system's zone; within the day it was told for, an
    // instant is enough.
    const TimeSource& time = ref().read(timeSourceProvider);
    const qint64 nowMs = time.nowMs();
    if (m_today && nowMs >= m_todayFromMs && nowMs < m_todayUntilMs)
        return *m_today;
    const QDate date = time.now().toLocalTime().date();
    m_today = date;
    m_todayFromMs = date.startOfDay().toMSecsSinceEpoch();
    m_todayUntilMs = date.addDays(1).startOfDay().toMSecsSinceEpoch();
    return date;
}

const JournalTimeBounds& JournalFilterNotifier::timeBounds() const
{
    const QDate day = today();
    if (!m_bounds || !m_bounds->readFrom(state(), day))
        m_bounds = JournalTimeBounds::read(state(), day);
    return *m_bounds;
}

bool JournalFilterNotifier::journalEntryMatchesFilter(const JournalEvent& entry) const
{
    return zt::journalEntryMatchesFilter(state(), entry, timeBounds());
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
