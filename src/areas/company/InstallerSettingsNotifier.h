#pragma once

#include "app/state/Provider.h"
#include "areas/company/InstallerSettingsState.h"

#include <QtCore/QFuture>

namespace zt {

// The company's installer settings (GET "company/installer-settings"), loaded right after it is
// made while someone is signed in. A session provider: a sign-out or a company switch starts
// it again from its first state, so one company's setting never stands for another's.
class InstallerSettingsNotifier : public Notifier<InstallerSettingsState>
{
public:
    // Never fails towards the caller; a failure keeps the flag and stores the error text.
    QFuture<void> loadInstallerSettings();

protected:
    InstallerSettingsState build() override;
};

extern const NotifierProvider<InstallerSettingsNotifier> installerSettingsProvider;

} // namespace zt
