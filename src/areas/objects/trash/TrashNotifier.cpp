/*
 * Drives the bin's shared state through loads, restores and deletions. A restore or deletion first
 * passes the busy gate in beginChange, then starts its request, and hands the pending answer to
 * changeEnded, which turns it into a message and lowers busy again. A success goes on to reload
 * the bin and, after a restore, the objects list as well. A request that fails ends as a logged
 * line, a message and false, not as a failed future.
 */
#include "areas/objects/trash/TrashNotifier.h"

#include "api/envelope/ErrorTextForm.h"
#include "api/http/HttpFailure.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/trash/TrashApi.h"
#include "areas/objects/trash/TrashTexts.h"

#include <QtCore/QPointer>

namespace zt {

const NotifierProvider<TrashNotifier> trashProvider{"trashProvider", SessionScope{115}};

// Continuations take no context object: one whose context has gone when the answer comes fails
// an assertion, and a notifier can go with its session while a request runs. Each one checks
// the notifier itself instead.

namespace {

// The longest piece of an answer body a refusal's log line carries.
constexpr qsizetype kTrashLoggedBodyChars = 500;

// Turns an exception thrown while the request is being started into a failed future, so that one
// continuation deals with early and late failures alike. Without it such a throw would skip the
// continuation and leave busy or loading set, since both are raised before the call.
template <class T> QFuture<T> trashCall(const std::function<QFuture<T>()>& call)
{
    try {
        return call();
    } catch (...) {
        return failedFuture<T>(std::current_exception());
    }
}

// Rethrows the error to sort it by type. An HttpFailure with a response gives its status, so an
// answer of 503 gives 503; a failure without a response, or any other exception, gives none.
std::optional<int> trashAnsweredStatus(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const HttpFailure& failure) {
        if (failure.response())
            return failure.status();
    } catch (...) {
    }
    return std::nullopt;
}

void logTrashRefusal(const HttpResponse& response)
{
    // The bytes are cut before decoding so that a huge body is not converted whole. A UTF-8
    // character takes at most 4 bytes, so 500 × 4 = 2000 bytes are enough for the 500 kept, and a
    // character split by the first cut falls beyond the second. Line breaks are folded to spaces,
    // which keeps the log entry on one line.
    QString body = QString::fromUtf8(response.body.left(kTrashLoggedBodyChars * 4))
                       .left(kTrashLoggedBodyChars)
                       .simplified();
    appLogger().warning(QStringLiteral("✗ Удаление/восстановление объекта: ответ ") +
                        QString::number(response.status) + u' ' + body);
}

} // namespace

QFuture<void> TrashNotifier::load()
{
    // The message is left alone here and on success, so the text changeEnded has just set outlives
    // the reload that follows it.
    setState(state().copyWith({.loading = true}));
    QFuture<QList<TrashedObject>> loaded = trashCall<QList<TrashedObject>>(
        [this] { return ref().read(trashApiProvider).fetchTrash(); });
    // Takes the future, not its value, so that it runs after a failure too; result() then rethrows
    // inside the try.
    return loaded.then([self = QPointer<TrashNotifier>(this)](QFuture<QList<TrashedObject>> done) {
        if (!self || self->isDisposed())
            return;
        try {
            self->setState(self->state().copyWith(
                {.loading = false, .items = done.result(), .loadFailed = false}));
        } catch (...) {
            appLogger().warning(QStringLiteral("✗ Could not load the bin: ") +
                                errorTextForm(std::current_exception()));
            self->setState(self->state().copyWith(
                {.loading = false, .message = TrashTexts::loadFailed(), .loadFailed = true}));
        }
    });
}

// Whoever gets true must go on to changeEnded, which is where busy is lowered; otherwise further
// changes stay refused.
bool TrashNotifier::beginChange()
{
    if (state().busy)
        return false;
    setState(state().copyWith({.busy = true, .clearMessage = true}));
    return true;
}

QFuture<bool> TrashNotifier::restoreTrashedObject(const QString& deviceId)
{
    if (!beginChange())
        return readyFuture(false);
    // The id can be captured by reference because trashCall runs the lambda before it returns and
    // does not keep it.
    return changeEnded(trashCall<HttpResponse>([this, &deviceId] {
                           return ref().read(trashApiProvider).restoreObject(deviceId);
                       }),
                       TrashTexts::restored(), std::nullopt);
}

QFuture<bool> TrashNotifier::deleteObject(const QString& deviceId, bool hard, const QString& reason,
                                          bool wipeDevice)
{
    if (!beginChange())
        return readyFuture(false);
    return changeEnded(
        trashCall<HttpResponse>([&] {
            return ref().read(trashApiProvider).deleteObject(deviceId, hard, reason, wipeDevice);
        }),
        hard ? TrashTexts::erased() : TrashTexts::movedToBin(), deviceId);
}

// Judges the answer, then ends in two stages: the message appears and busy falls at once, while
// the returned future waits for the reloads. The inner futures are flattened by unwrap.
QFuture<bool> TrashNotifier::changeEnded(QFuture<HttpResponse> sent, const QString& doneText,
                                         std::optional<QString> deletedDeviceId)
{
    return sent
        .then([self = QPointer<TrashNotifier>(this), doneText,
               deletedDeviceId](QFuture<HttpResponse> done) -> QFuture<bool> {
            if (!self || self->isDisposed())
                return readyFuture(false);
            try {
                const HttpResponse response = done.result();
                // Refusals such as 403 or 409 arrive as ordinary answers and are caught by this
                // test; failures of the call itself arrive as exceptions below.
                if (response.status > 399) {
                    logTrashRefusal(response);
                    self->setState(self->state().copyWith(
                        {.busy = false, .message = deleteObjectErrorText(response.status)}));
                    return readyFuture(false);
                }
            } catch (...) {
                const std::exception_ptr error = std::current_exception();
                appLogger().warning(QStringLiteral("✗ Удаление/восстановление объекта: ") +
                                    errorTextForm(error));
                self->setState(self->state().copyWith(
                    {.busy = false, .message = deleteObjectErrorText(trashAnsweredStatus(error))}));
                return readyFuture(false);
            }
            const bool deletion = deletedDeviceId.has_value();
            TrashState::Changes changes{.busy = false, .message = doneText};
            if (deletion)
                changes.deleted = deletedDeviceId;
            self->setState(self->state().copyWith(changes));
            // Busy is already down here, so a new change may begin while the reload runs.
            QFuture<void> reloaded = self->load();
            // The restored object is listed again; a deletion's caller reloads the list
            // itself.
            if (!deletion) {
                // The list is reloaded after the bin, even when the bin's load failed, because
                // load() handles its own failure. The notifier is checked again since the session
                // can end between the two.
                reloaded =
                    reloaded
                        .then([self] {
                            if (!self || self->isDisposed())
                                return readyFuture();
                            return self->ref().notifier(objectsListProvider).reloadObjectsList();
                        })
                        .unwrap();
            }
            // True speaks of the change itself: a bin reload that failed still leads here, with
            // its own message in place of the done text.
            return reloaded.then([] { return true; });
        })
        .unwrap();
}

void TrashNotifier::clearMessage()
{
    setState(state().copyWith({.clearMessage = true}));
}

} // namespace zt
