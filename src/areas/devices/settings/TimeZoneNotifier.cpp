/*
 * Keeps the time zone picked for one device and sends it on request. The pick goes into the state
 * through select; save then sends it, marks the state as saving and completes its future after the
 * outcome text is in place. Refused answers and exceptions are both turned into a SettingsFailure,
 * so one call at the end chooses the text for either.
 */
#include "areas/devices/settings/TimeZoneNotifier.h"

#include "api/envelope/ErrorTextForm.h"
#include "api/http/HttpResponse.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "app/state/NotifierSteps.h"
#include "areas/devices/settings/SettingsReply.h"
#include "areas/devices/settings/TimeZoneTable.h"
#include "areas/devices/texts/DeviceSettingsTexts.h"
#include "areas/devices/texts/TimeZoneTexts.h"
#include "base/TextForm.h"

#include <QtCore/QPromise>

#include <algorithm>
#include <memory>

namespace zt {

const NotifierFamily<TimeZoneNotifier, QString> timeZoneProvider{"timeZoneProvider",
                                                                 SessionScope{136}};

QString TimeZoneState::toString() const
{
    return TextForm(*this).str();
}

TimeZoneState TimeZoneNotifier::initialState() const
{
    TimeZoneState first;
    first.deviceId = deviceId();
    return first;
}

void TimeZoneNotifier::select(int offset)
{
    // An offset of 20 is kept as 14 and -15 as -12.
    const int kept = std::clamp(offset, kMinTimeZoneOffset, kMaxTimeZoneOffset);
    // An unset pick differs from every number, so the first pick is stored even when it is 0.
    if (state().selectedOffset != kept)
        update([kept](TimeZoneState& next) { next.selectedOffset = kept; });
}

QFuture<bool> TimeZoneNotifier::save()
{
    if (!state().selectedOffset || state().saving)
        return readyFuture(false);
    // Copied now, so the request and the success text name the same offset even if the user picks
    // another one meanwhile.
    const int offset = *state().selectedOffset;
    update([](TimeZoneState& next) {
        next.saving = true;
        next.message.reset();
    });
    // The promise is shared because the finish lambda is copied into the answer handler and
    // outlives this call.
    auto result = std::make_shared<QPromise<bool>>();
    result->start();
    QFuture<bool> outcome = result->future();
    // Both outcomes end here. The state is updated before the promise finishes, so whoever waits
    // on the future finds saving already cleared and the message set.
    const auto finish = [this, result](const QString& text, bool ok) {
        update([&text](TimeZoneState& next) {
            next.saving = false;
            next.message = text;
        });
        result->addResult(ok);
        result->finish();
    };
    auto answer =
        requestOf<HttpResponse>([this, offset] { return api().postTimeZone(deviceId(), offset); });
    whileInUse<HttpResponse>(this, answer, [this, offset, finish](QFuture<HttpResponse>& done) {
        SettingsFailure failure;
        try {
            const HttpResponse& response = done.result();
            if (!isRefusedStatus(response.status)) {
                finish(TimeZoneTexts::changed().arg(timeZoneName(offset), utcOffsetLabel(offset)),
                       true);
                return;
            }
            // Only recorded and logged here; control then falls through to the shared finish after
            // the try block.
            failure = SettingsFailure::ofStatus(response.status);
            appLogger().warning(QStringLiteral("Changing the time zone of ") + deviceId() +
                                QStringLiteral(" refused: HTTP ") +
                                QString::number(response.status));
        } catch (...) {
            failure = SettingsFailure::ofException(std::current_exception());
            appLogger().warning(QStringLiteral("Changing the time zone of ") + deviceId() +
                                QStringLiteral(" failed: ") +
                                errorTextForm(std::current_exception()));
        }
        finish(settingsFailureText(failure, describeTimeZoneFailure, TimeZoneTexts::changeFailed(),
                                   DeviceSettingsTexts::noConnection()),
               false);
    });
    return outcome;
}

QString describeTimeZoneFailure(int status)
{
    // Statuses 401 and 403 share one text. A status without a case, such as 500, gets the same
    // general text that save passes as its fallback.
    switch (status) {
    case 400:
        return TimeZoneTexts::invalidOffset();
    case 401:
    case 403:
        return TimeZoneTexts::noRights();
    case 404:
        return TimeZoneTexts::deviceNotFound();
    case 408:
        return TimeZoneTexts::noAnswer();
    case 409:
        return TimeZoneTexts::disarmFirst();
    case 502:
        return TimeZoneTexts::wrongMasterPin();
    default:
        return TimeZoneTexts::changeFailed();
    }
}

} // namespace zt
