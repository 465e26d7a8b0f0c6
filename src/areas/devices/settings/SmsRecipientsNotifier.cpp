/*
 * Loads, re-syncs and edits the SMS recipients of one device, publishing each step as a new
 * SmsRecipientsState. Every request follows one pattern: set a busy flag, send, then clear the
 * flag together with the result or an error text in a single change. Both save and deleteRecipient
 * go through runChange, which allows one write at a time and reloads the list through load before
 * it reports success. Load errors go to loadError, while the outcomes of syncs and writes go to
 * message.
 */
#include "areas/devices/settings/SmsRecipientsNotifier.h"

#include "api/envelope/ErrorTextForm.h"
#include "api/http/HttpFailure.h"
#include "app/log/AppLogger.h"
#include "app/state/NotifierSteps.h"
#include "areas/devices/texts/DeviceSmsTexts.h"

#include <QtCore/QJsonObject>
#include <QtCore/QPointer>

namespace zt {

const NotifierFamily<SmsRecipientsNotifier, QString> smsRecipientsProvider{"smsRecipientsProvider",
                                                                           SessionScope{193}};

namespace sms_notifier {

// Builds one line from the step, the device and the reason, for example "✗ SMS recipients, load of
// X: answer 500" for device X. The step is "load", "sync" or "write".
void logFailure(const QString& what, const QString& deviceId, const QString& why)
{
    appLogger().warning(QStringLiteral("✗ SMS recipients, ") + what + QStringLiteral(" of ") +
                        deviceId + QStringLiteral(": ") + why);
}

// Called inside the try blocks of load and syncWithDevice, so anything thrown here ends as their
// failure text.
QJsonValue bodyOf(const HttpResponse& response)
{
    return response.json();
}

// A name left empty goes as null.
QJsonObject smsRecipientBody(const std::optional<QString>& name, const QString& phone, bool enabled,
                             int events)
{
    // The "name" key is sent in every case. Null comes from an unset optional only, so a caller
    // that means no name must pass nullopt; a set but empty string is sent as it is.
    return {{QStringLiteral("name"), name ? QJsonValue(*name) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("phone"), phone},
            {QStringLiteral("enabled"), enabled},
            {QStringLiteral("events"), events}};
}

} // namespace sms_notifier

using namespace sms_notifier;

// The other fields keep their defaults, and loading defaults to true, so the state already counts
// as loading before the first request goes out.
SmsRecipientsState SmsRecipientsNotifier::initialState() const
{
    SmsRecipientsState first;
    first.deviceId = deviceId();
    return first;
}

void SmsRecipientsNotifier::change(const SmsRecipientsState::Changes& changes)
{
    setState(state().copyWith(changes));
}

// Does not check the busy flags, because runChange calls it while saving is still set. Failures
// are caught inside and kept in loadError, so the returned future carries no result that tells
// success from failure.
QFuture<void> SmsRecipientsNotifier::load()
{
    change({.loading = true, .clearLoadError = true});
    const QString deviceId = state().deviceId;
    return whileInUse<HttpResponse>(
        this, requestOf<HttpResponse>([&] { return api().fetchSmsRecipients(deviceId); }),
        [this](QFuture<HttpResponse>& done) {
            const QString failed = DeviceSmsTexts::loadFailed();
            try {
                // result() rethrows an exception stored in the future, so a failed request arrives
                // in the catch block below.
                const HttpResponse response = done.result();
                if (response.status >= 400) {
                    logFailure(QStringLiteral("load"), state().deviceId,
                               QStringLiteral("answer ") + QString::number(response.status));
                    change({.loading = false, .loadError = failed});
                    return;
                }
                // The list is parsed before change is called. If an element is mistyped, the
                // exception skips this change entirely and the earlier recipients stay in the
                // state.
                change({.loading = false, .recipients = readSmsRecipientList(bodyOf(response))});
            } catch (...) {
                logFailure(QStringLiteral("load"), state().deviceId,
                           errorTextForm(std::current_exception()));
                change({.loading = false, .loadError = failed});
            }
        });
}

QFuture<void> SmsRecipientsNotifier::syncWithDevice()
{
    // A second request during a running sync gets a finished future at once and leaves the state
    // alone.
    if (state().refreshing)
        return readyFuture();
    change({.refreshing = true, .clearLoadError = true});
    const QString deviceId = state().deviceId;
    return whileInUse<HttpResponse>(
        this, requestOf<HttpResponse>([&] { return api().postSmsRecipientsRefresh(deviceId); }),
        [this](QFuture<HttpResponse>& done) {
            const QString fallback = DeviceSmsTexts::syncFailed();
            try {
                const HttpResponse response = done.result();
                if (response.status >= 400) {
                    logFailure(QStringLiteral("sync"), state().deviceId,
                               QStringLiteral("answer ") + QString::number(response.status));
                    change({.refreshing = false,
                            .message = describeSmsRecipientFailure(response.status, fallback)});
                    return;
                }
                // Flag, text and list go out in one change, so no watcher sees the success text
                // beside the old list.
                change({.refreshing = false,
                        .message = DeviceSmsTexts::synced(),
                        .recipients = readSmsRecipientList(bodyOf(response))});
            } catch (const HttpFailure& failure) {
                // This failure carries a status, so a thrown 409 gets the same text as an answered
                // 409. The handler has to stand before the catch-all.
                logFailure(QStringLiteral("sync"), state().deviceId, failure.toString());
                change({.refreshing = false,
                        .message = describeSmsRecipientFailure(failure.status(), fallback)});
            } catch (...) {
                // An unreadable list also ends here: the user gets the general sync text and the
                // key at fault goes to the log.
                logFailure(QStringLiteral("sync"), state().deviceId,
                           errorTextForm(std::current_exception()));
                change({.refreshing = false, .message = fallback});
            }
        });
}

QFuture<bool> SmsRecipientsNotifier::save(int slot, const std::optional<QString>& name,
                                          const QString& phone, bool enabled, int events)
{
    const QString deviceId = state().deviceId;
    // The lambda holds copies of the arguments, so the request does not depend on the caller's
    // references staying valid.
    return runChange(
        [this, deviceId, slot, name, phone, enabled, events] {
            return api().putSmsRecipient(deviceId, smsRecipientBody(name, phone, enabled, events),
                                         slot);
        },
        DeviceSmsTexts::saved(), DeviceSmsTexts::saveFailed());
}

// The slot is not removed from the state here; it disappears once the reload after the write
// brings a list without it.
QFuture<bool> SmsRecipientsNotifier::deleteRecipient(int slot)
{
    const QString deviceId = state().deviceId;
    return runChange([this, deviceId, slot] { return api().deleteSmsRecipient(deviceId, slot); },
                     DeviceSmsTexts::deleted(), DeviceSmsTexts::deleteFailed());
}

// Works in two stages: the first handles the answer and notes success in a shared flag, the second
// reloads the list and yields the bool. The second stage returns a future itself, so the chain is
// unwrapped to give the caller a plain QFuture<bool>.
QFuture<bool> SmsRecipientsNotifier::runChange(const Request& request, const QString& successText,
                                               const QString& failureText)
{
    if (state().saving)
        return readyFuture(false);
    change({.saving = true, .clearMessage = true});
    // The first stage yields only a void future, so its outcome travels through this flag. Shared
    // ownership keeps the flag alive for both lambdas, whichever is released last.
    auto written = std::make_shared<bool>(false);
    return whileInUse<HttpResponse>(
               this, requestOf<HttpResponse>(request),
               [this, failureText, written](QFuture<HttpResponse>& done) {
                   try {
                       const HttpResponse response = done.result();
                       if (response.status >= 400) {
                           logFailure(QStringLiteral("write"), state().deviceId,
                                      QStringLiteral("answer ") + QString::number(response.status));
                           // A refusal frees the flag at once, as there is nothing to reload; on
                           // success saving stays set until the reload is over.
                           change({.saving = false,
                                   .message =
                                       describeSmsRecipientFailure(response.status, failureText)});
                           return;
                       }
                       *written = true;
                   } catch (const HttpFailure& failure) {
                       logFailure(QStringLiteral("write"), state().deviceId, failure.toString());
                       // Without a response there is no status to explain, so the text speaks of
                       // the connection instead.
                       change({.saving = false,
                               .message = failure.response() ? describeSmsRecipientFailure(
                                                                   failure.status(), failureText)
                                                             : DeviceSmsTexts::noConnection()});
                   } catch (...) {
                       logFailure(QStringLiteral("write"), state().deviceId,
                                  errorTextForm(std::current_exception()));
                       change({.saving = false, .message = failureText});
                   }
               })
        .then([self = QPointer<SmsRecipientsNotifier>(this), written,
               successText](QFuture<void>) -> QFuture<bool> {
            // The notifier may be gone by the time this runs. The QPointer turns null when the
            // object is destroyed, and it has to be tested before isDisposed is called through it.
            if (!*written || !self || self->isDisposed())
                return readyFuture(false);
            // The list is read again before the user hears that the write went through.
            return self->load().then([self, successText](QFuture<void>) {
                // Checked again, because the notifier can also go away while the reload is
                // running.
                if (!self || self->isDisposed())
                    return false;
                // Reached even when the reload failed: the write itself was accepted, so the
                // result stays true and the reload's error stands in loadError.
                self->change({.saving = false, .message = successText});
                return true;
            });
        })
        .unwrap();
}

} // namespace zt
