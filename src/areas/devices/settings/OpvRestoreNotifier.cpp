/*
 * Loads a device's OPV setting, holds the user's edits beside it and writes back what differs.
 * Each successful answer, read or write, passes through settingOf and becomes both the new mirror
 * (applied) and the new edits, so the state is no longer dirty afterwards. The setters touch only
 * the edits, and save compares these with the mirror, so it needs a finished load first. A failed
 * load leaves mirror and edits alone, while a failed save puts the edits back to the mirror.
 */
#include "areas/devices/settings/OpvRestoreNotifier.h"

#include "api/http/HttpResponse.h"
#include "app/async/Futures.h"
#include "app/state/NotifierSteps.h"
#include "areas/devices/settings/SettingsReply.h"
#include "areas/devices/texts/DeviceSettingsTexts.h"
#include "areas/devices/texts/OpvTexts.h"

#include <QtCore/QPromise>

#include <memory>

namespace zt {

const NotifierFamily<OpvRestoreNotifier, QString> opvRestoreProvider{"opvRestoreProvider",
                                                                     SessionScope{136}};

namespace opv_restore_notifier {

// The answer's setting, or a failure that says by which status it was refused.
OpvRestoreSetting settingOf(const HttpResponse& response)
{
    if (isRefusedStatus(response.status))
        throw SettingsFailure::ofStatus(response.status);
    const std::optional<QJsonObject> setting = unwrapDataObject(response.json());
    // An accepted status does not suffice: a 200 without a data object is thrown as a failure
    // carrying status 200.
    if (!setting)
        throw SettingsFailure::ofStatus(response.status);
    return readOpvRestoreSetting(*setting);
}

} // namespace opv_restore_notifier

using opv_restore_notifier::settingOf;

// Handed to settingsFailureText by save. 401 and 403 share one text, and any status not listed
// gets the general one.
QString opvSaveErrorText(int status)
{
    switch (status) {
    case 401:
    case 403:
        return OpvTexts::noRights();
    case 404:
        return OpvTexts::panelNotFound();
    case 408:
        return OpvTexts::noAnswer();
    case 409:
        return OpvTexts::disarmFirst();
    default:
        return OpvTexts::applyFailed();
    }
}

OpvRestoreState OpvRestoreNotifier::initialState() const
{
    OpvRestoreState first;
    // The other fields keep their defaults. Among them loading is already true, so the dialog
    // starts as loading before firstLoad has run.
    first.deviceId = deviceId();
    return first;
}

void OpvRestoreNotifier::firstLoad()
{
    load();
}

QFuture<void> OpvRestoreNotifier::load()
{
    // Only the flag and the old error change, so the earlier mirror and edits stay in the state
    // during a reload.
    update([](OpvRestoreState& next) {
        next.loading = true;
        next.loadError.reset();
    });
    auto answer = requestOf<HttpResponse>([this] { return api().fetchOpvRestore(deviceId()); });
    return whileInUse<HttpResponse>(this, answer, [this](QFuture<HttpResponse>& done) {
        try {
            // result() rethrows a failed request and settingOf throws on a refusal or unusable
            // body, so these failures share the catch below.
            const OpvRestoreSetting setting = settingOf(done.result());
            update([&setting](OpvRestoreState& next) {
                next.loading = false;
                next.applied = setting;
                // Edits made before or during the load are replaced by what the service holds.
                next.restore = setting.restore;
                next.cutoffMinutes = setting.cutoffMinutes;
            });
        } catch (...) {
            logSettingsFailure(QStringLiteral("Loading the OPV setting"), deviceId(),
                               std::current_exception());
            update([](OpvRestoreState& next) {
                next.loading = false;
                next.loadError = OpvTexts::loadFailed();
            });
        }
    });
}

void OpvRestoreNotifier::setRestore(bool restore)
{
    update([restore](OpvRestoreState& next) { next.restore = restore; });
}

void OpvRestoreNotifier::setCutoffMinutes(int minutes)
{
    // Clamped as it is stored, so the state shows the value that would be sent: 300 becomes 255
    // and -5 becomes 0.
    update([minutes](OpvRestoreState& next) { next.cutoffMinutes = clampCutoffMinutes(minutes); });
}

QFuture<bool> OpvRestoreNotifier::save()
{
    const OpvRestoreState& now = state();
    // Checked in the same call that sets saving below, so a second save before the answer sends
    // nothing.
    if (now.saving || !now.applied || !now.isDirty())
        return readyFuture(false);
    // Built from the differences before the state is updated. With a mirror of false and 10 and
    // edits of true and 10, the body holds only "restore". isDirty has ensured at least one key.
    QJsonObject body;
    if (now.restore != now.applied->restore)
        body.insert(QStringLiteral("restore"), now.restore);
    if (now.cutoffMinutes != now.applied->cutoffMinutes)
        body.insert(QStringLiteral("cutoffMinutes"), now.cutoffMinutes);
    update([](OpvRestoreState& next) {
        next.saving = true;
        next.message.reset();
    });
    // Held by the handler as well as by this call, since the answer may come after save has
    // returned.
    auto result = std::make_shared<QPromise<bool>>();
    result->start();
    QFuture<bool> outcome = result->future();
    auto answer =
        requestOf<HttpResponse>([this, &body] { return api().putOpvRestore(deviceId(), body); });
    whileInUse<HttpResponse>(this, answer, [this, result](QFuture<HttpResponse>& done) {
        bool saved = false;
        try {
            const OpvRestoreSetting setting = settingOf(done.result());
            update([&setting](OpvRestoreState& next) {
                next.saving = false;
                // The values in the answer count, not those sent, so anything the service adjusted
                // shows up in the edits.
                next.applied = setting;
                next.restore = setting.restore;
                next.cutoffMinutes = setting.cutoffMinutes;
                next.message = OpvTexts::applied();
            });
            saved = true;
        } catch (...) {
            logSettingsFailure(QStringLiteral("Writing the OPV setting"), deviceId(),
                               std::current_exception());
            const SettingsFailure failure = SettingsFailure::ofException(std::current_exception());
            // The edits go back and saving ends in the same update that sets the error text.
            revertEdits(settingsFailureText(failure, &opvSaveErrorText, OpvTexts::applyFailed(),
                                            DeviceSettingsTexts::noConnection()));
        }
        // Resolved only after the state has been updated, so whoever waits on the future finds the
        // final mirror, edits and message.
        result->addResult(saved);
        result->finish();
    });
    return outcome;
}

void OpvRestoreNotifier::revertEdits(const QString& why)
{
    update([&why](OpvRestoreState& next) {
        next.saving = false;
        if (next.applied) {
            next.restore = next.applied->restore;
            next.cutoffMinutes = next.applied->cutoffMinutes;
        }
        next.message = why;
    });
}

} // namespace zt
