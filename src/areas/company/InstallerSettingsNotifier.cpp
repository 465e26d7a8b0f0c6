/*
 * Loads one flag of the company's installer settings and keeps it beside the error text of the
 * last failed load. The first load is put off from build() to the event loop. Each answer is
 * merged into the state as it stands when the answer arrives.
 */
#include "areas/company/InstallerSettingsNotifier.h"

#include "api/envelope/ErrorTextForm.h"
#include "api/session/AuthNotifier.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "app/state/NotifierSteps.h"
#include "areas/company/CompanyApi.h"
#include "areas/company/texts/InstallerSettingsTexts.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>

namespace zt {

const NotifierProvider<InstallerSettingsNotifier> installerSettingsProvider{
    "installerSettingsProvider", SessionScope{35}};

InstallerSettingsState InstallerSettingsNotifier::build()
{
    // Not inside the build: a load that failed at once would replace the state before the
    // container had stored the first one.
    QTimer::singleShot(0, this, [this] {
        // The timer falls away if this object is deleted; the check covers a notifier that is
        // disposed of but not yet deleted.
        if (!isDisposed())
            loadInstallerSettings();
    });
    return {};
}

QFuture<void> InstallerSettingsNotifier::loadInstallerSettings()
{
    // Without a session nothing is asked for and the state stays as it is.
    if (isDisposed() || !ref().read(authProvider).session)
        return readyFuture();
    QFuture<bool> loaded =
        requestOf<bool>([this] { return ref().read(companyApiProvider).fetchAllObjectsAccess(); });
    return loaded.then([self = QPointer<InstallerSettingsNotifier>(this)](QFuture<bool> done) {
        // The notifier may have gone while the request ran, so both its deletion and its disposal
        // are checked before the state is touched.
        if (!self || self->isDisposed())
            return;
        InstallerSettingsState next = self->state();
        try {
            // result() rethrows the request's failure before the assignment, which is how the flag
            // keeps its last value.
            next.allObjectsAccess = done.result();
            next.error = std::nullopt;
        } catch (...) {
            appLogger().warning(QStringLiteral("✗ Could not load the installer settings: ") +
                                errorTextForm(std::current_exception()));
            next.error = InstallerSettingsTexts::loadFailed();
        }
        self->setState(next);
    });
}

} // namespace zt
