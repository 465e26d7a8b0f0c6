/*
 * Holds the journal's filter together with the entries loaded for it. The setters for type, code
 * and object number change the state and schedule a delayed reload; reloadJournal asks for the
 * first page at once and loadMoreJournal joins the next one to the list. m_lastReload numbers the
 * reloads, and a page answered under an outdated number is dropped. Live entries are checked
 * against the filter here and put before the newest. An export sends the filter of its starting
 * moment and ends in a message for the user.
 */
#include "areas/journal/JournalFilterNotifier.h"

#include "api/envelope/JsonReaders.h"
#include "api/envelope/JsonShapeFailure.h"
#include "api/envelope/JsonValues.h"
#include "api/envelope/RequestErrorText.h"
#include "app/log/AppLogger.h"
#include "app/platform/ExportFileWriter.h"
#include "app/platform/PlatformProviders.h"
#include "app/state/NotifierSteps.h"
#include "app/time/PendingTimer.h"
#include "app/time/TimeSourceProvider.h"
#include "app/time/UniqueMicros.h"
#include "areas/journal/JournalEventsPage.h"
#include "areas/journal/JournalExportFile.h"
#include "areas/journal/JournalExportMessages.h"
#include "areas/journal/JournalFilterRequest.h"
#include "areas/journal/JournalRepository.h"
#include "areas/journal/texts/JournalTexts.h"
#include "base/TimeTexts.h"

#include <QtCore/QPointer>

#include <algorithm>

