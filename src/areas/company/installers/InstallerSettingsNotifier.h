#pragma once

#include "app/state/Provider.h"
#include "areas/company/installers/InstallerSettingsState.h"

#include <QtCore/QFuture>
#include <QtCore/QString>

#include <optional>

namespace zt {

// The company's installer settings (GET "company/installer-settings"), loaded right after it is
// made while someone is signed in. A session provider: a sign-out or a company switch starts
// it again from its first state, so one company's setting never stands for another's.
class InstallerSettingsNotifier : public Notifier<InstallerSettingsState>
{
public:
    // Never fails towards the caller; a failure keeps the values and stores the error text.
    QFuture<void> loadInstallerSettings();
    // Writes the given switches only. The new values show at once; a failure puts back the
    // state from before and answers the text to show, an answer none.
    QFuture<std::optional<QString>> save(std::optional<bool> allObjectsAccess,
                                         std::optional<bool> searchByDeviceId);

protected:
    InstallerSettingsState build() override;
};

extern const NotifierProvider<InstallerSettingsNotifier> installerSettingsProvider;

} // namespace zt
