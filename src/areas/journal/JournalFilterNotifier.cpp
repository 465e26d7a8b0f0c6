#include "areas/journal/JournalFilterNotifier.h"

#include "api/envelope/JsonReaders.h"
#include "api/envelope/JsonShapeFailure.h"
#include "api/envelope/JsonValues.h"
#include "api/envelope/RequestErrorText.h"
#include "app/state/NotifierSteps.h"
#include "app/time/PendingTimer.h"
#include "app/time/TimeSourceProvider.h"
#include "app/time/UniqueMicros.h"
#include "areas/journal/JournalEventsPage.h"
#include "areas/journal/JournalFilterRequest.h"
#include "areas/journal/JournalRepository.h"
#include "areas/journal/texts/JournalTexts.h"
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
    return state.rangeReachesToday ? today.toString(kDateFormat) : state.toDate;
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
    // A reload still waiting belongs to the filter of the session that asked for it.
    ref().onDispose([this] { m_pendingReload.reset(); });
    return first;
}

void JournalFilterNotifier::setJournalTimeRange(const JournalTimeRange& range)
{
    JournalState next = state();
    next.fromDate = range.fromDate;
    next.fromTime = range.fromTime;
    next.toDate = range.toDate;
    next.toTime = range.toTime;
    next.rangeReachesToday = range.reachesToday(today());
    setState(std::move(next));
}

void JournalFilterNotifier::scheduleJournalReload()
{
    // Replacing the handle cancels the reload that was waiting.
    m_pendingReload = ref().read(timeSourceProvider).startOneShot(reloadDelayMs, [this] {
        if (!isDisposed())
            reloadJournal();
    });
}

void JournalFilterNotifier::reloadJournal()
{
    m_pendingReload.reset();
    const quint64 current = ++m_lastReload;
    JournalState loading = state();
    loading.loading = true;
    loading.error.reset();
    loading.page = 1;
    setState(std::move(loading));
    const JournalFilterRequest request =
        JournalFilterRequest::of(state(), journalFilterEndDate(), 0);
    // A later reload makes this answer stale; the end of the session drops it.
    whileInUse<JournalEventsPage>(this, ref().read(journalRepositoryProvider).filterEvents(request),
                                  [this, current](QFuture<JournalEventsPage>& answered) {
                                      if (current != m_lastReload)
                                          return;
                                      JournalState next = state();
                                      next.loading = false;
                                      try {
                                          JournalEventsPage page = answered.result();
                                          next.events = JournalEntries(page.events);
                                          next.totalPages = page.totalPages;
                                      } catch (...) {
                                          next.error = describeRequestError(
                                              std::current_exception(),
                                              JournalTexts::eventsLoadFailed());
                                      }
                                      setState(std::move(next));
                                  });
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