namespace zt {

const NotifierProvider<JournalFilterNotifier> journalFilterProvider{"journalFilterProvider",
                                                                    SessionScope{140}};

namespace {

const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
constexpr qint64 kRangeDays = 7;

// The filter holds a type's id while an entry carries the type's name, so the dictionary held in
// the state is what links the two.
bool typeMatches(const JournalState& state, const JournalEvent& entry)
{
    const auto type =
        std::find_if(state.eventTypes.cbegin(), state.eventTypes.cend(),
                     [&](const JournalEventType& listed) { return listed.id == state.typeId; });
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
    // While the end follows today the stored toDate is passed over, so a session open past
    // midnight asks up to the new day without a change of state.
    return state.endFollowsToday ? today.toString(kDateFormat) : state.toDate;
}

bool journalEntryMatchesFilter(const JournalState& state, const JournalEvent& entry,
                               const QDate& today)
{
    // Reads the bounds on each call; the overload below takes them ready, which suits checking
    // many entries against one filter.
    return journalEntryMatchesFilter(state, entry, JournalTimeBounds::read(state, today));
}

bool journalEntryMatchesFilter(const JournalState& state, const JournalEvent& entry,
                               const JournalTimeBounds& bounds)
{
    // All conditions must hold, and an empty one admits everything. The number matches as a part:
    // "12" admits hub number "3120".
    const QString number = state.objectNumber.trimmed();
    if (!number.isEmpty() && !entry.hubNumber.contains(number))
        return false;
    // One of the chosen codes is enough. They are stored in upper case by toggleJournalEventCode,
    // which is why they compare directly with codeKey.
    if (!state.eventCodes.isEmpty() && !state.eventCodes.contains(entry.codeKey()))
        return false;
    if (!state.typeId.isEmpty() && !typeMatches(state, entry))
        return false;
    return bounds.admitsCreateDate(entry.createDate);
}

QString eventTypeIdForName(const JournalState& state, const QString& code)
{
    // The name must match exactly, case included. An unlisted code gives an empty id, which as a
    // typeId means no type condition.
    for (const JournalEventType& type : state.eventTypes) {
        if (type.name == code)
            return type.id;
    }
    return {};
}

bool isRelayOnlyMessage(const QJsonObject& message)
{
    // Only a JSON true counts; the text "true", the number 1 and a missing member all give false.
    const QJsonValue payload = message.value(QLatin1String("payload"));
    return payload.isObject() &&
           payload.toObject().value(QLatin1String("relayOnly")) == QJsonValue(true);
}

JournalState JournalFilterNotifier::build()
{
    // Sets the starting range and loads nothing. At noon on 12 May it runs from 5 May to 12 May.
    const QDateTime now = ref().read(timeSourceProvider).now().toLocalTime();
    JournalState first;
    first.fromDate = now.addSecs(-kRangeDays * 24 * 3600).date().toString(kDateFormat);
    first.toDate = now.date().toString(kDateFormat);
    // A reload still waiting belongs to the filter of the session that asked for it.
    ref().onDispose([this] { m_pendingReload.reset(); });
    return first;
}

// Changes the state only: unlike the setters for type, code and number it schedules no reload, so
// the caller asks for one when the list is to follow.
void JournalFilterNotifier::setJournalTimeRange(const JournalTimeRange& range)
{
    JournalState next = state();
    next.fromDate = range.fromDate;
    next.fromTime = range.fromTime;
    next.toDate = range.toDate;
    next.toTime = range.toTime;
    // Judged once, against the day of the call. When set, the end moves on with each new day;
    // otherwise it stays at toDate.
    next.endFollowsToday = range.reachesToday(today());
    setState(std::move(next));
}

// A burst of filter changes ends in one request, sent reloadDelayMs after the last of them.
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
    // This request already carries the current filter, so a reload still waiting would only ask
    // for the same again.
    m_pendingReload.reset();
    // Raised before the request goes out, so that answers still on their way to an earlier reload,
    // or to its further pages, no longer match.
    const quint64 current = ++m_lastReload;
    JournalState loading = state();
    loading.loading = true;
    loading.error.reset();
    // The state counts pages from 1 and the request from 0, hence the 0 passed to
    // buildJournalFilter below.
    loading.page = 1;
    setState(std::move(loading));
    const JournalFilterRequest request = buildJournalFilter(0);
    whileInUse<JournalEventsPage>(
        this, requestOf<JournalEventsPage>([&] {
            return ref().read(journalRepositoryProvider).filterEvents(request);
        }),
        [this, current](QFuture<JournalEventsPage>& answered) {
            // A later reload asked for another list; its own answer settles loading.
            if (current != m_lastReload)
                return;
            // Taken from the state at the time of the answer, so filter changes made while waiting
            // are not undone.
            JournalState next = state();
            next.loading = false;
            try {
                JournalEventsPage page = answered.result();
                next.events = JournalEntries(page.events);
                next.totalPages = page.totalPages;
            } catch (...) {
                // After a failure the entries and page count held before stay in place beside the
                // error.
                next.error = describeRequestError(std::current_exception(),
                                                  JournalTexts::eventsLoadFailed());
            }
            setState(std::move(next));
        });
}

void JournalFilterNotifier::loadMoreJournal()
{
    // page is the last page asked for, so at page 3 of 3 nothing is sent, nor while another load
    // is running.
    if (state().loading || state().page >= state().totalPages)
        return;
    const int asked = state().page;
    // Copied rather than raised: a further page belongs to the list of the last reload and does
    // not start a new one.
    const quint64 current = m_lastReload;
    JournalState loading = state();
    loading.page = asked + 1;
    loading.loading = true;
    loading.error.reset();
    setState(std::move(loading));
    // The count of pages held is also the zero-based number of the next: with page 1 held, asking
    // for 1 brings the second page.
    const JournalFilterRequest request = buildJournalFilter(asked);
    whileInUse<JournalEventsPage>(
        this, requestOf<JournalEventsPage>([&] {
            return ref().read(journalRepositoryProvider).filterEvents(request);
        }),
        [this, current, asked](QFuture<JournalEventsPage>& answered) {
            // A page of the filter before a reload belongs under no list shown now.
            if (current != m_lastReload)
                return;
            JournalState next = state();
            next.loading = false;
            try {
                const JournalEventsPage page = answered.result();
                // Rebuilt through a plain list, because a store grows only at its newest end and
                // this page belongs at the oldest.
                QList<JournalEvent> joined = next.events.toList();
                joined.append(page.events);
                next.events = JournalEntries(joined);
                next.totalPages = page.totalPages;
            } catch (...) {
                // Put back to the page held before, so that the next call asks for the failed page
                // again instead of skipping it.
                next.page = asked;
                next.error = describeRequestError(std::current_exception(),
                                                  JournalTexts::eventsLoadFailed());
            }
            setState(std::move(next));
        });
}

void JournalFilterNotifier::loadJournalEventTypes()
{
    // Asks on every call and replaces the held types as a whole, unlike the code dictionary below,
    // which is kept once it has codes.
    whileInUse<QList<JournalEventType>>(
        this, requestOf<QList<JournalEventType>>([&] {
            return ref().read(journalRepositoryProvider).fetchJournalEventTypes();
        }),
        [this](QFuture<QList<JournalEventType>>& answered) {
            try {
                QList<JournalEventType> types = answered.result();
                JournalState next = state();
                next.eventTypes = std::move(types);
                setState(std::move(next));
            } catch (...) {
                // The types held stay; the panel simply offers what it has.
            }
        });
}

void JournalFilterNotifier::loadEventCodeDictionary()
{
    // An answer without any codes leaves the list empty, so a later call asks again.
    if (!state().codeDictionary.isEmpty())
        return;
    whileInUse<QList<EventCodeInfo>>(
        this, requestOf<QList<EventCodeInfo>>([&] {
            return ref().read(journalRepositoryProvider).fetchEventCodeDictionary();
        }),
        [this](QFuture<QList<EventCodeInfo>>& answered) {
            try {
                QList<EventCodeInfo> codes = answered.result();
                JournalState next = state();
                next.codeDictionary = std::move(codes);
                setState(std::move(next));
            } catch (...) {
                // Chips then show the codes themselves; the next panel set-up asks again.
            }
        });
}

JournalFilterRequest JournalFilterNotifier::buildJournalFilter(int page) const
{
    // The end date is passed separately because the state's own toDate is out of date once a range
    // that follows today has crossed midnight.
    return JournalFilterRequest::of(state(), journalFilterEndDate(), page);
}

void JournalFilterNotifier::selectJournalEventType(const QString& typeId)
{
    JournalState next = state();
    // An empty id lifts the type condition.
    next.typeId = typeId;
    setState(std::move(next));
    scheduleJournalReload();
}

void JournalFilterNotifier::toggleJournalEventCode(const QString& code)
{
    // Brought to the form codeKey gives for entries, so "alarm" switches off a chosen "ALARM". The
    // test below is that of JournalEvent::hasKnownCode.
    const QString key = code.toUpper();
    if (key.isEmpty() || key == u"UNKNOWN")
        return;
    JournalState next = state();
    if (next.eventCodes.contains(key))
        next.eventCodes.removeAll(key);
    else
        next.eventCodes.append(key);
    setState(std::move(next));
    scheduleJournalReload();
}

void JournalFilterNotifier::setJournalObjectNumber(const QString& number)
{
    JournalState next = state();
    // Kept as given, spaces included; an entry check trims it when comparing.
    next.objectNumber = number;
    setState(std::move(next));
    scheduleJournalReload();
}

void JournalFilterNotifier::resetJournalFilter()
{
    const QDateTime now = ref().read(timeSourceProvider).now().toLocalTime();
    // Starts from the current state, so the event types and the code dictionary survive the reset,
    // and the old entries stay until the reload answers.
    JournalState next = state();
    next.typeId.clear();
    next.objectNumber.clear();
    next.eventCodes.clear();
    next.fromDate = now.addSecs(-kRangeDays * 24 * 3600).date().toString(kDateFormat);
    next.fromTime = QStringLiteral("00:00");
    next.toDate = now.date().toString(kDateFormat);
    next.toTime = QStringLiteral("23:59");
    next.endFollowsToday = true;
    next.page = 1;
    setState(std::move(next));
    // Goes out at once, without the delay that follows a single filter change.
    reloadJournal();
}

// The future ends with a message for the user, or with none once the file is written. The file is
// fetched before a path is asked for, since the dialog proposes the name that came with it. A
// failure in any of these steps passes over the remaining ones to the last continuation, which
// logs it and turns it into a message.
QFuture<std::optional<QString>> JournalFilterNotifier::saveJournalExport(JournalExportFormat format)
{
    const QString extension = journalExportExtension(format);
    FileSaveDialog* dialog = nullptr;
    try {
        dialog = &ref().read(fileSaveDialogProvider);
    } catch (const std::exception& error) {
        // Without a desktop to ask there is nowhere to save; said before anything is asked.
        appLogger().warning(QStringLiteral("✗ Journal export (") + extension +
                            QStringLiteral(") failed: ") + QString::fromUtf8(error.what()));
        return readyFuture<std::optional<QString>>(JournalTexts::exportFailed());
    }
    JournalState busy = state();
    // Set only once the dialog is at hand, because the early return above has no continuation that
    // would clear it.
    busy.exporting = true;
    setState(std::move(busy));
    // The filter of this moment: changes made while the export runs do not reach it.
    const JournalFilterRequest request = buildJournalFilter(0);
    QFuture<JournalExportFile> fetched = requestOf<JournalExportFile>([&] {
        return ref().read(journalRepositoryProvider).requestJournalExport(request, format);
    });
    // The chain can outlive the notifier. The guarded pointer turns null on destruction, and the
    // export then still runs to its message without touching the state.
    QPointer<JournalFilterNotifier> self(this);
    return fetched
        .then([dialog, extension](const JournalExportFile& file) {
            // The dialog answers later, so this step returns a future of its own, which unwrap()
            // flattens for the next one.
            return dialog->chooseSavePath(JournalTexts::saveLog(), file.fileName, extension)
                .then([bytes = file.bytes](
                          const std::optional<QString>& path) -> std::optional<QString> {
                    // A missing and an empty path both count as cancelling, and nothing is
                    // written.
                    if (!path || path->isEmpty())
                        return JournalTexts::exportCancelled();
                    writeExportFile(*path, bytes);
                    return std::nullopt;
                });
        })
        .unwrap()
        .then([self, extension](QFuture<std::optional<QString>> done) {
            std::optional<QString> message;
            try {
                message = done.result();
            } catch (const std::exception& error) {
                appLogger().warning(QStringLiteral("✗ Journal export (") + extension +
                                    QStringLiteral(") failed: ") + QString::fromUtf8(error.what()));
                message = journalExportFailureText(std::current_exception());
            } catch (...) {
                appLogger().warning(QStringLiteral("✗ Journal export (") + extension +
                                    QStringLiteral(") failed"));
                message = journalExportFailureText(std::current_exception());
            }
            if (self && !self->isDisposed()) {
                JournalState next = self->state();
                next.exporting = false;
                self->setState(std::move(next));
            }
            return message;
        });
}

QDate JournalFilterNotifier::today() const
{
    // Telling the local date asks the system's zone; within the day it was told for, an
    // instant is enough.
    const TimeSource& time = ref().read(timeSourceProvider);
    const qint64 nowMs = time.nowMs();
    // The lower bound matters when the clock is set back to an earlier day: the cached date then
    // no longer fits and is read again.
    if (m_today && nowMs >= m_todayFromMs && nowMs < m_todayUntilMs)
        return *m_today;
    const QDate date = time.now().toLocalTime().date();
    m_today = date;
    // Both ends come from the calendar, not from adding 24 hours, so a day of 23 or 25 hours at a
    // clock change is covered exactly.
    m_todayFromMs = date.startOfDay().toMSecsSinceEpoch();
    m_todayUntilMs = date.addDays(1).startOfDay().toMSecsSinceEpoch();
    return date;
}

const JournalTimeBounds& JournalFilterNotifier::timeBounds() const
{
    const QDate day = today();
    // The bounds are read again only when those held do not fit the present filter or day. The
    // caller gets a reference to the cached value, which a later call may replace.
    if (!m_bounds || !m_bounds->readFrom(state(), day))
        m_bounds = JournalTimeBounds::read(state(), day);
    return *m_bounds;
}

bool JournalFilterNotifier::journalEntryMatchesFilter(const JournalEvent& entry) const
{
    // The qualifier is needed here and in journalFilterEndDate below: inside the class the plain
    // name finds the member, which hides the free functions.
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
        // Put into the JSON before parsing, so that the parser and the duplicate check treat it as
        // any other id. For hub 17 it is the microseconds, a dash and 17.
        const qint64 micros = uniqueMicrosSinceEpoch(ref().read(timeSourceProvider));
        json.insert(idKey, QString::number(micros) + u'-' + json::text(json, "hubId"));
    }
    JournalEvent entry;
    // An entry that cannot be read is dropped without a trace in the state, and the list stays as
    // it was.
    try {
        entry = JournalEvent::fromJson(json);
    } catch (const JsonShapeFailure&) {
        return;
    }
    // An id already listed, whether from a loaded page or an earlier message, is not added a
    // second time.
    if (state().events.containsId(entry.id))
        return;
    if (!journalEntryMatchesFilter(entry))
        return;
    JournalState next = state();
    // Goes in front whatever its date says; groupJournalEventsByDay sorts by creation date when
    // the table's lines are made.
    next.events = next.events.prepended(std::move(entry));
    setState(std::move(next));
}

} // namespace zt
