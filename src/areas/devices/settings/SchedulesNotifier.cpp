/*
 * Keeps one device's schedule state in step with the service. The first load fetches the list and
 * then the partition names; a sync replaces the list, and a save or delete goes through write(),
 * which holds the saving flag and changes the list only after the service accepted. For the list,
 * sync and write requests a refused status is thrown as an exception, so that refusals, lost
 * connections and unreadable answers meet in one catch block, which logs them and puts a text into
 * the state.
 */
#include "areas/devices/settings/SchedulesNotifier.h"

#include "api/envelope/ErrorTextForm.h"
#include "api/http/HttpResponse.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "app/state/NotifierSteps.h"
#include "areas/devices/DeviceApiClients.h"
#include "areas/devices/config/DeviceConfigLoads.h"
#include "areas/devices/settings/ScheduleReplies.h"
#include "areas/devices/settings/ScheduleSlots.h"
#include "areas/devices/settings/SettingsReply.h"
#include "areas/devices/texts/ScheduleTexts.h"

#include <QtCore/QPromise>

#include <memory>

namespace zt {

const NotifierFamily<SchedulesNotifier, QString> schedulesProvider{"schedulesProvider",
                                                                   SessionScope{136}};

namespace schedules_notifier {

// An answer of 400 and more as a failure of its own, so that one catch handles every way.
struct RefusedAnswer
{
    int status;
};

// Hands back the same response, so a call can be chained inside a try block; a status such as 409
// leaves as RefusedAnswer{409} before the body is read.
const HttpResponse& accepted(const HttpResponse& response)
{
    if (isRefusedStatus(response.status))
        throw RefusedAnswer{response.status};
    return response;
}

SettingsFailure failureOf(const std::exception_ptr& failure)
{
    try {
        // Rethrowing is the way to get at the type behind an exception_ptr. RefusedAnswer needs
        // its own handler because SettingsFailure::ofException does not know it and would report
        // it as other, losing the status.
        std::rethrow_exception(failure);
    } catch (const RefusedAnswer& refused) {
        return SettingsFailure::ofStatus(refused.status);
    } catch (...) {
        return SettingsFailure::ofException(std::current_exception());
    }
}

QString failureText(const std::exception_ptr& failure, const Text& fallback)
{
    // No text for a lost connection is passed, so it and an unreadable answer both end in
    // fallback(); only a status reaches describeScheduleFailure.
    return settingsFailureText(
        failureOf(failure),
        [&fallback](int status) { return describeScheduleFailure(status, fallback); }, fallback());
}

void logFailure(const QString& what, const QString& deviceId, const std::exception_ptr& failure)
{
    QString why;
    try {
        std::rethrow_exception(failure);
    } catch (const RefusedAnswer& refused) {
        why = QStringLiteral("HTTP %1").arg(refused.status);
    } catch (...) {
        why = errorTextForm(std::current_exception());
    }
    appLogger().warning(what + QStringLiteral(" of ") + deviceId + QStringLiteral(" failed: ") +
                        why);
}

} // namespace schedules_notifier

SchedulesState SchedulesNotifier::initialState() const
{
    SchedulesState first;
    first.deviceId = deviceId();
    return first;
}

void SchedulesNotifier::firstLoad()
{
    // load() handles its own failure, so the names are asked for even when the list could not be
    // read. The disposal check keeps a notifier dropped in the meantime from starting another
    // request.
    load().then(guarded(this, [this] {
        if (!isDisposed())
            loadPartitionNames();
    }));
}

QFuture<void> SchedulesNotifier::load()
{
    update([](SchedulesState& next) {
        next.loading = true;
        next.loadError.reset();
    });
    auto answer = requestOf<HttpResponse>([this] { return api().fetchSchedules(deviceId()); });
    return whileInUse<HttpResponse>(this, answer, [this](QFuture<HttpResponse>& done) {
        try {
            // done.result() rethrows a failed request, so it lands in the catch below like a
            // refusal. The list is read in full before the update, which is why a failure leaves
            // the previous schedules in place.
            QList<ArmingSchedule> schedules =
                readScheduleList(schedules_notifier::accepted(done.result()).json());
            update([&schedules](SchedulesState& next) {
                next.loading = false;
                next.schedules = std::move(schedules);
            });
        } catch (...) {
            schedules_notifier::logFailure(QStringLiteral("Loading the schedule"), deviceId(),
                                           std::current_exception());
            update([](SchedulesState& next) {
                next.loading = false;
                next.loadError = ScheduleTexts::loadFailed();
            });
        }
    });
}

void SchedulesNotifier::syncWithDevice()
{
    if (state().refreshing || state().saving)
        return;
    // Set before the request goes out, so a second call meets the guard above.
    update([](SchedulesState& next) { next.refreshing = true; });
    auto answer =
        requestOf<HttpResponse>([this] { return api().postSchedulesRefresh(deviceId()); });
    whileInUse<HttpResponse>(this, answer, [this](QFuture<HttpResponse>& done) {
        try {
            QList<ArmingSchedule> schedules =
                readScheduleList(schedules_notifier::accepted(done.result()).json());
            update([&schedules](SchedulesState& next) {
                next.refreshing = false;
                next.schedules = std::move(schedules);
                next.message = ScheduleTexts::synced();
            });
        } catch (...) {
            const std::exception_ptr failure = std::current_exception();
            schedules_notifier::logFailure(QStringLiteral("Syncing the schedule"), deviceId(),
                                           failure);
            update([&failure](SchedulesState& next) {
                next.refreshing = false;
                next.message = schedules_notifier::failureText(failure, ScheduleTexts::syncFailed);
            });
        }
    });
}

QFuture<bool> SchedulesNotifier::save(const ArmingSchedule& schedule)
{
    if (state().saving)
        return readyFuture(false);
    // A refusal never sets saving, so there is nothing to undo: the message is all that changes.
    if (const std::optional<ScheduleValidationError> refused = schedule.validate()) {
        const QString why = scheduleValidationMessage(*refused);
        update([&why](SchedulesState& next) { next.message = why; });
        return readyFuture(false);
    }
    auto answer = requestOf<HttpResponse>([this, &schedule] {
        return api().putSchedule(deviceId(), schedule.toJson(), int(schedule.idx));
    });
    // The scenario is copied into the callback, which runs when the answer arrives and may outlive
    // the caller's reference.
    return write(answer, ScheduleTexts::saveFailed,
                 [schedule](SchedulesState& next, const HttpResponse& response) {
                     const ArmingSchedule stored =
                         readScheduleAnswer(response.json()).value_or(schedule);
                     next.schedules = withStoredSchedule(next.schedules, stored);
                     next.message = ScheduleTexts::scenarioSaved();
                 });
}

QFuture<bool> SchedulesNotifier::remove(qint64 slot)
{
    if (state().saving)
        return readyFuture(false);
    // The slot goes as the service sent it: cut to 32 bits, a slot of 4294967296 would clear
    // slot 0 instead of being refused.
    auto answer =
        requestOf<HttpResponse>([this, slot] { return api().deleteSchedule(deviceId(), slot); });
    return write(answer, ScheduleTexts::deleteFailed,
                 [slot](SchedulesState& next, const HttpResponse&) {
                     next.schedules = withoutSlot(next.schedules, slot);
                     next.message = ScheduleTexts::scenarioDeleted();
                 });
}

QFuture<bool>
SchedulesNotifier::write(QFuture<HttpResponse> answer, const Text& fallback,
                         std::function<void(SchedulesState&, const HttpResponse&)> applied)
{
    // Clearing the message along with raising the flag keeps the last outcome from standing beside
    // a running write.
    update([](SchedulesState& next) {
        next.saving = true;
        next.message.reset();
    });
    // QPromise cannot be copied, so a shared pointer lets the callback keep it after this method
    // has returned the future.
    auto result = std::make_shared<QPromise<bool>>();
    result->start();
    QFuture<bool> outcome = result->future();
    whileInUse<HttpResponse>(
        this, answer,
        [this, result, &fallback, applied = std::move(applied)](QFuture<HttpResponse>& done) {
            try {
                const HttpResponse& response = schedules_notifier::accepted(done.result());
                // The change is made on a copy: if applied throws on an answer it cannot read, the
                // state still holds the old list. One setState then brings in the list, the
                // message and the lowered flag together.
                SchedulesState next = state();
                applied(next, response);
                next.saving = false;
                setState(std::move(next));
                // Reported after setState, so a caller that waits for true finds the new list in
                // the state.
                result->addResult(true);
            } catch (...) {
                const std::exception_ptr failure = std::current_exception();
                schedules_notifier::logFailure(QStringLiteral("Writing a scenario"), deviceId(),
                                               failure);
                update([&failure, &fallback](SchedulesState& next) {
                    next.saving = false;
                    next.message = schedules_notifier::failureText(failure, fallback);
                });
                result->addResult(false);
            }
            result->finish();
        });
    return outcome;
}

QFuture<void> SchedulesNotifier::loadPartitionNames()
{
    const DeviceApiClients clients = ref().read(deviceApiClientsProvider);
    auto names = requestOf<QMap<int, QString>>(
        [&clients, this] { return fetchPartitionNames(clients, deviceId(), true); });
    return whileInUse<QMap<int, QString>>(this, names, [this](QFuture<QMap<int, QString>>& done) {
        try {
            QMap<int, QString> read = done.result();
            // Names change only on success; a number without one is shown with the numbered label
            // of partitionLabel.
            update([&read](SchedulesState& next) { next.partitionNames = std::move(read); });
        } catch (...) {
            schedules_notifier::logFailure(QStringLiteral("Loading the partition names"),
                                           deviceId(), std::current_exception());
        }
    });
}

} // namespace zt
