/*
 * Holds one device's poll configuration together with the user's unsaved edits of its interval and
 * switch. A load or a save passes its answer through configOf, which either yields a configuration
 * or throws, so one catch per request covers refusals, unreadable answers and lost connections.
 * The setters change just the edits; save sends them, and the configuration in the answer becomes
 * both the held one and the new starting point for edits.
 */
#include "areas/devices/settings/PollIntervalNotifier.h"

#include "api/envelope/ErrorTextForm.h"
#include "api/http/HttpResponse.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "app/state/NotifierSteps.h"
#include "areas/devices/settings/SettingsReply.h"
#include "areas/devices/texts/PollTexts.h"

#include <QtCore/QPromise>

#include <memory>

namespace zt {

const NotifierFamily<PollIntervalNotifier, QString> pollIntervalProvider{"pollIntervalProvider",
                                                                         SessionScope{137}};

namespace poll_interval_notifier {

// An answer refused by its status, or one without a configuration, as a failure of its own.
struct UnusableAnswer
{
    int status;
};

// A good status without a configuration is thrown as well, so the status carried may be 200: the
// log then reads "HTTP 200", and a save shows the general failure text.
PollConfig configOf(const HttpResponse& response)
{
    const std::optional<QJsonObject> setting = unwrapDataObject(response.json());
    if (isRefusedStatus(response.status) || !setting)
        throw UnusableAnswer{response.status};
    return PollConfig::fromJson(*setting);
}

void logFailure(const QString& what, const QString& deviceId, const std::exception_ptr& failure)
{
    QString why;
    try {
        std::rethrow_exception(failure);
    } catch (const UnusableAnswer& refused) {
        why = QStringLiteral("HTTP %1").arg(refused.status);
    } catch (...) {
        why = errorTextForm(std::current_exception());
    }
    appLogger().warning(what + QStringLiteral(" of ") + deviceId + QStringLiteral(" failed: ") +
                        why);
}

// An answer that did arrive is judged by its status directly. Anything else is first sorted by
// SettingsFailure; for a missing connection the status 0 stands for "no answer". The pointer must
// hold an exception, as it is rethrown.
QString saveFailureText(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const UnusableAnswer& refused) {
        return pollSaveErrorText(refused.status);
    } catch (...) {
        const SettingsFailure read = SettingsFailure::ofException(std::current_exception());
        return settingsFailureText(read, pollSaveErrorText,
                                   read.kind == SettingsFailureKind::noConnection
                                       ? pollSaveErrorText(0)
                                       : PollTexts::saveFailed());
    }
}

} // namespace poll_interval_notifier

PollIntervalState PollIntervalNotifier::initialState() const
{
    PollIntervalState first;
    first.deviceId = deviceId();
    return first;
}

void PollIntervalNotifier::firstLoad()
{
    // Forced, as there are no edits to keep yet.
    load(true);
}

QFuture<void> PollIntervalNotifier::load(bool force)
{
    update([](PollIntervalState& next) {
        next.loading = true;
        next.loadError.reset();
    });
    auto answer = requestOf<HttpResponse>([this] { return api().fetchPollConfig(deviceId()); });
    return whileInUse<HttpResponse>(this, answer, [this, force](QFuture<HttpResponse>& done) {
        try {
            const PollConfig config = poll_interval_notifier::configOf(done.result());
            update([&config, force](PollIntervalState& next) {
                // Must be worked out before config is replaced below, because the edits are
                // compared with the configuration still held. Say 60 is held and the user chose
                // 120: an unforced read of 90 leaves 120 in the field and holds 90, a forced one
                // sets both to 90. With no configuration held there is nothing to compare, so the
                // read values are taken.
                const bool keepEdits = !force && next.config && next.dirty();
                if (!keepEdits) {
                    next.intervalSeconds = config.intervalSeconds;
                    next.enabled = config.enabled;
                }
                next.config = config;
                next.loading = false;
            });
        } catch (...) {
            // The edits and the held configuration are left alone here; just the error text is
            // added.
            poll_interval_notifier::logFailure(QStringLiteral("Loading the poll configuration"),
                                               deviceId(), std::current_exception());
            update([](PollIntervalState& next) {
                next.loading = false;
                next.loadError = PollTexts::loadFailed();
            });
        }
    });
}

void PollIntervalNotifier::setIntervalSeconds(qint64 seconds)
{
    // Applies to the user's moves only: 5 becomes 15 and 900 becomes 600. Values from the service
    // are stored elsewhere without this bound, so an interval outside the range stays until the
    // user moves it.
    const qint64 clamped = qBound(kShortestPollSeconds, seconds, kLongestPollSeconds);
    update([clamped](PollIntervalState& next) { next.intervalSeconds = clamped; });
}

void PollIntervalNotifier::setEnabled(bool enabled)
{
    update([enabled](PollIntervalState& next) { next.enabled = enabled; });
}

QFuture<bool> PollIntervalNotifier::save()
{
    // The flag is raised right after this check, before the request is made, so two quick calls
    // cannot both send.
    if (state().saving)
        return readyFuture(false);
    update([](PollIntervalState& next) {
        next.saving = true;
        next.message.reset();
    });
    // Taken once and captured by value, so the request carries the edits as they stood when save
    // was called.
    const qint64 interval = state().intervalSeconds;
    const bool enabled = state().enabled;
    auto answer = requestOf<HttpResponse>(
        [this, interval, enabled] { return api().putPollConfig(deviceId(), interval, enabled); });
    // Shared because QPromise cannot be copied, while the callback that fills it outlives this
    // call.
    auto result = std::make_shared<QPromise<bool>>();
    result->start();
    QFuture<bool> outcome = result->future();
    whileInUse<HttpResponse>(this, answer, [this, result](QFuture<HttpResponse>& done) {
        try {
            // Throws before any update, so a refused or unreadable answer leaves the edits in
            // place for another try.
            const PollConfig saved = poll_interval_notifier::configOf(done.result());
            update([&saved](PollIntervalState& next) {
                next.saving = false;
                next.config = saved;
                // The answer wins over what was sent, and over edits made while the save was
                // running. With the fields equal to the new configuration, nothing counts as
                // edited any more.
                next.intervalSeconds = saved.intervalSeconds;
                next.enabled = saved.enabled;
                next.message = pollSaveResultText(saved);
            });
            result->addResult(true);
        } catch (...) {
            // Kept in a variable because it is needed twice, for the log and for the user's text.
            const std::exception_ptr failure = std::current_exception();
            poll_interval_notifier::logFailure(QStringLiteral("Saving the poll configuration"),
                                               deviceId(), failure);
            update([&failure](PollIntervalState& next) {
                next.saving = false;
                next.message = poll_interval_notifier::saveFailureText(failure);
            });
            result->addResult(false);
        }
        // Common to both branches, each of which has added its one result after updating the
        // state; without it the caller's future would not finish here.
        result->finish();
    });
    return outcome;
}

} // namespace zt
