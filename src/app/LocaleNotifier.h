#pragma once

#include "app/state/Provider.h"
#include "l10n/AppLocale.h"

namespace zt {

class PreferenceStore;

// The UI language, saved under "app.locale".
class LocaleNotifier : public Notifier<AppLocale>
{
public:
    // Replaces the texts first, then the state, so that every view rebuilt by the change reads
    // the new language; then saves the code. Choosing the current language does nothing.
    void setLocale(AppLocale locale);

protected:
    AppLocale build() override;
};

extern const NotifierProvider<LocaleNotifier> localeProvider;

// Start-up's own read of the saved language, before any provider exists: sets the current
// texts and returns the language chosen.
AppLocale applySavedLanguage(const PreferenceStore& store);

} // namespace zt
