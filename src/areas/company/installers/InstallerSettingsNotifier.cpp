/*
 * Keeps the installer switches in step with the service. The build starts a first load when there
 * is a session; load and save both end in a state made by installersettings::settled, or in their
 * own failure state. A load reports its failure through the state's error, whereas a save restores
 * the earlier state and returns the text to its caller. Both may finish after the notifier is
 * disposed, so neither may touch the state without a guard.
 */
#include "areas/company/installers/InstallerSettingsNotifier.h"

#include "api/envelope/ErrorTextForm.h"
#include "api/envelope/RequestErrorText.h"
#include "api/session/AuthNotifier.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "app/state/NotifierSteps.h"
#include "areas/company/installers/InstallerSettingsApi.h"
#include "areas/company/texts/InstallerSettingsTexts.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>

namespace zt {

const NotifierProvider<InstallerSettingsNotifier> installerSettingsProvider{
    "installerSettingsProvider", SessionScope{35}};

namespace installersettings {

// Starts from a default state, so `loading`, `saving` and `error` are all cleared along with
// taking the service's values.
InstallerSettingsState settled(const InstallerSettings& settings)
{
    InstallerSettingsState state;
    state.allObjectsAccess = settings.allObjectsAccess;
    state.searchByDeviceId = settings.searchByDeviceId;
    return state;
}

} // namespace installersettings

InstallerSettingsState InstallerSettingsNotifier::build()
{
    InstallerSettingsState first;
    if (!ref().read(authProvider).session)
        return first;
    // Set already in the first state, so the page shows loading before the queued call has run.
    first.loading = true;
    // Not inside the build: a load that failed at once would replace the state before the
    // container had stored the first one.
    QTimer::singleShot(0, this, [this] {
        // The timer is bound to this object and does not fire once it is destroyed; the check
        // covers a notifier that is disposed but still exists.
        if (!isDisposed())
            loadInstallerSettings();
    });
    return first;
}

QFuture<void> InstallerSettingsNotifier::loadInstallerSettings()
{
    // Checked again because the session can end between the build and the queued call, and because
    // callers may start a load themselves.
    if (isDisposed() || !ref().read(authProvider).session)
        return readyFuture();
    InstallerSettingsState asking = state();
    asking.loading = true;
    asking.error = std::nullopt;
    setState(asking);
    QFuture<InstallerSettings> loaded = requestOf<InstallerSettings>(
        [this] { return ref().read(installerSettingsApiProvider).fetch(); });
    return whileInUse<InstallerSettings>(this, loaded, [this](QFuture<InstallerSettings>& done) {
        try {
            // result() rethrows a failed request's exception, which leads to the catch below.
            setState(installersettings::settled(done.result()));
        } catch (...) {
            appLogger().warning(QStringLiteral("✗ Could not load the installer settings: ") +
                                errorTextForm(std::current_exception()));
            // Starts from the current state, so the switches keep the values shown when the load
            // fails.
            InstallerSettingsState failed = state();
            failed.loading = false;
            failed.error = InstallerSettingsTexts::loadFailed();
            setState(failed);
        }
    });
}

QFuture<std::optional<QString>>
InstallerSettingsNotifier::save(std::optional<bool> allObjectsAccess,
                                std::optional<bool> searchByDeviceId)
{
    // Kept whole for the way back: a failure restores the switches together with the flags and
    // error text they had.
    const InstallerSettingsState before = state();
    InstallerSettingsState shown = before;
    // A switch that was not given keeps its present value, so save(true, nullopt) leaves
    // searchByDeviceId as it is.
    shown.allObjectsAccess = allObjectsAccess.value_or(before.allObjectsAccess);
    shown.searchByDeviceId = searchByDeviceId.value_or(before.searchByDeviceId);
    shown.saving = true;
    shown.error = std::nullopt;
    setState(shown);
    QFuture<InstallerSettings> saved = requestOf<InstallerSettings>([this, allObjectsAccess,
                                                                     searchByDeviceId] {
        return ref().read(installerSettingsApiProvider).update(allObjectsAccess, searchByDeviceId);
    });
    // The continuation is not bound to this object and still answers the caller after the notifier
    // is gone; the pointer then merely skips the state change.
    QPointer<InstallerSettingsNotifier> self(this);
    return saved
        .then([self, before](QFuture<InstallerSettings> done) -> std::optional<QString> {
            try {
                const InstallerSettings settings = done.result();
                // Shows what the service answered, which replaces the values assumed when the save
                // began.
                if (self && !self->isDisposed())
                    self->setState(installersettings::settled(settings));
                return std::nullopt;
            } catch (...) {
                const std::exception_ptr failure = std::current_exception();
                appLogger().warning(QStringLiteral("✗ Could not save the installer setting: ") +
                                    errorTextForm(failure));
                if (self && !self->isDisposed())
                    self->setState(before);
                // The general save text is passed along as the fallback for the description of the
                // failure.
                return describeRequestError(failure, InstallerSettingsTexts::saveFailed());
            }
        })
        .onCanceled([] { return std::optional<QString>(InstallerSettingsTexts::saveFailed()); })
        .onFailed([] { return std::optional<QString>(InstallerSettingsTexts::saveFailed()); });
}

} // namespace zt
