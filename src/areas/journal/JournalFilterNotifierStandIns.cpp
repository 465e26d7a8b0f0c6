// STAND-IN (filter panel branch): the least of the filter operations that the panel calls, so
// that it builds and its tests run before the notifier's own operations are joined. At the join
// this file goes and the notifier's own definitions take its place.
#include "areas/journal/JournalFilterNotifier.h"

#include "api/ApiClients.h"
#include "api/http/SendAndRead.h"
#include "app/async/Futures.h"
#include "app/state/NotifierSteps.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/journal/EventCodeInfo.h"
#include "areas/journal/JournalRepository.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

#include <stdexcept>

namespace zt {

namespace {

// A text is returned as it is and anything else goes through QVariant, so an id sent as the number
// 7 reads as "7"; a missing or null member gives an empty text instead of failing.
QString standInText(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : value.toVariant().toString();
}

} // namespace

QString eventTypeIdForName(const JournalState& state, const QString& code)
{
    for (const JournalType& type : state.eventTypes) {
        if (type.name == code)
            return type.id;
    }
    return {};
}

// The state changes at once while the list waits for the delayed reload. typeId is not checked
// against eventTypes, so it can be set before the dictionary has loaded.
void JournalFilterNotifier::selectJournalEventType(const QString& typeId)
{
    JournalState next = state();
    next.typeId = typeId;
    setState(std::move(next));
    scheduleJournalReload();
}

void JournalFilterNotifier::toggleJournalEventCode(const QString& code)
{
    // Upper-casing comes before the lookup, so "arm" and then "ARM" adds the code and takes it
    // away again, and eventCodes holds the upper case that the request expects.
    const QString upper = code.toUpper();
    if (upper.isEmpty() || upper == u"UNKNOWN")
        return;
    JournalState next = state();
    if (next.eventCodes.contains(upper))
        next.eventCodes.removeAll(upper);
    else
        next.eventCodes.append(upper);
    setState(std::move(next));
    scheduleJournalReload();
}

void JournalFilterNotifier::setJournalObjectNumber(const QString& text)
{
    JournalState next = state();
    next.objectNumber = text;
    setState(std::move(next));
    scheduleJournalReload();
}

void JournalFilterNotifier::resetJournalFilter()
{
    // One clock reading serves both dates, so a reset around midnight cannot base them on
    // different days.
    const QDateTime now = ref().read(timeSourceProvider).now().toLocalTime();
    // Copying the state keeps what the reset does not name, such as the loaded eventTypes and
    // codeDictionary.
    JournalState next = state();
    next.typeId.clear();
    next.objectNumber.clear();
    next.eventCodes.clear();
    next.fromDate = now.addSecs(-7 * 24 * 3600).date().toString(QStringLiteral("yyyy-MM-dd"));
    next.fromTime = QStringLiteral("00:00");
    next.toDate = now.date().toString(QStringLiteral("yyyy-MM-dd"));
    next.toTime = QStringLiteral("23:59");
    next.rangeReachesToday = true;
    next.page = 1;
    setState(std::move(next));
    // A reset is a single step, so it asks at once instead of after the delay; this also drops a
    // reload still waiting from an earlier change.
    reloadJournal();
}

void JournalFilterNotifier::loadJournalEventTypes()
{
    HttpClient& client = ref().read(httpClientProvider);
    auto types = sendAndRead(
        client, HttpRequest::get(QStringLiteral("journal/dictionary/types")),
        [](const HttpResponse& response) {
            QList<JournalType> read;
            const QJsonValue body = response.json();
            // A body that is not an object, or whose "data" is no array, reads as an empty list,
            // not as a failure.
            for (const QJsonValue& item : body.toObject().value(QLatin1String("data")).toArray()) {
                const QJsonObject type = item.toObject();
                read.append({standInText(type, "id"), standInText(type, "name"),
                             standInText(type, "description")});
            }
            return read;
        });
    whileInUse<QList<JournalType>>(this, types, [this](QFuture<QList<JournalType>>& done) {
        try {
            // The state is copied when the answer arrives, not when the request is sent; an
            // earlier copy would undo filter changes made in between.
            JournalState next = state();
            // result() rethrows the failure of a failed request, so setState is then not reached.
            next.eventTypes = done.result();
            setState(std::move(next));
        } catch (...) {
            // A failed dictionary leaves the one there is.
        }
    });
}

void JournalFilterNotifier::loadEventCodeDictionary()
{
    // Once filled, the dictionary is not asked for again; an empty one is, so a failed load can be
    // repeated.
    if (!state().codeDictionary.isEmpty())
        return;
    whileInUse<QList<EventCodeInfo>>(
        this, ref().read(journalRepositoryProvider).fetchEventCodeDictionary(),
        [this](QFuture<QList<EventCodeInfo>>& done) {
            try {
                JournalState next = state();
                next.codeDictionary = done.result();
                setState(std::move(next));
            } catch (...) {
                // A failed dictionary leaves the one there is.
            }
        });
}

QFuture<std::optional<QString>> JournalFilterNotifier::saveJournalExport(JournalExportFormat)
{
    return failedFuture<std::optional<QString>>(
        std::make_exception_ptr(std::logic_error("the journal export is not joined yet")));
}

} // namespace zt
